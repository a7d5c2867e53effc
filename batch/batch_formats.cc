/*
 * Writes a count's figures as csv or json while the walk goes on, and supplies the wording that
 * outputs share for percentages, births and endings. A sink writes its heading as soon as it is
 * made, then adds to the output at each Generation call, and one of End, Failed or Interrupted
 * comes last. Rows are built from field tables: ColumnsOf and ValuesOf must be given the same
 * table, so that names and values stay in step. Both sinks keep a reference to the
 * PersonDirectory, which therefore has to outlive them.
 */
#include "batch/batch_formats.h"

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

// Cuts blanks only, not tabs or line ends. Text that is empty or all blanks returns early, because
// there is then no first or last character to measure between. For "  12.50 " the first is at 2
// and the last at 6, so 6 - 2 + 1 = 5 characters are kept.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Inside its generation's object a listed individual needs no generation.
constexpr std::span<const Field<ListedIndividual>> kListedInGeneration =
    std::span(kListedFields).subspan(1);

// The totals object takes both its columns and its values from this table, so an entry added or
// moved here changes both together.
constexpr Field<WalkTotals> kJsonTotals[] = {kTotalLines, kTotalDifferent,      kLastGeneration,
                                             kEcg,        kCompleteGenerations, kPci4,
                                             kCollapse,   kBrickWallsCounted};

// Looks up each individual of a generation in person order, one at a time.
template <typename Visit>
void ForEachListed(PersonDirectory& people, std::int32_t generation,
                   const std::vector<PersonLines>& individuals, const Visit& visit) {
  for (const PersonLines& individual : individuals) {
    // The entry is this loop's own, so its texts can be moved out. The visitor gets a reference to
    // an individual that lasts for one turn and must use it before returning.
    PersonEntry entry = people.Entry(individual.person);
    ListedIndividual listed;
    listed.generation = generation;
    listed.key = people.Key(individual.person);
    listed.name = std::move(entry.name);
    listed.birth = std::move(entry.birth);
    listed.lines = individual.lines;
    visit(listed);
  }
}

class CsvSink final : public BatchSink {
 public:
  // The heading goes out at construction, so a walk that stops before its first generation still
  // leaves a heading row. The columns follow the same choice of table as the rows in Generation;
  // changing one without the other would put values under the wrong headings.
  CsvSink(const BatchWrite& write, PersonDirectory& people, bool list)
      : write_(write),
        people_(people),
        list_(list),
        columns_(WithPersonKey(list ? ColumnsOf(kListedFields) : ColumnsOf(kGenerationFields),
                               people.KeyColumn())) {
    write_(CsvHeading(columns_));
  }

  void Generation(const GenerationFigures& figures,
                  const std::vector<PersonLines>& individuals) override {
    // With the list, the individuals' rows replace the generation's own row, and a generation
    // without individuals writes nothing.
    if (list_) {
      ForEachListed(people_, figures.generation, individuals, [&](const ListedIndividual& listed) {
        write_(CsvLine(columns_, ValuesOf(kListedFields, listed)));
      });
      return;
    }
    const GenerationRow row = {figures, possible_.For(figures.generation)};
    write_(CsvLine(columns_, ValuesOf(kGenerationFields, row)));
  }
  // The rows have no place for totals or an ending, so all three ways to end add nothing and the
  // rows already written stand as they are.
  void End(const WalkTotals& /*totals*/) override {}
  void Failed(const WalkTotals& /*so_far*/, const std::string& /*error*/) override {}
  void Interrupted(const WalkTotals& /*so_far*/, const std::string& /*signal*/) override {}

 private:
  BatchWrite write_;
  PersonDirectory& people_;
  bool list_;
  Columns columns_;
  PossibleAncestors possible_;
};

class JsonSink final : public BatchSink {
 public:
  JsonSink(const BatchWrite& write, const CountSubject& subject, PersonDirectory& people, bool list)
      : write_(write),
        subject_(subject),
        people_(people),
        list_(list),
        listed_columns_(WithPersonKey(ColumnsOf(kListedInGeneration), people.KeyColumn())) {
    // JsonSubject leaves its object open and without a trailing comma, so the comma is added here.
    // The bracket opened here is closed by Close.
    write_(JsonSubject(subject) + ",\n  \"generations\": [");
  }

  void Generation(const GenerationFigures& figures,
                  const std::vector<PersonLines>& individuals) override {
    const GenerationRow row = {figures, possible_.For(figures.generation)};
    // The generation's object stays open after its members so that the ancestors can join it; the
    // brace at the end of this method closes it.
    write_(generations_.Next() + "{" +
           JsonMembers(generation_columns_, ValuesOf(kGenerationFields, row)));
    if (list_) {
      write_(", \"ancestors\": [");
      // Looking up a person or writing a row may throw out of the loop below. The flag then stays
      // set, which is how Failed and Interrupted know that a list is still open.
      listing_ = true;
      JsonItems ancestors(2);
      ForEachListed(people_, figures.generation, individuals, [&](const ListedIndividual& listed) {
        write_(ancestors.Next() + "{" +
               JsonMembers(listed_columns_, ValuesOf(kListedInGeneration, listed)) + "}");
      });
      listing_ = false;
      write_(ancestors.End());
    }
    write_("}");
  }
  // Only a walk that ran to its end can be named "no parents", since only this call passes the
  // subject to EndingName.
  void End(const WalkTotals& totals) override { Close(totals, EndingName(subject_, totals), {}); }
  // An error or a signal while a generation's individuals were read leaves
  // its list and object open: they are closed first, so the object stays
  // whole.
  void Failed(const WalkTotals& so_far, const std::string& error) override {
    // The list's own JsonItems was local to Generation and is gone by now, so its bracket and the
    // generation's brace are written by hand.
    if (listing_) write_("\n    ]}");
    Close(so_far, EndingName(so_far.ending), error);
  }
  void Interrupted(const WalkTotals& so_far, const std::string& signal) override {
    if (listing_) write_("\n    ]}");
    // The signal's name takes the place of the ending, and the empty error leaves the "error"
    // member out.
    Close(so_far, signal, {});
  }

