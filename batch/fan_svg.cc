#include "batch/fan_svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <unordered_map>

#include "batch/svg_text.h"
#include "platform/text/utf8_text.h"

namespace tallyroot {

namespace {

// Layout in user units (a pixel at 100%); the chart scales with its viewBox.
constexpr double kWidth = 1000;
constexpr double kMargin = 24;
constexpr double kFanRadius = (kWidth - 2 * kMargin) / 2;
constexpr double kTitleLargest = 20;
constexpr double kTitleSmallest = 12;
constexpr double kCaptionSize = 12;
constexpr double kLineGap = 1.25;  // line height as a share of the font size
constexpr double kRowHeight = 16;
// Room kept between a label and its wedge's edges.
constexpr double kPad = 2;
// Label sizes: names from the largest down to kSmallestName, initials and
// repeat marks down to kSmallestMark; below that a wedge has no label.
constexpr double kLargestName = 13;
constexpr double kSmallestName = 7;
constexpr double kSmallestMark = 6;
constexpr double kAscent = 0.8;   // above the baseline, as a share of the size
constexpr double kDescent = 0.2;  // below it

// Colours that colour-blind readers tell apart (Okabe and Ito's), and greys
// for the missing places, darker the more they weigh.
constexpr char kFatherColour[] = "#56b4e9";
constexpr char kMotherColour[] = "#cc79a7";
constexpr char kRepeatColour[] = "#e69f00";
constexpr char kStartColour[] = "#f0e442";
constexpr char kEndedColour[] = "#ffffff";
constexpr int kLightestMissing = 0xe0;
constexpr int kDarkestMissing = 0x50;

constexpr double kDegree = std::numbers::pi / 180;

// Radial widths of the rings, relative: the start's half disc, then rings
// wide enough for two lines, for names written along the radius, and narrow
// ones where the wedges are too thin for more than an initial.
double RingWeight(int generation) {
  if (generation == 1) return 1.3;
  if (generation <= 4) return 1.0;
  if (generation <= 6) return 1.6;
  if (generation <= 8) return 1.0;
  return 0.6;
}

// One wedge's shape: radii and angles (degrees, 180 at the left, 0 at the
// right, counter-clockwise as in mathematics).
struct Wedge {
  double inner = 0;
  double outer = 0;
  double from = 180;  // the larger angle
  double to = 0;
  double Middle() const { return (from + to) / 2; }
  double Radius() const { return (inner + outer) / 2; }
  double HalfAngle() const { return (from - to) / 2 * kDegree; }
};

struct Centre {
  double x = 0;
  double y = 0;
};

std::string Point(const Centre& centre, double radius, double degrees) {
  return Number(centre.x + radius * std::cos(degrees * kDegree)) + " " +
         Number(centre.y - radius * std::sin(degrees * kDegree));
}

std::string WedgePath(const Centre& centre, const Wedge& wedge) {
  const std::string outer = Number(wedge.outer);
  if (wedge.inner == 0) {
    return "M" + Point(centre, wedge.outer, wedge.from) + "A" + outer + " " + outer + " 0 0 1 " +
           Point(centre, wedge.outer, wedge.to) + "Z";
  }
  const std::string inner = Number(wedge.inner);
  return "M" + Point(centre, wedge.outer, wedge.from) + "A" + outer + " " + outer + " 0 0 1 " +
         Point(centre, wedge.outer, wedge.to) + "L" + Point(centre, wedge.inner, wedge.to) + "A" +
         inner + " " + inner + " 0 0 0 " + Point(centre, wedge.inner, wedge.from) + "Z";
}

// A label is written along the ring (its lines across the radius) or along
// the radius, whichever lets it be read best.
enum class Along { kRing, kRadius };

struct Label {
  double size = 0;
  Along along = Along::kRing;
  std::vector<std::string> lines;
};

// The local offset of line `k` of `count` from the label's centre, across
// its lines.
double LineOffset(std::size_t k, std::size_t count, double size) {
  return (static_cast<double>(k) - static_cast<double>(count - 1) / 2) * kLineGap * size +
         (kAscent - kDescent) / 2 * size;
}

// How long line `k` of `count` may be, centred in `wedge`.
double RoomForLine(const Wedge& wedge, std::size_t k, std::size_t count, double size, Along along) {
  const double baseline = LineOffset(k, count, size);
  const double rim = wedge.outer - kPad;
  if (along == Along::kRing) {
    // Lines run across the radius, the first outermost.
    const double middle = wedge.inner == 0 ? wedge.outer * 0.45 : wedge.Radius();
    const double top = middle - (baseline - kAscent * size);
    const double bottom = middle - (baseline + kDescent * size);
    if (bottom < wedge.inner + kPad || top > rim) return 0;
    double half = std::sqrt(rim * rim - top * top);
    if (wedge.HalfAngle() < std::numbers::pi / 2 - 1e-9) {
      half = std::min(half, bottom * std::tan(wedge.HalfAngle()) - kPad);
    }
    return std::max(0.0, 2 * half);
  }
  // Lines run along the radius, side by side across the wedge.
  const double across = std::abs(baseline) + kAscent * size;
  const double middle = wedge.Radius();
  const double half = std::min({middle - wedge.inner - kPad,
                                std::sqrt(std::max(0.0, rim * rim - across * across)) - middle,
                                middle - (across + kPad) / std::tan(wedge.HalfAngle())});
  return std::max(0.0, 2 * half);
}

bool Fits(const Wedge& wedge, const std::vector<std::string>& lines, double size, Along along) {
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].empty() ||
        EstimatedWidth(lines[k], size) > RoomForLine(wedge, k, lines.size(), size, along)) {
      return false;
    }
  }
  return true;
}

