#include "batch/batch_formats.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "batch/count_fields.h"
#include "batch/row_fields.h"
#include "batch/row_writers.h"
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

// Inside its generation's object a listed individual needs no generation.
constexpr std::span<const Field<ListedIndividual>> kListedInGeneration =
    std::span(kListedFields).subspan(1);

constexpr Field<WalkTotals> kJsonTotals[] = {kTotalLines, kTotalDifferent,      kLastGeneration,
                                             kEcg,        kCompleteGenerations, kPci4,
                                             kCollapse,   kBrickWallsCounted};

// Reads each individual of a generation in RIN order, one record at a time.
template <typename Visit>
void ForEachListed(std::string_view folder, std::int16_t generation, const RinSet& individuals,
                   const std::vector<std::int32_t>& lines_per_rin, const Visit& visit) {
  IndividualRecord record;
  individuals.ForEach([&](std::int16_t rin) {
    ReadIndividual(folder, rin, record);
    ListedIndividual listed;
    listed.generation = generation;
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
      : write_(write),
        folder_(folder),
        list_(list),
        columns_(list ? ColumnsOf(kListedFields) : ColumnsOf(kGenerationFields)) {
    write_(CsvHeading(columns_));
  }

  void Generation(const GenerationFigures& figures, const RinSet& individuals,
                  const std::vector<std::int32_t>& lines_per_rin) override {
    if (list_) {
      ForEachListed(folder_, figures.generation, individuals, lines_per_rin,
                    [&](const ListedIndividual& listed) {
                      write_(CsvLine(columns_, ValuesOf(kListedFields, listed)));
                    });
      return;
    }
    const GenerationRow row = {figures, possible_.For(figures.generation)};
    write_(CsvLine(columns_, ValuesOf(kGenerationFields, row)));
  }
  void End(const WalkTotals& /*totals*/) override {}
  void Failed(const WalkTotals& /*so_far*/, const std::string& /*error*/) override {}
  void Interrupted(const WalkTotals& /*so_far*/, const std::string& /*signal*/) override {}

 private:
  BatchWrite write_;
  std::string folder_;
  bool list_;
  Columns columns_;
  PossibleAncestors possible_;
};

class JsonSink final : public BatchSink {
 public:
  JsonSink(const BatchWrite& write, const CountSubject& subject, std::string_view folder, bool list)
      : write_(write), folder_(folder), list_(list) {
    write_(JsonSubject(subject) + ",\n  \"generations\": [");
  }

  void Generation(const GenerationFigures& figures, const RinSet& individuals,
                  const std::vector<std::int32_t>& lines_per_rin) override {
    const GenerationRow row = {figures, possible_.For(figures.generation)};
    write_(generations_.Next() + "{" +
           JsonMembers(generation_columns_, ValuesOf(kGenerationFields, row)));
    if (list_) {
      write_(", \"ancestors\": [");
      listing_ = true;
      JsonItems ancestors(2);
      ForEachListed(folder_, figures.generation, individuals, lines_per_rin,
                    [&](const ListedIndividual& listed) {
                      write_(ancestors.Next() + "{" +
                             JsonMembers(listed_columns_, ValuesOf(kListedInGeneration, listed)) +
                             "}");
                    });
      listing_ = false;
      write_(ancestors.End());
    }
    write_("}");
  }
  void End(const WalkTotals& totals) override { Close(totals, EndingName(totals.ending), {}); }
  // An error or a signal while a generation's individuals were read leaves
  // its list and object open: they are closed first, so the object stays
  // whole.
  void Failed(const WalkTotals& so_far, const std::string& error) override {
    if (listing_) write_("\n    ]}");
    Close(so_far, EndingName(so_far.ending), error);
  }
  void Interrupted(const WalkTotals& so_far, const std::string& signal) override {
    if (listing_) write_("\n    ]}");
    Close(so_far, signal, {});
  }

 private:
  void Close(const WalkTotals& totals, std::string_view ended, const std::string& error) {
    write_(generations_.End() + ",\n  \"totals\": {" +
           JsonMembers(totals_columns_, ValuesOf(kJsonTotals, totals)) + "}" +
           JsonEnding(ended, error));
  }

  BatchWrite write_;
  std::string folder_;
  bool list_;
  bool listing_ = false;
  JsonItems generations_{1};
  PossibleAncestors possible_;
  Columns generation_columns_ = ColumnsOf(kGenerationFields);
  Columns listed_columns_ = ColumnsOf(kListedInGeneration);
  Columns totals_columns_ = ColumnsOf(kJsonTotals);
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

std::string PercentText(std::int16_t generation, const LineCount& lines) {
  const double percent = std::ldexp(lines.Approximate() * 100.0, -(generation - 1));
  return Trimmed(FormatUsing(kPercentTemplate, percent));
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

std::string JsonSubject(const CountSubject& subject) {
  return "{\n  " +
         JsonMembers(ColumnsOf(kSubjectFields), ValuesOf(kSubjectFields, subject), ",\n  ");
}

std::string JsonEnding(WalkEnding ending, const std::string& error) {
  return JsonEnding(EndingName(ending), error);
}

std::string JsonEnding(std::string_view ended, const std::string& error) {
  std::string json = ",\n  \"ended\": \"" + std::string(ended) + "\"";
  if (!error.empty()) json += ",\n  \"error\": " + JsonString(error);
  return json + "\n}\n";
}

std::string LoopSentence(std::int16_t last_generation) {
  return "Counting stopped after generation " + std::to_string(last_generation) +
         ": the ancestry loops back on itself.";
}

std::string ErrorSentence(const std::string& error) {
  return "Counting stopped by an error: " + error;
}

std::string SignalSentence(const std::string& signal) {
  return "Counting stopped by " + signal + ".";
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
