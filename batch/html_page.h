#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "batch/batch_formats.h"
#include "batch/census_formats.h"

namespace tallyroot {

// One self-contained page, UTF-8, its style and script within it: nothing
// is fetched, so it works opened from disk.

// For one count: the name and measures, the fan of generations 1 to
// `generations`, the generations' table and the brick walls', written when
// the walk ends. The tally must rank its walls.
std::unique_ptr<BatchSink> MakeHtmlSink(const BatchWrite& write, const CountSubject& subject,
                                        PersonDirectory& people, std::int16_t generations);

// For the census: a table of everyone, written row by row, with a filter box
// and columns sorted by a click.
std::unique_ptr<CensusSink> MakeHtmlCensusSink(const BatchWrite& write, const std::string& date,
                                               const Column& key);

}  // namespace tallyroot
