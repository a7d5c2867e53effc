#pragma once

#include <string>

#include "batch/row_fields.h"
#include "pedigree/pedigree_figures.h"

namespace tallyroot {

// The measures of a walk, each named once; the forms that show them choose
// their order.
inline constexpr Field<WalkTotals> kTotalLines = {
    {"lines", "Lines", ValueKind::kNumber},
    [](const WalkTotals& totals) { return std::to_string(totals.lines); }};
inline constexpr Field<WalkTotals> kTotalDifferent = {
    {"different", "Different", ValueKind::kNumber},
    [](const WalkTotals& totals) { return std::to_string(totals.different); }};
inline constexpr Field<WalkTotals> kLastGeneration = {
    {"last_generation", "Last", ValueKind::kNumber},
    [](const WalkTotals& totals) { return std::to_string(totals.last_generation); }};
inline constexpr Field<WalkTotals> kEcg = {{"ecg", "ECG", ValueKind::kNumber},
                                           [](const WalkTotals& totals) { return totals.ecg; }};
inline constexpr Field<WalkTotals> kCompleteGenerations = {
    {"complete_generations", "Complete", ValueKind::kNumber},
    [](const WalkTotals& totals) { return std::to_string(totals.complete_generations); }};
inline constexpr Field<WalkTotals> kPci4 = {{"pci4", "PCI4", ValueKind::kNumber},
                                            [](const WalkTotals& totals) { return totals.pci4; }};
inline constexpr Field<WalkTotals> kCollapse = {
    {"collapse", "Collapse", ValueKind::kNumber},
    [](const WalkTotals& totals) { return totals.collapse; }};
inline constexpr Field<WalkTotals> kBrickWallsCounted = {
    {"brick_walls", "Walls", ValueKind::kNumber},
    [](const WalkTotals& totals) { return std::to_string(totals.brick_walls); }};

}  // namespace tallyroot
