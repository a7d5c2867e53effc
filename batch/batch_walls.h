#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "batch/batch_formats.h"
#include "batch/batch_options.h"
#include "batch/row_fields.h"

namespace tallyroot {

// The ranked brick walls of a count in `format` (text, csv or json), with
// each wall's name and birth read from `folder`, written when the walk
// ends: rank, rin, name, birth, missing, generation, lines, sosa, weight.
// The brick walls' columns, and the rows of `walls` after those in `rows`,
// names and births read from `folder`. Names and births are read as the rows
// are made, so a read that fails leaves the rows before it.
Columns WallColumns();
void AddWallRows(const std::vector<BrickWall>& walls, std::string_view folder,
                 std::vector<Values>& rows);

std::unique_ptr<BatchSink> MakeWallsSink(const BatchWrite& write, const CountSubject& subject,
                                         std::string_view folder, BatchFormat format);

}  // namespace tallyroot
