#include "pedigree/first_loops.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace tallyroot {
namespace {

class MapSource final : public PedigreeSource {
 public:
  explicit MapSource(std::map<std::int32_t, Parents> parents) : parents_(std::move(parents)) {}
  char Sex(std::int32_t /*rin*/) override { return 'M'; }
  Parents ParentsOf(std::int32_t rin) override {
    const auto found = parents_.find(rin);
    return found == parents_.end() ? Parents{} : found->second;
  }

 private:
  std::map<std::int32_t, Parents> parents_;
};

// 3 -> 4 -> 5 -> 3 is a ring; 6 is above it, 7 a self-loop apart from it;
// 1 and 2 are below the ring, 8 below 1 through a second line; 9 and 10
// are a family of their own, 10 a parent of 9, as is 6, who is above the
// ring but not on it nor below it.
TEST(LoopMarks, MarksThoseOnALoopAndThoseBelowOneExactly) {
  MapSource source({{1, {2, 9}},
                    {2, {3, 0}},
                    {3, {4, 0}},
                    {4, {5, 6}},
                    {5, {3, 0}},
                    {7, {7, 0}},
                    {8, {1, 10}},
                    {9, {10, 6}},
                    {11, {12, 12}}});
  const std::vector<bool> marked = MarkLoopAncestries(source, 12);
  const std::vector<bool> expected = {false, true, true,  true,  true,  true, false,
                                      true,  true, false, false, false, false};
  EXPECT_EQ(marked, expected);
}

}  // namespace
}  // namespace tallyroot
