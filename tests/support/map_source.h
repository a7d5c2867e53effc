#pragma once

#include <cstdint>
#include <map>

#include "pedigree/parents.h"
#include "pedigree/pedigree_source.h"

namespace tallyroot::testing {

// Parents by person index, as a source without the Stemhold bound gives
// them: indexes far past 32767 included. Even indexes are men, odd ones
// women; `reads` counts the parent reads of each.
class MapSource final : public PedigreeSource {
 public:
  explicit MapSource(std::map<std::int32_t, Parents> parents) : parents_(std::move(parents)) {}
  char Sex(std::int32_t index) override { return index % 2 == 0 ? 'M' : 'F'; }
  Parents ParentsOf(std::int32_t index) override {
    ++reads[index];
    const auto found = parents_.find(index);
    return found == parents_.end() ? Parents{} : found->second;
  }
  std::map<std::int32_t, int> reads;

 private:
  std::map<std::int32_t, Parents> parents_;
};

}  // namespace tallyroot::testing
