#include "batch/fan_sink.h"

#include <algorithm>

#include "count/report_header.h"
#include "database/readers.h"
#include "pedigree/record_pedigree_source.h"
#include "platform/text/utf8_text.h"

namespace tallyroot {

namespace {

class FanSink final : public BatchSink {
 public:
  FanSink(const BatchWrite& write, const CountSubject& subject, PersonDirectory& people,
          std::int16_t generations)
      : write_(write), subject_(subject), people_(people), generations_(generations) {}

  void Generation(const GenerationFigures& /*figures*/,
                  const std::vector<PersonLines>& /*individuals*/) override {}
  void Walls(const std::vector<BrickWall>& walls) override { walls_ = walls; }
  void End(const WalkTotals& totals) override {
    write_(FanOfCount(subject_, people_, generations_, totals, walls_, {}, false));
  }
  void Failed(const WalkTotals& so_far, const std::string& error) override {
    write_(
        FanOfCount(subject_, people_, generations_, so_far, walls_, ErrorSentence(error), false));
  }
  void Interrupted(const WalkTotals& so_far, const std::string& signal) override {
    write_(
        FanOfCount(subject_, people_, generations_, so_far, walls_, SignalSentence(signal), false));
  }

 private:
  BatchWrite write_;
  CountSubject subject_;
  PersonDirectory& people_;
  std::int16_t generations_;
  std::vector<BrickWall> walls_;
};

}  // namespace

std::vector<std::string> EndingNotes(const WalkTotals& totals, const std::string& stopped) {
  std::vector<std::string> notes;
  if (!stopped.empty()) notes.push_back(stopped);
  if (totals.ending == WalkEnding::kLoop) {
    notes.push_back("Counting stopped after generation " + std::to_string(totals.last_generation) +
                    ": the ancestry loops back on itself.");
  }
  return notes;
}

std::string FanOfCount(const CountSubject& subject, PersonDirectory& people,
                       std::int16_t generations, const WalkTotals& totals,
                       const std::vector<BrickWall>& walls, const std::string& stopped,
                       bool embedded) {
  // Where the count stopped, at an error, a signal or a loop, so does the
  // fan: its rings are the generations the count gives.
  const bool cut = !stopped.empty() || totals.ending == WalkEnding::kLoop;
  // The fan's few rings fit 16 bits, however deep the count went.
  const std::int16_t drawn =
      cut ? static_cast<std::int16_t>(std::min<std::int32_t>(generations, totals.last_generation))
          : generations;
  const FanPlaces fan = FanPlacesOf(people.Parents(), subject.rin, drawn);
  FanCaption caption{subject, totals, walls, EndingNotes(totals, stopped)};
  return FanSvg(
      fan, [&people](std::int32_t person) { return people.Entry(person); }, caption, embedded);
}

std::unique_ptr<BatchSink> MakeFanSink(const BatchWrite& write, const CountSubject& subject,
                                       PersonDirectory& people, std::int16_t generations) {
  return std::make_unique<FanSink>(write, subject, people, generations);
}

}  // namespace tallyroot
