#include "count/walk_ancestors.h"

#include <limits>

#include "count/generation_list.h"
#include "count/list_folder.h"
#include "count/report_consumers.h"
#include "database/readers.h"
#include "pedigree/ancestry_loop.h"
#include "pedigree/parents.h"
#include "platform/error_numbers.h"
#include "platform/files/record_folder.h"
#include "platform/run_time_error.h"

namespace tallyroot {
namespace {

// List 1 holds the parents.
constexpr std::int16_t kFirstListGeneration = 2;

// Adds to a 32-bit counter, raising an overflow instead of a wrong count.
void Add(std::int32_t& counter, std::int32_t amount) {
  if (counter > std::numeric_limits<std::int32_t>::max() - amount) RaiseError(kOverflow);
  counter += amount;
}

// Writes the valid parents of one line to the list of `generation`; gives
// how many it wrote.
std::int32_t ListParents(WalkConsumer& consumer, FileChannel& list, std::int16_t generation,
                         const ListedParents& parents) {
  consumer.ParentsListed(generation, parents);
  std::int32_t written = 0;
  for (const std::int16_t parent : parents) {
    if (parent == 0) continue;
    WriteListEntry(list, parent);
    ++written;
  }
  return written;
}

// Builds list `number` from the individuals of list number - 1; gives its
// count. Only one RIN and one record of each kind are held at a time.
std::int32_t BuildList(WalkConsumer& consumer, std::string_view folder, const ListFolder& lists,
                       std::int16_t number, std::int32_t highest_rin, IndividualRecord& individual,
                       MarriageRecord& marriage) {
  // List `number` holds generation number + 1.
  const auto generation = static_cast<std::int16_t>(number + 1);
  TextFileReader previous(ListName(lists, number - 1));
  FileChannel next(ListName(lists, number));
  std::int32_t count = 0;
  std::int32_t rin = 0;
  while (ReadListEntry(previous, rin)) {
    const ListedParents parents = ReadParents(folder, rin, highest_rin, individual, marriage);
    consumer.ParentsRead(rin, parents);
    Add(count, ListParents(consumer, next, generation, parents));
  }
  next.file.Close();
  return count;
}

}  // namespace

// In a damaged database where someone is his own ancestor no generation is
// ever empty. Such a loop either makes a generation outgrow the RINs a list
// can name (at most 32767, or HighestRin when lower), or carries the walk
// past generation 60; at the first of these the exact loop check runs, once.
// Before it, no list holds more than twice 32767 entries and there are at
// most 60 lists, so time and disk stay bounded. A sound database passes the
// check and is counted to its end as before.
void WalkAncestors(WalkConsumer& consumer, std::string_view folder, std::int32_t rin,
                   std::int32_t highest_rin, std::int16_t parents_marriage,
                   IndividualRecord& individual, MarriageRecord& marriage) {
  const RecordFolderScope reads(folder);
  ReadMarriage(folder, parents_marriage, marriage);
  const ListedParents parents = ValidParents(marriage, highest_rin);
  if (parents[0] == 0 && parents[1] == 0) {
    consumer.NoParents(rin);
    return;
  }
  ListFolder lists(folder);
  std::int32_t count = 0;
  {
    FileChannel first(ListName(lists, 1));
    count = ListParents(consumer, first, kFirstListGeneration, parents);
    first.file.Close();
  }
  std::int32_t total = count;
  std::int16_t last = kFirstListGeneration;
  consumer.GenerationComplete(last, count);

  bool loop_checked = false;
  for (;;) {
    if (last == std::numeric_limits<std::int16_t>::max()) RaiseError(kOverflow);
    // List `last` holds generation last + 1.
    count = BuildList(consumer, folder, lists, last, highest_rin, individual, marriage);
    if (count == 0) break;
    const auto generation = static_cast<std::int16_t>(last + 1);
    if (!loop_checked && CallsForLoopCheck(generation, count, highest_rin)) {
      loop_checked = true;
      if (AncestryLoops(folder, highest_rin, parents_marriage, individual, marriage)) {
        consumer.WalkLooped(last, total);
        DeleteLists(lists);
        return;
      }
    }
    Add(total, count);
    last = generation;
    consumer.GenerationComplete(generation, count);
  }
  consumer.WalkComplete(last, total);
  DeleteLists(lists);
}

void WalkAncestors(Console& console, Report& report, std::string_view folder, std::int32_t rin,
                   std::int32_t highest_rin, std::int16_t parents_marriage,
                   IndividualRecord& individual, MarriageRecord& marriage) {
  ScreenReport consumer(console, report);
  WalkAncestors(consumer, folder, rin, highest_rin, parents_marriage, individual, marriage);
}

}  // namespace tallyroot
