#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "batch/batch_formats.h"
#include "batch/fan_places.h"
#include "batch/person_directory.h"
#include "pedigree/pedigree_figures.h"

namespace tallyroot {

using FanPersonOf = std::function<PersonEntry(std::int32_t rin)>;

// Everything the fan's caption says, beside its places.
struct FanCaption {
  CountSubject subject;
  WalkTotals totals;
  std::vector<BrickWall> walls;    // ranked: their weights shade the missing places
  std::vector<std::string> notes;  // how the count was stopped, if it was
};

// The fan as a whole svg document, or with `embedded` as an element for a
// page. Each place is one <g class="wedge KIND ..."> with data-sosa and
// data-generation (the person's key as data-rin, or data-id for a GEDCOM
// file, data-first for a repeat, data-wall, the key of the individual whose
// parent is missing, and data-weight for a missing parent), a path and a
// <title>.
std::string FanSvg(const FanPlaces& fan, const FanPersonOf& person, const FanCaption& caption,
                   bool embedded);

}  // namespace tallyroot
