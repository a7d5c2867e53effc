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
  FanSink(const BatchWrite& write, const CountSubject& subject, std::string_view folder,
          std::int32_t highest_rin, std::int16_t generations)
      : write_(write),
        subject_(subject),
        folder_(folder),
        highest_rin_(highest_rin),
        generations_(generations) {}

  void Generation(const GenerationFigures& /*figures*/, const RinSet& /*individuals*/,
                  const std::vector<std::int32_t>& /*lines_per_rin*/) override {}
  void Walls(const std::vector<BrickWall>& walls) override { walls_ = walls; }
  void End(const WalkTotals& totals) override {
    write_(FanOfCount(subject_, folder_, highest_rin_, generations_, totals, walls_, {}, false));
  }
  void Failed(const WalkTotals& so_far, const std::string& error) override {
    write_(FanOfCount(subject_, folder_, highest_rin_, generations_, so_far, walls_,
                      ErrorSentence(error), false));
  }
  void Interrupted(const WalkTotals& so_far, const std::string& signal) override {
    write_(FanOfCount(subject_, folder_, highest_rin_, generations_, so_far, walls_,
                      SignalSentence(signal), false));
  }

 private:
  BatchWrite write_;
  CountSubject subject_;
  std::string folder_;
  std::int32_t highest_rin_;
  std::int16_t generations_;
  std::vector<BrickWall> walls_;
};

}  // namespace

FanPersonOf FanPeopleIn(std::string_view folder) {
  return [folder = std::string(folder)](std::int32_t rin) {
    IndividualRecord individual;
    ReadIndividual(folder, rin, individual);
    FanPerson person;
    person.given = Utf8FromCp437(ReadNameText(folder, individual.given1_node));
    person.surname = Utf8FromCp437(ReadNameText(folder, individual.surname_node));
    person.name = Utf8FromCp437(ReadJoinedNames(folder, individual));
    person.birth = BirthText(individual);
    return person;
  };
}

std::vector<std::string> EndingNotes(const WalkTotals& totals, const std::string& stopped) {
  std::vector<std::string> notes;
  if (!stopped.empty()) notes.push_back(stopped);
  if (totals.ending == WalkEnding::kLoop) {
    notes.push_back("Counting stopped after generation " + std::to_string(totals.last_generation) +
                    ": the ancestry loops back on itself.");
  }
  return notes;
}

std::string FanOfCount(const CountSubject& subject, std::string_view folder,
                       std::int32_t highest_rin, std::int16_t generations, const WalkTotals& totals,
                       const std::vector<BrickWall>& walls, const std::string& stopped,
                       bool embedded) {
  // The fan reads the ancestors into buffers of its own.
  IndividualRecord individual;
  MarriageRecord marriage;
  RecordPedigreeSource source(folder, highest_rin, individual, marriage);
  // Where the count stopped, at an error, a signal or a loop, so does the
  // fan: its rings are the generations the count gives.
  const bool cut = !stopped.empty() || totals.ending == WalkEnding::kLoop;
  const std::int16_t drawn = cut ? std::min(generations, totals.last_generation) : generations;
  const FanPlaces fan = FanPlacesOf(source, subject.rin, drawn);
  FanCaption caption{subject, totals, walls, EndingNotes(totals, stopped)};
  return FanSvg(fan, FanPeopleIn(folder), caption, embedded);
}

std::unique_ptr<BatchSink> MakeFanSink(const BatchWrite& write, const CountSubject& subject,
                                       std::string_view folder, std::int32_t highest_rin,
                                       std::int16_t generations) {
  return std::make_unique<FanSink>(write, subject, folder, highest_rin, generations);
}

}  // namespace tallyroot
