#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "batch/batch_count.h"
#include "batch/fan_places.h"
#include "database/snapshot.h"
#include "pedigree/snapshot_pedigree_source.h"
#include "pedigree/walk_pedigree.h"
#include "tests/support/families.h"
#include "tests/support/quiet_count.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::kCousins;
using testing::kLoop;
using testing::ReadBytes;
using testing::TempFolder;

// One wedge as the svg draws it: the attributes of its <g>, its title and
// the lines of its label.
struct Wedge {
  std::map<std::string, std::string> attributes;
  std::string title;
  std::vector<std::string> label;
  bool Is(const std::string& kind) const {
    const std::string& classes = attributes.at("class");
    return (" " + classes + " ").find(" " + kind + " ") != std::string::npos;
  }
};

std::string Between(const std::string& text, std::size_t from, const std::string& open,
                    const std::string& close) {
  const std::size_t start = text.find(open, from);
  if (start == std::string::npos) return {};
  const std::size_t end = text.find(close, start + open.size());
  return text.substr(start + open.size(), end - start - open.size());
}

// The wedges of a fan by Sosa number, read from its elements.
std::map<std::uint32_t, Wedge> WedgesOf(const std::string& svg) {
  std::map<std::uint32_t, Wedge> wedges;
  for (std::size_t at = svg.find("<g class=\"wedge "); at != std::string::npos;
       at = svg.find("<g class=\"wedge ", at + 1)) {
    const std::size_t end = svg.find("</g>", at);
    const std::string element = svg.substr(at, end - at);
    Wedge wedge;
    const std::string tag = element.substr(0, element.find('>'));
    for (std::size_t quote = tag.find("=\""); quote != std::string::npos;
         quote = tag.find("=\"", quote + 1)) {
      const std::size_t name_start = tag.rfind(' ', quote) + 1;
      const std::size_t value_end = tag.find('"', quote + 2);
      wedge.attributes[tag.substr(name_start, quote - name_start)] =
          tag.substr(quote + 2, value_end - quote - 2);
    }
    wedge.title = Between(element, 0, "<title>", "</title>");
    for (std::size_t line = element.find("<tspan"); line != std::string::npos;
         line = element.find("<tspan", line + 1)) {
      wedge.label.push_back(Between(element, line, ">", "</tspan>"));
    }
    const auto sosa = static_cast<std::uint32_t>(std::stoul(wedge.attributes.at("data-sosa")));
    EXPECT_TRUE(wedges.emplace(sosa, wedge).second) << "place " << sosa << " twice";
  }
  return wedges;
}

struct Fan {
  int status = 0;
  std::string err;
  std::string svg;
  std::map<std::uint32_t, Wedge> wedges;
};

// The fan of RIN 1 over `generations`, as --chart fan writes it, checked
// well formed and rendered.
Fan DrawFan(const std::string& description, std::int16_t generations = 4) {
  TempFolder database;
  database.Build(description);
  TempFolder charts;
  BatchCountOptions options;
  options.rin = 1;
  options.format = BatchFormat::kSvg;
  options.chart = BatchChart::kFan;
  options.generations = generations;
  options.database = database.DatabaseFolder();
  options.output = charts.File("fan.svg");
  const testing::QuietCount run = testing::CountQuietly(options);
  Fan fan;
  fan.status = run.status;
  fan.err = run.err;
  fan.svg = ReadBytes(charts.File("fan.svg"));
  fan.wedges = WedgesOf(fan.svg);
  const std::string check = "xmllint --noout '" + charts.File("fan.svg") +
                            "' && rsvg-convert -o '" + charts.File("fan.png") + "' '" +
                            charts.File("fan.svg") + "'";
  EXPECT_EQ(std::system(check.c_str()), 0) << "xmllint or rsvg-convert refused the fan";
  EXPECT_GT(std::filesystem::file_size(charts.File("fan.png")), 0U);
  // Every wedge has its hover title.
  for (const auto& [sosa, wedge] : fan.wedges) {
    EXPECT_NE(wedge.title.find("Sosa " + std::to_string(sosa) + ", generation"), std::string::npos)
        << wedge.title;
  }
  return fan;
}

std::string KindOf(const Wedge& wedge) {
  for (const char* kind : {"new", "repeat", "missing", "ended"}) {
    if (wedge.Is(kind)) return kind;
  }
  return "?";
}