// The first letter of `text`, as UTF-8.
std::string Initial(const std::string& text) {
  if (text.empty()) return {};
  std::size_t length = 1;
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xc0) == 0x80) {
    ++length;
  }
  return text.substr(0, length);
}

// The label of a wedge: the whole name where it fits, a shortened one, the
// initials, in that order, each as large as it fits; a repeat adds its
// first place, and keeps that alone where nothing else fits.
std::optional<Label> FitLabel(const Wedge& wedge, const PersonEntry& person,
                              std::optional<std::uint32_t> first) {
  const std::string mark = first ? "= " + std::to_string(*first) : "";
  const auto with_mark = [&](std::vector<std::string> lines) {
    if (first) lines.push_back(mark);
    return lines;
  };
  const std::string& given = person.given;
  const std::string& surname = person.surname;
  const std::string both = given.empty()     ? surname
                           : surname.empty() ? given
                                             : given + " " + surname;
  const std::string initials = Initial(given) + Initial(surname);
  const Along alongs[] = {Along::kRing, Along::kRadius};

  // Whole names.
  for (double size = kLargestName; size >= kSmallestName; size -= 0.5) {
    for (const Along along : alongs) {
      if (!given.empty() && !surname.empty()) {
        const auto lines = with_mark({given, surname});
        if (Fits(wedge, lines, size, along)) return Label{size, along, lines};
      }
      const auto lines = with_mark({both});
      if (!both.empty() && Fits(wedge, lines, size, along)) return Label{size, along, lines};
    }
  }
  // Shortened: the given name to its initial, the surname cut.
  constexpr std::size_t kFewestKept = 4;  // three letters and the ellipsis
  for (double size = kLargestName; size >= kSmallestName; size -= 0.5) {
    for (const Along along : alongs) {
      const std::string start = given.empty() ? surname : Initial(given) + ". " + surname;
      const std::size_t count = first ? 2 : 1;
      const std::string cut = Shortened(start, size, RoomForLine(wedge, 0, count, size, along));
      if (Utf8Characters(cut) < kFewestKept) continue;
      const auto lines = with_mark({cut});
      if (Fits(wedge, lines, size, along)) return Label{size, along, lines};
    }
  }
  for (double size = kSmallestName; size >= kSmallestMark; size -= 0.5) {
    for (const Along along : alongs) {
      const std::vector<std::string> lines{first ? "=" + std::to_string(*first) : initials};
      if (Fits(wedge, lines, size, along)) return Label{size, along, lines};
    }
  }
  return std::nullopt;
}

