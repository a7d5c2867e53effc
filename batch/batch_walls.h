#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "batch/batch_formats.h"
#include "batch/batch_options.h"
#include "batch/person_directory.h"
#include "batch/row_fields.h"

namespace tallyroot {

// The ranked brick walls of a count in `format` (text, csv or json), with
// each wall's key, name and birth from `people`, written when the walk
// ends: rank, rin (or id), name, birth, missing, generation, lines, sosa,
// weight. The brick walls' columns with `key` for the person's, and the rows
// of `walls` after those in `rows`. Names and births are looked up as the
// rows are made, so a look-up that fails leaves the rows before it.
Columns WallColumns(const Column& key);
void AddWallRows(const std::vector<BrickWall>& walls, PersonDirectory& people,
                 std::vector<Values>& rows);

std::unique_ptr<BatchSink> MakeWallsSink(const BatchWrite& write, const CountSubject& subject,
                                         PersonDirectory& people, BatchFormat format);

}  // namespace tallyroot