// The first cousins' child (RIN 1 of kCousins): the parents of Ruth and of
// her brother Paul are the same two people, so places 12 and 13 repeat 10
// and 11; Tom and Jo have no parents, their places are missing.
TEST(FanChart, MarksEachRepeatWithItsFirstPlaceAndEachMissingParentWithItsWall) {
  const Fan fan = DrawFan(kCousins);
  ASSERT_EQ(fan.status, 0) << fan.err;
  EXPECT_EQ(fan.wedges.size(), 15U);
  const std::map<std::uint32_t, std::string> kinds = {
      {1, "new"},  {2, "new"},     {3, "new"},     {4, "new"},      {5, "new"},
      {6, "new"},  {7, "new"},     {8, "missing"}, {9, "missing"},  {10, "new"},
      {11, "new"}, {12, "repeat"}, {13, "repeat"}, {14, "missing"}, {15, "missing"}};
  for (const auto& [sosa, kind] : kinds) EXPECT_EQ(KindOf(fan.wedges.at(sosa)), kind) << sosa;
  const Wedge& repeat = fan.wedges.at(12);
  EXPECT_EQ(repeat.attributes.at("data-rin"), "8");
  EXPECT_EQ(repeat.attributes.at("data-first"), "10");
  EXPECT_EQ(fan.wedges.at(13).attributes.at("data-first"), "11");
  EXPECT_EQ(repeat.label.back(), "= 10");
  EXPECT_NE(repeat.title.find("Moor, Adam"), std::string::npos) << repeat.title;
  EXPECT_NE(repeat.title.find("first at Sosa 10"), std::string::npos) << repeat.title;
  // Tom (RIN 4) stands once in generation 3: each of his missing parents
  // would add 1/8 to the equivalent complete generations.
  for (const std::uint32_t sosa : {8, 9}) {
    EXPECT_EQ(fan.wedges.at(sosa).attributes.at("data-wall"), "4");
    EXPECT_EQ(fan.wedges.at(sosa).attributes.at("data-weight"), "0.125");
  }
  EXPECT_EQ(fan.wedges.at(14).attributes.at("data-wall"), "7");
  // The father's side is the left half of every ring.
  EXPECT_TRUE(fan.wedges.at(2).Is("father"));
  EXPECT_TRUE(fan.wedges.at(11).Is("father"));
  EXPECT_TRUE(fan.wedges.at(12).Is("mother"));
  EXPECT_NE(fan.wedges.at(2).title.find("born 3 Jun 1932"), std::string::npos)
      << fan.wedges.at(2).title;
  EXPECT_EQ(fan.wedges.at(1).label, (std::vector<std::string>{"Anna", "Fenwick"}));
}

// A start whose only parent is the mother (by her Sex), and a missing
// great-grandfather whose wife is known.
TEST(FanChart, ShowsAMissingFatherAndTheLinesAboveHimAsEnded) {
  const Fan one_parent = DrawFan(R"(
    individual 1
      parents 1
    marriage 1 2 0
    individual 2
      sex F
      surname Hale
      given Ida
  )",
                                 3);
  ASSERT_EQ(one_parent.status, 0) << one_parent.err;
  EXPECT_EQ(KindOf(one_parent.wedges.at(2)), "missing");
  EXPECT_EQ(one_parent.wedges.at(2).attributes.at("data-wall"), "1");
  // The deeper a missing parent, the less finding them adds.
  EXPECT_EQ(one_parent.wedges.at(2).attributes.at("data-weight"), "0.5");
  EXPECT_EQ(one_parent.wedges.at(6).attributes.at("data-weight"), "0.25");
  EXPECT_EQ(KindOf(one_parent.wedges.at(3)), "new");
  EXPECT_EQ(one_parent.wedges.at(3).attributes.at("data-rin"), "2");
  for (const std::uint32_t sosa : {4, 5}) EXPECT_EQ(KindOf(one_parent.wedges.at(sosa)), "ended");
  for (const std::uint32_t sosa : {6, 7}) {
    EXPECT_EQ(KindOf(one_parent.wedges.at(sosa)), "missing");
  }

  const Fan great = DrawFan(R"(
    individual 1
      parents 1
    marriage 1 2 3
    individual 2
      parents 2
    individual 3
      parents 3
    marriage 2 4 5
    marriage 3 6 7
    individual 4
      parents 4
    marriage 4 0 8
    individual 5
    individual 6
    individual 7
    individual 8
      sex F
  )");
  ASSERT_EQ(great.status, 0) << great.err;
  EXPECT_EQ(KindOf(great.wedges.at(8)), "missing");
  EXPECT_EQ(great.wedges.at(8).attributes.at("data-wall"), "4");
  EXPECT_EQ(KindOf(great.wedges.at(9)), "new");
  EXPECT_EQ(great.wedges.at(9).attributes.at("data-rin"), "8");
  EXPECT_EQ(great.wedges.at(8).attributes.at("data-weight"), "0.125");
}