std::string LabelText(const Centre& centre, const Wedge& wedge, const Label& label) {
  const double middle = wedge.Middle();
  double radius = wedge.Radius();
  double rotation = 0;
  if (label.along == Along::kRing) {
    if (wedge.inner == 0) radius = wedge.outer * 0.45;
    rotation = 90 - middle;
  } else {
    // Read from the outside in on the father's side, from the inside out
    // on the mother's, so that no label stands on its head.
    rotation = middle > 90 ? 180 - middle : -middle;
  }
  std::string text = "<text transform=\"translate(" + Point(centre, radius, middle) + ") rotate(" +
                     Number(rotation) + ")\" font-size=\"" + Number(label.size) +
                     "\" text-anchor=\"middle\" stroke=\"none\" fill=\"#000000\">";
  for (std::size_t k = 0; k < label.lines.size(); ++k) {
    text += "<tspan x=\"0\" y=\"" + Number(LineOffset(k, label.lines.size(), label.size)) + "\">" +
            Xml(label.lines[k]) + "</tspan>";
  }
  return text + "</text>";
}

std::string GreyColour(double strength) {
  const int level = static_cast<int>(
      std::lround(kLightestMissing - strength * (kLightestMissing - kDarkestMissing)));
  char colour[sizeof "#rrggbb"];
  std::snprintf(colour, sizeof colour, "#%02x%02x%02x", level, level, level);
  return colour;
}

// How much finding one missing parent of each brick wall adds to the
// equivalent complete generations.
std::unordered_map<std::int32_t, double> MissingWeights(const std::vector<BrickWall>& walls) {
  std::unordered_map<std::int32_t, double> weights;
  for (const BrickWall& wall : walls) {
    double weight = 0;
    std::from_chars(wall.weight.data(), wall.weight.data() + wall.weight.size(), weight);
    weights[wall.rin] = wall.missing == MissingParent::kBoth ? weight / 2 : weight;
  }
  return weights;
}

// A brick wall as the title of its missing parent's place names it.
std::string WallTitle(const PersonEntry& wall) { return wall.name + " (" + wall.key_label + ")"; }

class FanDrawing {
 public:
  FanDrawing(const FanPlaces& fan, const FanPersonOf& person, const FanCaption& caption)
      : fan_(fan), person_(person), caption_(caption), weights_(MissingWeights(caption.walls)) {
    double total = 0;
    for (int g = 1; g <= fan.generations; ++g) total += RingWeight(g);
    double radius = 0;
    radii_.push_back(0);
    for (int g = 1; g <= fan.generations; ++g) {
      radius += kFanRadius * RingWeight(g) / total;
      radii_.push_back(radius);
    }
  }

  std::string Draw(bool embedded) {
    std::string body;
    double y = kMargin;
    const std::string title =
        "Ancestors of " + caption_.subject.name + " " + SubjectKeyText(caption_.subject);
    const FittedText fitted =
        FitText(title, kWidth - 2 * kMargin, kTitleLargest, kTitleSmallest, true);
    for (const std::string& line : fitted.lines) {
      y += fitted.size * kLineGap;
      body +=
          Text(kMargin, y, line, "font-size=\"" + Number(fitted.size) + "\" font-weight=\"bold\"");
    }
    for (const std::string& line : CaptionLines()) {
      y += kCaptionSize * kLineGap;
      body += Text(kMargin, y, line, "");
    }
    for (const std::string& note : caption_.notes) {
      y += kCaptionSize * kLineGap;
      body += Text(kMargin, y, note, "fill=\"#b00000\"");
    }
    y += 10;
    body += Legend(y);
    y += 40;
    const Centre centre{kWidth / 2, y + kFanRadius};
    body += "<g class=\"fan\" stroke=\"#ffffff\">\n";
    for (std::uint32_t sosa = 1; sosa < fan_.places.size(); ++sosa) body += WedgeOf(centre, sosa);
    body += "</g>\n";
    y = centre.y + 24;
    body += RingTable(y);
    y += kRowHeight * static_cast<double>(fan_.rings.size() + 1) + kMargin;

    const std::string height = Number(y);
    std::string svg = embedded ? "" : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"fan-chart\" width=\"" +
           Number(kWidth) + "\" height=\"" + height + "\" viewBox=\"0 0 " + Number(kWidth) + " " +
           height + "\" font-family=\"DejaVu Sans, Verdana, sans-serif\" font-size=\"12\">\n";
    svg += "<title>" + Xml(title) + "</title>\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + Number(kWidth) + "\" height=\"" + height +
           "\" fill=\"#ffffff\"/>\n";
    return svg + body + "</svg>\n";
  }