 private:
  // Closes the generations, writes the totals and then the ending, whose text also closes the
  // whole object. Nothing may be written after it, so it runs once.
  void Close(const WalkTotals& totals, std::string_view ended, const std::string& error) {
    write_(generations_.End() + ",\n  \"totals\": {" +
           JsonMembers(totals_columns_, ValuesOf(kJsonTotals, totals)) + "}" +
           JsonEnding(ended, error));
  }

  BatchWrite write_;
  CountSubject subject_;
  PersonDirectory& people_;
  bool list_;
  bool listing_ = false;
  JsonItems generations_{1};
  // Carries its number from one generation to the next, so generations must reach this sink in
  // ascending order.
  PossibleAncestors possible_;
  Columns generation_columns_ = ColumnsOf(kGenerationFields);
  Columns listed_columns_;
  Columns totals_columns_ = ColumnsOf(kJsonTotals);
};

}  // namespace

// Works on decimal digits, so the number never overflows however many generations there are. Going
// from generation 4 to 5, the digit 8 doubles to 16: 6 stays, 1 is carried and appended, and "61"
// is reversed to "16". Asking for the same generation again changes nothing. The reference
// returned is to a member that the next call overwrites.
const std::string& PossibleAncestors::For(std::int32_t generation) {
  for (; generation_ < generation; ++generation_) {
    int carry = 0;
    for (char& digit : digits_) {
      // At most 9 * 2 + 1 = 19, so the carry is 0 or 1 and a doubling adds no more than one digit.
      const int doubled = (digit - '0') * 2 + carry;
      digit = static_cast<char>('0' + doubled % 10);
      carry = doubled / 10;
    }
    if (carry != 0) digits_ += static_cast<char>('0' + carry);
  }
  text_.assign(digits_.rbegin(), digits_.rend());
  return text_;
}

std::string PercentText(std::int32_t generation, const LineCount& lines) {
  return Trimmed(FormatUsing(kPercentTemplate, PercentOfPlaces(generation, lines)));
}

std::string BirthText(const IndividualRecord& individual) {
  return Utf8FromCp437(Trimmed(DecodeDate(individual.birth_date)));
}

std::string SubjectKeyText(const CountSubject& subject) {
  return "(" + std::string(subject.key_column.heading) + " " + subject.key + ")";
}

std::string_view EndingName(WalkEnding ending) {
  // There is no default case, so a compiler can warn when a new ending is added without a name
  // here.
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

std::string_view EndingName(const CountSubject& subject, const WalkTotals& totals) {
  // Tested before the walk's own ending, so it takes precedence over it.
  if (subject.ends_without_parents && totals.no_parents) return "no parents";
  return EndingName(totals.ending);
}

std::string JsonSubject(const CountSubject& subject) {
  // The separator puts each member on a line of its own. The object is left open for JsonEnding to
  // close.
  return "{\n  " + JsonMembers(WithPersonKey(ColumnsOf(kSubjectFields), subject.key_column),
                               ValuesOf(kSubjectFields, subject), ",\n  ");
}

std::string JsonEnding(WalkEnding ending, const std::string& error) {
  return JsonEnding(EndingName(ending), error);
}

std::string JsonEnding(std::string_view ended, const std::string& error) {
  // The ending is put between the quotes as it stands, so it must hold no character that json
  // would need escaped. An error's description may hold any, and goes through JsonString.
  std::string json = ",\n  \"ended\": \"" + std::string(ended) + "\"";
  if (!error.empty()) json += ",\n  \"error\": " + JsonString(error);
  return json + "\n}\n";
}

std::string LoopSentence(std::int32_t last_generation) {
  return "Counting stopped after generation " + std::to_string(last_generation) +
         ": the ancestry loops back on itself.";
}

std::string ErrorSentence(const std::string& error) {
  return "Counting stopped by an error: " + error;
}

std::string SignalSentence(const std::string& signal) {
  return "Counting stopped by " + signal + ".";
}

std::unique_ptr<BatchSink> MakeCsvSink(const BatchWrite& write, PersonDirectory& people,
                                       bool list) {
  return std::make_unique<CsvSink>(write, people, list);
}

std::unique_ptr<BatchSink> MakeJsonSink(const BatchWrite& write, const CountSubject& subject,
                                        PersonDirectory& people, bool list) {
  return std::make_unique<JsonSink>(write, subject, people, list);
}

}  // namespace tallyroot
