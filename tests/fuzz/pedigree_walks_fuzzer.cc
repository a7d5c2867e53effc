// The in-memory walk of the census against the list walk of a single count,
// on small random databases made from the input: for every starting
// individual, both must give the same figures for every generation, the
// same totals, the same brick walls and the same error. The list walk's
// own entries are counted on the side as well, line by line, so that the
// engine's per-individual counting is checked against plain counting. The
// census's walks of everyone, some of them worked out from a parent's,
// must give each the totals and error of its own walk. And the same family
// written as GEDCOM must give the figures of the database.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "batch/census_walks.h"
#include "count/ancestor_tally.h"
#include "count/walk_ancestors.h"
#include "database/readers.h"
#include "database/snapshot.h"
#include "gedcom/gedcom_reader.h"
#include "pedigree/gedcom_pedigree_source.h"
#include "pedigree/record_pedigree_source.h"
#include "pedigree/snapshot_pedigree_source.h"
#include "pedigree/walk_pedigree.h"
#include "platform/run_time_error.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tools/database_builder.h"
#include "tools/gedcom_export.h"

namespace {

using namespace tallyroot;

constexpr int kMostIndividuals = 16;
constexpr int kMostMarriages = 12;

// The input's bytes one at a time, zeros once it runs out.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  int Take() { return at_ < size_ ? data_[at_++] : 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// A spouse field: mostly a valid RIN, now and then none, one above the
// highest, or a value of 32768 and more (read as negative).
std::string Spouse(Bytes& bytes, int individuals) {
  const int pick = bytes.Take();
  if (pick < 16) return "0";
  if (pick < 24) return std::to_string(individuals + 1 + pick % 3);
  if (pick < 32) return std::to_string(-32768 + pick);
  return std::to_string(1 + pick % individuals);
}

std::string RandomDatabase(Bytes& bytes) {
  const int individuals = 1 + bytes.Take() % kMostIndividuals;
  const int marriages = bytes.Take() % (kMostMarriages + 1);
  std::string description;
  constexpr const char* kSexes[] = {"M", "F", "D", "U", "m", ""};
  for (int rin = 1; rin <= individuals; ++rin) {
    description += "individual " + std::to_string(rin) + "\n";
    const std::string sex = kSexes[bytes.Take() % 6];
    if (!sex.empty()) description += "  sex " + sex + "\n";
    const int parents = bytes.Take();
    // None, a marriage past the end, a number the readers refuse, or one
    // of the marriages.
    if (parents % 4 == 0) continue;
    const int number = parents % 16 == 1 ? -1 - parents % 3 : parents % (marriages + 2);
    description += "  parents " + std::to_string(number) + "\n";
  }
  for (int number = 1; number <= marriages; ++number) {
    const std::string first = Spouse(bytes, individuals);
    description += "marriage " + std::to_string(number) + " " + first + " " +
                   Spouse(bytes, individuals) + "\n";
  }
  // Now and then a header that claims fewer or more individuals than there
  // are records.
  if (bytes.Take() % 8 == 0) {
    std::string number = std::to_string(bytes.Take() % (kMostIndividuals + 4));
    description += "header \"" + std::string(10 - number.size(), ' ') + number + "\"\n";
  }
  return description;
}

[[noreturn]] void Differ(const std::string& what, std::int32_t rin) {
  std::fprintf(stderr, "the walks of RIN %d differ: %s\n", rin, what.c_str());
  std::abort();
}

// Keeps what the list walk's tally hands on.
class KeptFigures final : public TallySink {
 public:
  void Generation(const GenerationFigures& figures,
                  const std::vector<PersonLines>& /*individuals*/) override {
    kept.generations.push_back(figures);
  }
  void Walls(const std::vector<BrickWall>& walls) override { kept.walls = walls; }
  void End(const WalkTotals& totals) override { kept.totals = totals; }
  PedigreeFigures kept;
};

// The list walk's entries counted line by line, a generation at a time.
class LineByLine final : public WalkConsumer {
 public:
  explicit LineByLine(std::int32_t start) : seen_{start} {}