 private:
  static std::string Text(double x, double y, const std::string& text, const std::string& style) {
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\"" +
           (style.empty() ? "" : " " + style) + ">" + Xml(text) + "</text>\n";
  }

  std::vector<std::string> CaptionLines() const {
    const WalkTotals& totals = caption_.totals;
    const auto counted = [](const LineCount& count, const char* one, const char* many) {
      return GroupedDigits(count.Decimal()) + " " + (count == 1 ? one : many);
    };
    return {
        "Counted " + caption_.subject.date + ": " +
            counted(totals.lines, "line of descent", "lines of descent") + ", " +
            counted(totals.different, "different ancestor", "different ancestors") +
            ", last generation " + Grouped(totals.last_generation) + "; generations 1 to " +
            std::to_string(fan_.generations) + " drawn.",
        "Equivalent complete generations " + totals.ecg + ", complete generations " +
            Grouped(totals.complete_generations) + ", pedigree completeness (4 generations) " +
            SharePercent(totals.pci4) + ", collapse " + SharePercent(totals.collapse) + ", " +
            counted(totals.brick_walls, "brick wall", "brick walls") + ".",
    };
  }

  static std::string Legend(double top) {
    constexpr double kSwatch = 12;
    std::string legend;
    double x = kMargin;
    const auto key = [&](const std::string& fill, const std::string& text, double width) {
      legend += "<rect x=\"" + Number(x) + "\" y=\"" + Number(top) + "\" width=\"" +
                Number(kSwatch) + "\" height=\"" + Number(kSwatch) + "\" fill=\"" + fill +
                "\" stroke=\"#808080\"/>\n";
      legend += Text(x + kSwatch + 5, top + 10, text, "");
      x += width;
    };
    key(kFatherColour, "father's side", 130);
    key(kMotherColour, "mother's side", 130);
    key(kRepeatColour, "reached before (= its first place)", 250);
    for (const double strength : {0.0, 0.5}) {
      legend += "<rect x=\"" + Number(x) + "\" y=\"" + Number(top) + "\" width=\"" +
                Number(kSwatch) + "\" height=\"" + Number(kSwatch) + "\" fill=\"" +
                GreyColour(strength) + "\" stroke=\"#808080\"/>\n";
      x += kSwatch;
    }
    key(GreyColour(1), "missing parent (darker: weighs more)", 250);
    key(kEndedColour, "line ended", 100);
    return legend + Text(kMargin, top + 28,
                         "Father's side left, mother's side right; hover over a place for "
                         "who holds it.",
                         "font-size=\"10\" fill=\"#606060\"");
  }

