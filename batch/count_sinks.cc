/*
 * Picks the sink that writes a single count's tally, and holds the small decisions around that
 * choice. MakeTallySink and TallyRanksWalls go together: the fan, the html page and the walls'
 * table are the outputs for which the tally ranks its walls, so a change to one function must be
 * matched in the other.
 */
#include "batch/count_sinks.h"

#include <cstdio>

#include "batch/batch_walls.h"
#include "batch/fan_sink.h"
#include "batch/html_page.h"
#include "count/report_lines.h"

namespace tallyroot {

std::unique_ptr<BatchSink> MakeTallySink(const BatchCountOptions& options,
                                         const CountSubject& subject, PersonDirectory& people,
                                         const BatchWrite& write) {
  switch (options.format) {
    case BatchFormat::kSvg:
      if (options.chart == BatchChart::kFan) {
        return MakeFanSink(write, subject, people, options.generations);
      }
      return MakeSvgSink(write, subject);
    case BatchFormat::kHtml:
      return MakeHtmlSink(write, subject, people, options.generations);
    case BatchFormat::kCsv:
      if (!options.rank_walls) return MakeCsvSink(write, people, options.list);
      // Leaves the switch for the walls' sink below, which takes the format along.
      break;
    case BatchFormat::kJson:
      if (!options.rank_walls) return MakeJsonSink(write, subject, people, options.list);
      break;
    case BatchFormat::kText:
      break;
  }
  return MakeWallsSink(write, subject, people, options.format);
}

bool TallyRanksWalls(const BatchCountOptions& options) {
  return options.rank_walls || options.format == BatchFormat::kHtml ||
         options.chart == BatchChart::kFan;
}

std::string IsoDate(const CalendarDate& date) {
  // Ten characters and the closing zero, which sizeof counts; 7 March 2024 gives 2024-03-07.
  char text[sizeof "YYYY-MM-DD"];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

void SayLoopWhereTheFormCannot(const BatchCountOptions& options, WalkEnding ending,
                               ProgressLine& progress, std::ostream& err) {
  // Tested before the progress line is touched, so it stays when there is nothing to say.
  if (ending != WalkEnding::kLoop || options.format != BatchFormat::kCsv) return;
  progress.Clear();
  err << "tallyroot: " << kLoopMessage << '\n';
}

}  // namespace tallyroot
