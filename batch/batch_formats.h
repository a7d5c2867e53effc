#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "batch/batch_output.h"
#include "batch/person_directory.h"
#include "batch/row_fields.h"
#include "count/ancestor_tally.h"
#include "database/records.h"

namespace tallyroot {

// Who was counted and when, in UTF-8.
struct CountSubject {
  std::int32_t rin = 0;  // the person number the walk starts from
  std::string key;       // the person's key as the outputs write it
  Column key_column = kPersonKey;
  std::string name;  // as the report's name line joins it
  std::string date;  // today, YYYY-MM-DD
  // A walk without parents ends "no parents", as a census row says, rather
  // than "complete", as a Stemhold count has always written it.
  bool ends_without_parents = false;
};

// A tally's figures written in one form as the walk goes.
class BatchSink : public TallySink {
 public:
  // Ends the output of a walk that an error stopped: what was counted, and
  // the error's description.
  virtual void Failed(const WalkTotals& so_far, const std::string& error) = 0;
  // Ends the output of a walk that a signal stopped: what was counted, and
  // the signal's name (SIGINT) where the form has a place for it.
  virtual void Interrupted(const WalkTotals& so_far, const std::string& signal) = 0;
};

// One header row, then a row per generation; with `list`, a row per
// generation and individual instead, with names and birth dates from
// `people`.
std::unique_ptr<BatchSink> MakeCsvSink(const BatchWrite& write, PersonDirectory& people, bool list);

// One object: the subject, the generations (with `list`, each with its
// individuals), the totals and how the count ended.
std::unique_ptr<BatchSink> MakeJsonSink(const BatchWrite& write, const CountSubject& subject,
                                        PersonDirectory& people, bool list);

// A bar chart of the generations against their possible ancestors, written
// when the walk ends.
std::unique_ptr<BatchSink> MakeSvgSink(const BatchWrite& write, const CountSubject& subject);

// The exact decimal digits of 2^(generation - 1), for generations asked in
// ascending order: each is doubled from the one before.
class PossibleAncestors {
 public:
  const std::string& For(std::int32_t generation);

 private:
  std::int32_t generation_ = 1;
  std::string digits_ = "1";  // least significant first
  std::string text_ = "1";
};

// The report's percentage for a generation, without its leading blanks.
std::string PercentText(std::int32_t generation, const LineCount& lines);

// The birth date as the individual form shows it, without blanks around it,
// in UTF-8.
std::string BirthText(const IndividualRecord& individual);

// "(RIN 12)" or "(ID @I12@)": who the subject is, after its name in a title.
std::string SubjectKeyText(const CountSubject& subject);

// How a count ended, as json and the tables name it: complete, loop, error.
std::string_view EndingName(WalkEnding ending);
// How the count of `subject` ended: its walk's ending, or "no parents" where
// the subject's count says so.
std::string_view EndingName(const CountSubject& subject, const WalkTotals& totals);

// The opening of a count's json object: the subject's members, without the
// comma that follows them.
std::string JsonSubject(const CountSubject& subject);

// The close of a count's json object: how it ended and, unless `error` is
// empty, the error's description.
std::string JsonEnding(WalkEnding ending, const std::string& error);
// The same with "ended" given as a text: the name of the signal that
// stopped the count (SIGINT).
std::string JsonEnding(std::string_view ended, const std::string& error);

// What a chart or a table says under its figures when the ancestry loops
// back on itself after `last_generation`, when an error stopped it, and
// when a signal did.
std::string LoopSentence(std::int32_t last_generation);
std::string ErrorSentence(const std::string& error);
// And when a signal (SIGINT) stopped it.
std::string SignalSentence(const std::string& signal);

}  // namespace tallyroot
