#pragma once

#include <memory>
#include <string_view>

#include "batch/batch_formats.h"
#include "batch/batch_options.h"

namespace tallyroot {

// The ranked brick walls of a count in `format` (text, csv or json), with
// each wall's name and birth read from `folder`, written when the walk
// ends: rank, rin, name, birth, missing, generation, lines, sosa, weight.
std::unique_ptr<BatchSink> MakeWallsSink(const BatchWrite& write, const CountSubject& subject,
                                         std::string_view folder, BatchFormat format);

}  // namespace tallyroot
