#include "batch/batch_formats.h"

#include <string>
#include <vector>

#include "batch/batch_fields.h"
#include "console/number_text.h"
#include "count/report_header.h"
#include "count/report_lines.h"
#include "database/readers.h"
#include "dates/decode_date.h"
#include "platform/text/utf8_text.h"

namespace tallyroot {

namespace {

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// One individual of a generation as --list shows it, in UTF-8.
struct ListedIndividual {
  std::int16_t rin = 0;
  std::string name;
  std::string birth;
  std::int32_t lines = 0;
};

// Reads each individual of a generation in RIN order, one record at a time.
template <typename Visit>
void ForEachListed(std::string_view folder, const RinSet& individuals,
                   const std::vector<std::int32_t>& lines_per_rin, const Visit& visit) {
  IndividualRecord record;
  individuals.ForEach([&](std::int16_t rin) {
    ReadIndividual(folder, rin, record);
    ListedIndividual listed;
    listed.rin = rin;
    listed.name = Utf8FromCp437(ReadJoinedNames(folder, record));
    listed.birth = BirthText(record);
    listed.lines = lines_per_rin[static_cast<std::size_t>(rin)];
    visit(listed);
  });
}

class CsvSink final : public BatchSink {
 public:
  CsvSink(const BatchWrite& write, std::string_view folder, bool list)
      : write_(write), folder_(folder), list_(list) {
    write_(list_ ? "generation,rin,name,birth,lines\n"
                 : "generation,lines,possible,percent,different,repeats,missing_parents,new,"
                   "line_ended,father_side,mother_side\n");
  }

  void Generation(const GenerationFigures& figures, const RinSet& individuals,
                  const std::vector<std::int32_t>& lines_per_rin) override {
    const std::string generation = std::to_string(figures.generation);
    if (list_) {
      ForEachListed(folder_, individuals, lines_per_rin, [&](const ListedIndividual& listed) {
        write_(generation + "," + std::to_string(listed.rin) + "," + CsvField(listed.name) + "," +
               CsvField(listed.birth) + "," + std::to_string(listed.lines) + "\n");
      });
      return;
    }
    write_(generation + "," + std::to_string(figures.lines) + "," +
           possible_.For(figures.generation) + "," +
           PercentText(figures.generation, figures.lines) + "," +
           std::to_string(figures.different) + "," + std::to_string(figures.repeats) + "," +
           std::to_string(figures.missing_parents) + "," + std::to_string(figures.new_individuals) +
           "," + LineEndedText(figures) + "," + std::to_string(figures.father_side) + "," +
           std::to_string(figures.mother_side) + "\n");
  }
  void End(const WalkTotals& /*totals*/) override {}
  void Failed(const WalkTotals& /*so_far*/, const std::string& /*error*/) override {}
  void Interrupted(const WalkTotals& /*so_far*/, const std::string& /*signal*/) override {}

 private:
  BatchWrite write_;
  std::string folder_;
  bool list_;
  PossibleAncestors possible_;
};

class JsonSink final : public BatchSink {
 public:
  JsonSink(const BatchWrite& write, const CountSubject& subject, std::string_view folder, bool list)
      : write_(write), folder_(folder), list_(list) {
    write_("{\n  \"rin\": " + std::to_string(subject.rin) +
           ",\n  \"name\": " + JsonString(subject.name) +
           ",\n  \"date\": " + JsonString(subject.date) + ",\n  \"generations\": [");
  }