  void ParentsListed(std::int16_t /*generation*/, const ListedParents& parents) override {
    for (const std::int16_t parent : parents) {
      if (parent == 0) {
        building_.missing_parents += 1;
      } else {
        building_.lines += 1;
        listed_.insert(parent);
      }
    }
  }
  void GenerationComplete(std::int16_t generation, std::int32_t count) override {
    building_.generation = generation;
    if (count != building_.lines) Differ("a list's count", 0);
    building_.different = static_cast<std::int32_t>(listed_.size());
    building_.repeats = building_.lines - building_.different;
    for (const std::int32_t rin : listed_) {
      if (seen_.insert(rin).second) ++building_.new_individuals;
      reached_.insert(rin);
    }
    generations.push_back(building_);
    building_ = {};
    listed_.clear();
  }
  void NoParents(std::int32_t /*rin*/) override {}
  void WalkComplete(std::int16_t /*last*/, std::int32_t /*total*/) override {}
  void WalkLooped(std::int16_t /*last*/, std::int32_t /*total*/) override {}

  std::int32_t different() const { return static_cast<std::int32_t>(reached_.size()); }
  std::vector<GenerationFigures> generations;

 private:
  GenerationFigures building_;
  std::set<std::int32_t> listed_;
  std::set<std::int32_t> seen_;     // the start and every generation so far
  std::set<std::int32_t> reached_;  // generations 2 and up
};

// Hands every step of the walk to both consumers.
class BothConsumers final : public WalkConsumer {
 public:
  BothConsumers(WalkConsumer& first, WalkConsumer& second) : first_(first), second_(second) {}
  void ParentsListed(std::int16_t generation, const ListedParents& parents) override {
    second_.ParentsListed(generation, parents);
    first_.ParentsListed(generation, parents);
  }
  void GenerationComplete(std::int16_t generation, std::int32_t count) override {
    second_.GenerationComplete(generation, count);
    first_.GenerationComplete(generation, count);
  }
  void NoParents(std::int32_t rin) override {
    second_.NoParents(rin);
    first_.NoParents(rin);
  }
  void WalkComplete(std::int16_t last, std::int32_t total) override {
    second_.WalkComplete(last, total);
    first_.WalkComplete(last, total);
  }
  void WalkLooped(std::int16_t last, std::int32_t total) override {
    second_.WalkLooped(last, total);
    first_.WalkLooped(last, total);
  }

 private:
  WalkConsumer& first_;
  WalkConsumer& second_;
};

void Compare(const PedigreeFigures& memory, std::optional<int> memory_error,
             const PedigreeFigures& listed, std::optional<int> listed_error,
             const LineByLine& lines, std::int32_t rin) {
  if (memory_error != listed_error) Differ("one ended in an error, the other not", rin);
  if (memory.generations.size() != listed.generations.size()) Differ("generations shown", rin);
  for (std::size_t g = 0; g < memory.generations.size(); ++g) {
    if (!(memory.generations[g] == listed.generations[g])) {
      Differ("generation " + std::to_string(g + 2), rin);
    }
  }
  if (!(memory.totals == listed.totals)) Differ("totals", rin);
  if (!(memory.walls == listed.walls)) Differ("brick walls", rin);

  if (lines.generations.size() != listed.generations.size()) Differ("lists counted", rin);
  LineCount total;
  for (std::size_t g = 0; g < lines.generations.size(); ++g) {
    const GenerationFigures& counted = lines.generations[g];
    const GenerationFigures& engine = listed.generations[g];
    if (counted.lines != engine.lines || counted.different != engine.different ||
        counted.repeats != engine.repeats || counted.missing_parents != engine.missing_parents ||
        counted.new_individuals != engine.new_individuals ||
        engine.father_side + engine.mother_side != engine.lines) {
      Differ("generation " + std::to_string(g + 2) + " counted line by line", rin);
    }
    total += counted.lines;
  }
  if (listed.totals.lines != total || listed.totals.different != lines.different()) {
    Differ("totals counted line by line", rin);
  }
}

// Whether `person` is his own ancestor over `source`.
bool OwnAncestor(PedigreeSource& source, std::int32_t person) {
  std::set<std::int32_t> seen;
  std::vector<std::int32_t> waiting{person};
  while (!waiting.empty()) {
    const std::int32_t at = waiting.back();
    waiting.pop_back();
    for (const std::int32_t parent : source.ParentsOf(at)) {
      if (parent == person) return true;
      if (parent != 0 && seen.insert(parent).second) waiting.push_back(parent);
    }
  }
  return false;
}

// The generation at which a walk from `start` first holds an individual a
// second time through a loop, found the plain way: the least j over the
// lines P0 = start, P1, ..., Pj whose Pj is already among P0 to Pj-1, plus
// one; 0 when there is none. Lines are followed only while they are shorter
// than the best found, so that few of them are.
std::int64_t FirstRepeatByLines(PedigreeSource& source, std::int32_t start) {
  std::int64_t best = 0;
  std::vector<std::int32_t> line{start};
  const auto follow = [&](const auto& self) -> void {
    if (best != 0 && static_cast<std::int64_t>(line.size()) >= best) return;
    for (const std::int32_t parent : source.ParentsOf(line.back())) {
      if (parent == 0) continue;
      if (std::find(line.begin(), line.end(), parent) != line.end()) {
        const auto generation = static_cast<std::int64_t>(line.size()) + 1;
        if (best == 0 || generation < best) best = generation;
        continue;
      }
      line.push_back(parent);
      self(self);
      line.pop_back();
    }
  };
  follow(follow);
  return best;
}

// The figures that do not depend on which parent is the father.
PedigreeFigures WithoutSides(PedigreeFigures figures) {
  for (GenerationFigures& generation : figures.generations) {
    generation.father_side = generation.mother_side = 0;
  }
  figures.totals.pci4.clear();
  for (BrickWall& wall : figures.walls) {
    wall.sosa.clear();
    wall.missing = MissingParent::kBoth;
  }
  return figures;
}

// The same family written as GEDCOM and read back, walked without the
// Stemhold limits: a walk the database ends complete gives the same
// figures; one it ends at a loop ends at a loop too, no later than the
// database's walk (whose check may come later than the first repeat), with
// the same generations up to there, naming someone who is his own ancestor.
// A GEDCOM file tells father from mother by SEX wherever the two differ, a
// Stemhold database only where the first spouse is F and the second M:
// where the rules part (a spouse M, the other neither), only the figures
// that do not depend on it are compared.
class GedcomWalks {
 public:
  GedcomWalks(const std::string& folder, PedigreeSource& stemhold, std::int32_t highest)
      : tree_(ReadBack(folder)), source_(tree_), tables_(static_cast<std::int32_t>(tree_.size())) {
    const auto sex = [&](std::int32_t parent) { return parent != 0 ? stemhold.Sex(parent) : '\0'; };
    for (std::int32_t rin = 1; rin <= highest; ++rin) {
      Parents spouses;
      try {
        spouses = stemhold.ParentsOf(rin);
      } catch (const RunTimeError&) {
        continue;  // every walk through it ends in the error, and is skipped
      }
      const Parents parents = FatherAndMotherBySex(spouses, sex(spouses[0]), sex(spouses[1]));
      if (parents != source_.ParentsOf(rin)) same_fathers_ = false;
    }
  }