  std::string RingTable(double top) const {
    constexpr double kColumns[] = {kMargin, 150, 300, 420, 540, 700};
    const char* const headings[] = {"Generation",     "places",         "new",
                                    "reached before", "missing parent", "line ended"};
    std::string table;
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
      table += Text(kColumns[i] + (i == 0 ? 0 : 100), top, headings[i],
                    std::string(i == 0 ? "" : "text-anchor=\"end\" ") + "font-weight=\"bold\"");
    }
    for (const FanRing& ring : fan_.rings) {
      top += kRowHeight;
      const std::int64_t figures[] = {std::int64_t{1} << (ring.generation - 1), ring.new_ancestors,
                                      ring.repeats, ring.missing, ring.ended};
      table += Text(kColumns[0], top, std::to_string(ring.generation), "");
      for (std::size_t i = 0; i < std::size(figures); ++i) {
        table += Text(kColumns[i + 1] + 100, top, Grouped(figures[i]), "text-anchor=\"end\"");
      }
    }
    return table;
  }

  std::string WedgeOf(const Centre& centre, std::uint32_t sosa) {
    const FanPlace& place = fan_.places[sosa];
    const std::int16_t generation = GenerationOf(sosa);
    const std::uint32_t first_of_ring = std::uint32_t{1} << (generation - 1);
    const double share = 180.0 / first_of_ring;
    Wedge wedge;
    wedge.inner = radii_[generation - 1];
    wedge.outer = radii_[generation];
    wedge.from = 180 - share * (sosa - first_of_ring);
    wedge.to = wedge.from - share;
    const bool father_side = generation >= 2 && sosa < first_of_ring + first_of_ring / 2;
    const std::string where =
        "Sosa " + std::to_string(sosa) + ", generation " + std::to_string(generation);
    // Thin wedges lose their white edges, which would hide their colour.
    const double edge = generation <= 6 ? 1 : generation <= 8 ? 0.5 : 0;

    std::string kind;
    std::string fill;
    std::string data;
    std::string title;
    std::optional<Label> label;
    switch (place.kind) {
      case FanPlaceKind::kNew:
      case FanPlaceKind::kRepeat: {
        const PersonEntry person = person_(place.rin);
        const bool repeat = place.kind == FanPlaceKind::kRepeat;
        kind = repeat ? "repeat" : "new";
        fill = repeat        ? kRepeatColour
               : sosa == 1   ? kStartColour
               : father_side ? kFatherColour
                             : kMotherColour;
        data = " " + KeyAttribute() + "=\"" + Xml(person.key) + "\"";
        title = person.name + " (" + person.key_label + ")\n";
        if (!person.birth.empty()) title += "born " + person.birth + "\n";
        title += where;
        if (repeat) {
          data += " data-first=\"" + std::to_string(place.first) + "\"";
          title += "\nreached before: first at Sosa " + std::to_string(place.first);
        }
        label = FitLabel(wedge, person, repeat ? std::optional(place.first) : std::nullopt);
        break;
      }
      case FanPlaceKind::kMissing: {
        const double base = std::ldexp(1.0, 1 - generation);
        const auto known = weights_.find(place.wall_rin);
        const double weight = known != weights_.end() ? known->second : base;
        kind = "missing";
        fill = GreyColour(Strength(weight));
        char weight_text[32];
        std::snprintf(weight_text, sizeof weight_text, "%.6g", weight);
        data = " data-wall=\"" + Xml(person_(place.wall_rin).key) + "\" data-weight=\"" +
               weight_text + "\"";
        title = std::string(sosa % 2 == 0 ? "Father" : "Mother") + " unknown of " +
                WallTitle(person_(place.wall_rin)) + "\nfinding them adds " + weight_text +
                " to the equivalent complete "
                "generations\n" +
                where;
        break;
      }
      case FanPlaceKind::kEnded:
        kind = "ended";
        fill = kEndedColour;
        title = "No one: the line ended below this place\n" + where;
        break;
    }
    std::string side = sosa == 1 ? " start" : father_side ? " father" : " mother";
    std::string wedge_text = "<g class=\"wedge " + kind + side + "\" data-sosa=\"" +
                             std::to_string(sosa) + "\" data-generation=\"" +
                             std::to_string(generation) + "\"" + data + "><path d=\"" +
                             WedgePath(centre, wedge) + "\" fill=\"" + fill + "\"";
    if (edge == 0) {
      wedge_text += " stroke=\"none\"";
    } else {
      // An ended place is blank: only a faint edge shows it.
      if (place.kind == FanPlaceKind::kEnded) wedge_text += " stroke=\"#d8d8d8\"";
      wedge_text += " stroke-width=\"" + Number(edge) + "\"";
    }
    wedge_text += "/><title>" + Xml(title) + "</title>";
    if (label) wedge_text += LabelText(centre, wedge, *label);
    return wedge_text + "</g>\n";
  }

  // data-rin for a Stemhold database, data-id for a GEDCOM file: the
  // person's key column.
  std::string KeyAttribute() const {
    return "data-" + std::string(caption_.subject.key_column.key);
  }

  // How dark a missing place is: its weight on a scale of halvings, from
  // the start's own parent (1/2) to the outermost ring's share.
  double Strength(double weight) const {
    if (fan_.generations <= 2) return 1;
    const double halvings = -std::log2(2 * weight);
    return std::clamp(1 - halvings / (fan_.generations - 2), 0.0, 1.0);
  }

  const FanPlaces& fan_;
  const FanPersonOf& person_;
  const FanCaption& caption_;
  std::unordered_map<std::int32_t, double> weights_;
  std::vector<double> radii_;  // the outer radius of each generation's ring, [0] = 0
};

}  // namespace

std::string FanSvg(const FanPlaces& fan, const FanPersonOf& person, const FanCaption& caption,
                   bool embedded) {
  return FanDrawing(fan, person, caption).Draw(embedded);
}

}  // namespace tallyroot
