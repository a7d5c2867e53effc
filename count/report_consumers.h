#pragma once

#include <cstdint>

#include "console/text_console.h"
#include "count/report.h"
#include "count/walk_consumer.h"

namespace tallyroot {

// The interactive report: each generation's line on the screen and in the
// copy, the closing lines, and the wait for a key at the end.
class ScreenReport final : public WalkConsumer {
 public:
  ScreenReport(Console& console, Report& report) : console_(console), report_(report) {}
  void ParentsListed(std::int16_t /*generation*/, const ListedParents& /*parents*/) override {}
  void GenerationComplete(std::int16_t generation, std::int32_t count) override;
  void NoParents(std::int32_t rin) override;
  void WalkComplete(std::int16_t last, std::int32_t total) override;
  void WalkLooped(std::int16_t last, std::int32_t total) override;

 private:
  Console& console_;
  Report& report_;
};

// The same lines as the report's copy has them, written to `copy` alone:
// no screen and no key wait, for a count without the screen.
class CopyReport final : public WalkConsumer {
 public:
  CopyReport(Console& console, Output copy) : console_(console), copy_(copy) {}
  void ParentsListed(std::int16_t /*generation*/, const ListedParents& /*parents*/) override {}
  void GenerationComplete(std::int16_t generation, std::int32_t count) override;
  void NoParents(std::int32_t rin) override;
  void WalkComplete(std::int16_t last, std::int32_t total) override;
  void WalkLooped(std::int16_t last, std::int32_t total) override;

 private:
  Console& console_;
  Output copy_;
};

}  // namespace tallyroot