  void Compare(const PedigreeFigures& stemhold_walk, std::int32_t rin) {
    // The file lists the RINs in order, so person numbers are RINs.
    const std::optional<std::uint32_t> individual =
        FindIndividual(tree_, "I" + std::to_string(rin));
    if (!individual || GedcomPerson(*individual) != rin) {
      Differ("the GEDCOM file's individuals", rin);
    }
    PedigreeOptions options;
    options.rank_walls = true;
    PedigreeFigures gedcom_walk;
    WalkPedigree(source_, rin, std::nullopt, options, tables_, gedcom_walk);
    const std::int32_t looping = gedcom_walk.totals.looping;
    const PedigreeFigures stemhold = same_fathers_ ? stemhold_walk : WithoutSides(stemhold_walk);
    const PedigreeFigures gedcom = same_fathers_ ? gedcom_walk : WithoutSides(gedcom_walk);
    if (stemhold.totals.ending == WalkEnding::kComplete) {
      if (!(gedcom.generations == stemhold.generations)) {
        Differ("the GEDCOM walk's generations", rin);
      }
      if (!(gedcom.totals == stemhold.totals)) Differ("the GEDCOM walk's totals", rin);
      if (!(gedcom.walls == stemhold.walls)) Differ("the GEDCOM walk's brick walls", rin);
      return;
    }
    if (gedcom.totals.ending != WalkEnding::kLoop) Differ("the GEDCOM walk's ending", rin);
    // The database's walk may stop sooner: once a generation has more lines
    // than the database has RINs, its loop check runs, and that generation
    // can come before the first one that repeats someone through the cycle.
    // Up to the earlier end the two walks agree.
    const std::size_t shown = std::min(gedcom.generations.size(), stemhold.generations.size());
    if (!std::equal(gedcom.generations.begin(), gedcom.generations.begin() + shown,
                    stemhold.generations.begin())) {
      Differ("the GEDCOM walk's generations before its loop", rin);
    }
    if (!OwnAncestor(source_, looping)) Differ("the individual the GEDCOM walk loops at", rin);
    if (gedcom.totals.last_generation + 1 != FirstRepeatByLines(source_, rin)) {
      Differ("the generation the GEDCOM walk loops at", rin);
    }
  }