  void Generation(const GenerationFigures& figures, const RinSet& individuals,
                  const std::vector<std::int32_t>& lines_per_rin) override {
    write_(std::string(first_ ? "\n" : ",\n") + "    {\"generation\": " +
           std::to_string(figures.generation) + ", \"lines\": " + std::to_string(figures.lines) +
           ", \"possible\": " + possible_.For(figures.generation) +
           ", \"percent\": " + PercentText(figures.generation, figures.lines) +
           ", \"different\": " + std::to_string(figures.different) +
           ", \"repeats\": " + std::to_string(figures.repeats) +
           ", \"missing_parents\": " + std::to_string(figures.missing_parents) + ", \"new\": " +
           std::to_string(figures.new_individuals) + ", \"line_ended\": " + LineEndedText(figures) +
           ", \"father_side\": " + std::to_string(figures.father_side) +
           ", \"mother_side\": " + std::to_string(figures.mother_side));
    first_ = false;
    if (list_) {
      write_(", \"ancestors\": [");
      listing_ = true;
      bool first_listed = true;
      ForEachListed(folder_, individuals, lines_per_rin, [&](const ListedIndividual& listed) {
        write_(std::string(first_listed ? "\n" : ",\n") + "      {\"rin\": " +
               std::to_string(listed.rin) + ", \"name\": " + JsonString(listed.name) +
               ", \"birth\": " + JsonString(listed.birth) +
               ", \"lines\": " + std::to_string(listed.lines) + "}");
        first_listed = false;
      });
      listing_ = false;
      write_(first_listed ? "]" : "\n    ]");
    }
    write_("}");
  }
  void End(const WalkTotals& totals) override { Close(totals, EndingName(totals.ending), {}); }
  // An error or a signal while a generation's individuals were read leaves
  // its list and object open: they are closed first, so the object stays
  // whole.
  void Failed(const WalkTotals& so_far, const std::string& error) override {
    if (listing_) write_("\n    ]}");
    Close(so_far, EndingName(so_far.ending), ",\n  \"error\": " + JsonString(error));
  }
  void Interrupted(const WalkTotals& so_far, const std::string& signal) override {
    if (listing_) write_("\n    ]}");
    Close(so_far, signal, {});
  }

 private:
  void Close(const WalkTotals& totals, std::string_view ended, const std::string& error) {
    write_(std::string(first_ ? "]" : "\n  ]") + ",\n  \"totals\": {\"lines\": " +
           std::to_string(totals.lines) + ", \"different\": " + std::to_string(totals.different) +
           ", \"last_generation\": " + std::to_string(totals.last_generation) +
           ", \"ecg\": " + totals.ecg +
           ", \"complete_generations\": " + std::to_string(totals.complete_generations) +
           ", \"pci4\": " + totals.pci4 + ", \"collapse\": " + totals.collapse +
           ", \"brick_walls\": " + std::to_string(totals.brick_walls) + "},\n  \"ended\": \"" +
           std::string(ended) + "\"" + error + "\n}\n");
  }

  BatchWrite write_;
  std::string folder_;
  bool list_;
  bool first_ = true;
  bool listing_ = false;
  PossibleAncestors possible_;
};

}  // namespace

const std::string& PossibleAncestors::For(std::int16_t generation) {
  for (; generation_ < generation; ++generation_) {
    int carry = 0;
    for (char& digit : digits_) {
      const int doubled = (digit - '0') * 2 + carry;
      digit = static_cast<char>('0' + doubled % 10);
      carry = doubled / 10;
    }
    if (carry != 0) digits_ += static_cast<char>('0' + carry);
  }
  text_.assign(digits_.rbegin(), digits_.rend());
  return text_;
}

std::string PercentText(std::int16_t generation, std::int32_t lines) {
  return Trimmed(FormatUsing(kPercentTemplate, PercentOfPossible(generation, lines)));
}

std::string BirthText(const IndividualRecord& individual) {
  return Utf8FromCp437(Trimmed(DecodeDate(individual.birth_date)));
}

std::string_view EndingName(WalkEnding ending) {
  switch (ending) {
    case WalkEnding::kComplete:
      return "complete";
    case WalkEnding::kLoop:
      return "loop";
    case WalkEnding::kError:
      break;
  }
  return "error";
}

std::unique_ptr<BatchSink> MakeCsvSink(const BatchWrite& write, std::string_view folder,
                                       bool list) {
  return std::make_unique<CsvSink>(write, folder, list);
}

std::unique_ptr<BatchSink> MakeJsonSink(const BatchWrite& write, const CountSubject& subject,
                                        std::string_view folder, bool list) {
  return std::make_unique<JsonSink>(write, subject, folder, list);
}

}  // namespace tallyroot
