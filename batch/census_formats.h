#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "batch/batch_formats.h"
#include "batch/batch_options.h"
#include "batch/row_fields.h"
#include "pedigree/pedigree_figures.h"

namespace tallyroot {

// One individual of the census: who, and the measures of their walk.
struct CensusRow {
  std::string key;    // the person's RIN or cross-reference
  std::string name;   // UTF-8, joined as the report's name line
  std::string birth;  // as BirthText gives it
  WalkTotals totals;  // after an error, of the generations completed
  int error = 0;      // the run-time error that ended the walk, 0 for none
};

// How the row's walk ended: complete, loop, no parents, or error N.
std::string EndedText(const CensusRow& row);

// The census's columns, `key` for the person's, and one individual's values
// in their order, as every form writes them.
Columns CensusColumns(const Column& key);
Values CensusValues(const CensusRow& row);

// The census's rows written in one form.
class CensusSink {
 public:
  virtual ~CensusSink() = default;
  virtual void Row(const CensusRow& row) = 0;
  // After the last row; `errors` rows ended in an error.
  virtual void End(std::int32_t errors) = 0;
  // After the last row a signal (`signal`, SIGINT) left time for: what was
  // counted, ended as after the last row where the form has no place to say
  // so.
  virtual void Interrupted(std::int32_t errors, const std::string& /*signal*/) { End(errors); }
};

// csv: a header row, then one row per individual. json: one object with the
// date, the people in RIN order and the number of rows in error, every key
// in a fixed order, and "ended" naming the signal that stopped it. text: an aligned table, written
// at the end.
std::unique_ptr<CensusSink> MakeCensusSink(BatchFormat format, const BatchWrite& write,
                                           const std::string& date, const Column& key);

}  // namespace tallyroot