  // The GEDCOM census, with the tree's first loops found in one pass, must
  // give everyone the totals and error of his own walk, which searches its
  // ancestry for its first loop.
  void CompareCensus() {
    std::vector<std::int32_t> people(tree_.size());
    std::vector<CensusWalk> own_walks;
    for (std::uint32_t individual = 0; individual < tree_.size(); ++individual) {
      people[individual] = GedcomPerson(individual);
      PedigreeFigures walk;
      int error = 0;
      try {
        WalkPedigree(source_, people[individual], std::nullopt, PedigreeOptions{}, tables_, walk);
      } catch (const RunTimeError& raised) {
        error = raised.number;
      }
      own_walks.push_back({walk.totals, error});
    }
    const CensusSource census{[this] { return std::make_unique<GedcomPedigreeSource>(tree_); },
                              std::nullopt, static_cast<std::int32_t>(tree_.size())};
    const CensusWalks walks = WalkEveryone(census, people, [](std::int64_t) {});
    for (std::size_t i = 0; i < people.size(); ++i) {
      if (!(walks[i].totals == own_walks[i].totals)) {
        Differ("the GEDCOM census's totals", people[i]);
      }
      if (walks[i].error != own_walks[i].error) Differ("the GEDCOM census's error", people[i]);
    }
  }

 private:
  static GedcomTree ReadBack(const std::string& folder) {
    tallyroot::fuzzing::WriteFile("family.ged", DatabaseAsGedcom(folder));
    return ReadGedcomFile(tallyroot::fuzzing::ScratchFolder() + "/family.ged");
  }

  GedcomTree tree_;
  GedcomPedigreeSource source_;
  PedigreeTables tables_;
  bool same_fathers_ = true;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  BuildDatabase(RandomDatabase(bytes), tallyroot::fuzzing::ScratchFolder());
  const std::string folder = tallyroot::fuzzing::DatabaseFolder();
  const DatabaseSnapshot snapshot(folder);
  SnapshotPedigreeSource in_memory(snapshot);
  const std::int32_t highest = snapshot.highest_rin();
  GedcomWalks gedcom(folder, in_memory, highest);
  std::vector<std::int32_t> people;
  std::vector<CensusWalk> own_walks;
  for (std::int32_t rin = 1; rin <= highest; ++rin) {
    IndividualRecord start;
    ReadIndividual(folder, rin, start);
    PedigreeOptions options;
    options.rank_walls = true;
    PedigreeFigures memory;
    std::optional<int> memory_error;
    try {
      WalkPedigree(in_memory, rin, StemholdLimits{highest}, options, memory);
    } catch (const RunTimeError& error) {
      memory_error = error.number;
    }
    // The single count refuses these; the census shows them without parents.
    if (start.sex == kDeletedSex) continue;
    if (!memory_error) gedcom.Compare(memory, rin);
    people.push_back(rin);
    own_walks.push_back({memory.totals, memory_error.value_or(0)});
    if (start.parents_marriage == 0) {
      if (memory_error || !memory.totals.no_parents) Differ("no parents' marriage", rin);
      continue;
    }

    KeptFigures kept;
    IndividualRecord individual;
    MarriageRecord marriage;
    RecordPedigreeSource from_files(folder, highest, individual, marriage);
    AncestorTally tally(kept, from_files, rin, false, true);
    LineByLine lines(rin);
    BothConsumers both(tally, lines);
    std::optional<int> listed_error;
    try {
      IndividualRecord ancestor;
      MarriageRecord ancestor_marriage;
      WalkAncestors(both, folder, rin, highest, start.parents_marriage, ancestor,
                    ancestor_marriage);
    } catch (const RunTimeError& error) {
      listed_error = error.number;
      kept.kept.totals = tally.Stopped();
    }
    Compare(memory, memory_error, kept.kept, listed_error, lines, rin);
  }
  gedcom.CompareCensus();
  const CensusWalks census = WalkEveryone(snapshot, people, [](std::int64_t) {});
  for (std::size_t i = 0; i < people.size(); ++i) {
    if (!(census[i].totals == own_walks[i].totals)) Differ("the census's totals", people[i]);
    if (census[i].error != own_walks[i].error) Differ("the census's error", people[i]);
  }
  return 0;
}