// Twelve generations of a pedigree collapsed to two people a generation:
// 2,048 places in the outermost ring, all but two of them repeats.
std::string Collapsed(int generations) {
  std::string description = "individual 1\n  parents 1\n";
  for (int k = 1; k < generations; ++k) {
    const std::string father = std::to_string(2 * k);
    const std::string mother = std::to_string(2 * k + 1);
    description += "marriage " + std::to_string(k) + " " + father + " " + mother + "\n";
    for (const std::string& rin : {father, mother}) {
      description += "individual " + rin + "\n  surname Wagner\n  given Wolfgang\n";
      if (k + 1 < generations) description += "  parents " + std::to_string(k + 1) + "\n";
    }
  }
  return description;
}

// A parents' marriage that names no valid parent: the start stands alone.
constexpr char kNoValidParents[] = "individual 1\n  parents 1\nmarriage 1 0 40\n";

TEST(FanChart, CountsEveryRingAsTheWalkDoesForAnyShape) {
  for (const std::string& description :
       {Collapsed(12), std::string(kLoop), std::string(kNoValidParents), std::string(kCousins)}) {
    const Fan fan = DrawFan(description, 12);
    ASSERT_EQ(fan.status, 0) << fan.err;
    std::map<std::int32_t, std::map<std::string, std::int64_t>> rings;
    for (const auto& [sosa, wedge] : fan.wedges) ++rings[GenerationOf(sosa)][KindOf(wedge)];

    TempFolder database;
    database.Build(description);
    const DatabaseSnapshot snapshot(database.DatabaseFolder());
    SnapshotPedigreeSource source(snapshot);
    PedigreeFigures figures;
    WalkPedigree(source, 1, StemholdLimits{snapshot.highest_rin()}, PedigreeOptions{}, figures);
    // Every place of every generation drawn is one wedge; where the count
    // stops, at a loop, so does the fan.
    const std::int32_t drawn = std::min<std::int32_t>(
        figures.totals.ending == WalkEnding::kLoop ? figures.totals.last_generation : 12, 12);
    EXPECT_EQ(fan.wedges.size(), (std::size_t{1} << drawn) - 1);
    for (const GenerationFigures& generation : figures.generations) {
      if (generation.generation > 12) break;
      auto& ring = rings[generation.generation];
      SCOPED_TRACE(generation.generation);
      EXPECT_EQ(ring["new"], generation.new_individuals);
      EXPECT_EQ(ring["repeat"], generation.lines - generation.new_individuals);
      EXPECT_EQ(ring["missing"], generation.missing_parents);
      EXPECT_EQ(std::to_string(ring["ended"]), LineEndedText(generation));
    }
  }
}

TEST(FanChart, WritesTheMeasuresInPercentAndFiguresInGroups) {
  const Fan fan = DrawFan(Collapsed(12), 12);
  for (const char* shown : {"4,094 lines of descent", "collapse 99.5%",
                            "pedigree completeness (4 generations) 100.0%", ">2,048<", ">2,046<"}) {
    EXPECT_NE(fan.svg.find(shown), std::string::npos) << shown;
  }
  // The outermost rings are too thin for any label.
  for (std::uint32_t sosa = 1024; sosa < 4096; ++sosa)
    EXPECT_TRUE(fan.wedges.at(sosa).label.empty());
  EXPECT_EQ(fan.wedges.at(4095).attributes.at("data-first"), "2049");
}

}  // namespace
}  // namespace tallyroot
