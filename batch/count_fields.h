/*
 * Says once how each figure of a count is named and turned into text, so that the forms sharing a
 * field agree on both. Each field pairs a column (key, heading, kind of value) with a function
 * that captures nothing and gives the value as text from one record. The walk's measures stand
 * alone for each form to put in its own order, whereas the rows of a generation, of a listed
 * individual and of the person counted are whole tables, whose order is the order of the output.
 */
#pragma once

#include <cstdint>
#include <string>

#include "batch/batch_formats.h"
#include "batch/row_fields.h"
#include "pedigree/pedigree_figures.h"

namespace tallyroot {

// The fields of a single count, each named once. The measures of a walk
// are fields of their own, as the forms that show them choose their order.
inline constexpr Field<WalkTotals> kTotalLines = {
    {"lines", "Lines", ValueKind::kNumber},
    [](const WalkTotals& totals) { return totals.lines.Decimal(); }};
// A plain integer, so std::to_string will do, where the lines are a LineCount and need its
// Decimal().
inline constexpr Field<WalkTotals> kTotalDifferent = {
    {"different", "Different", ValueKind::kNumber},
    [](const WalkTotals& totals) { return std::to_string(totals.different); }};
inline constexpr Field<WalkTotals> kLastGeneration = {
    {"last_generation", "Last", ValueKind::kNumber},
    [](const WalkTotals& totals) { return std::to_string(totals.last_generation); }};
// Already text in the totals, like pci4 and collapse below; its digits are settled where the
// totals are filled, not here.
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

// One individual of a generation as --list shows it, in UTF-8.
struct ListedIndividual {
  // Repeated in each person's row, so that a row can be read without those around it.
  std::int32_t generation = 0;
  // Text, not a number: like the key of a census row, it has to have room for a cross-reference as
  // well as a RIN.
  std::string key;
  std::string name;
  std::string birth;
  // The lines to one person can double with each generation back, and 2 to the power 64 no longer
  // fits a 64-bit integer.
  LineCount lines;
};

// A generation's figures with its possible ancestors in decimal.
struct GenerationRow {
  GenerationFigures figures;
  // Whoever fills the row must give the figure for figures.generation; nothing here works it out
  // or checks it, and the "line_ended" value is made from it too.
  std::string possible;
};

// A generation's row of csv and json.
inline constexpr Field<GenerationRow> kGenerationFields[] = {
    {NumberKey("generation"),
     [](const GenerationRow& row) { return std::to_string(row.figures.generation); }},
    {NumberKey("lines"), [](const GenerationRow& row) { return row.figures.lines.Decimal(); }},
    {NumberKey("possible"), [](const GenerationRow& row) { return row.possible; }},
    {NumberKey("percent"),
     [](const GenerationRow& row) {
       // Worked out from the generation and its lines, not from `possible`, so the two columns do
       // not depend on each other.
       return PercentText(row.figures.generation, row.figures.lines);
     }},
    {NumberKey("different"),
     [](const GenerationRow& row) { return std::to_string(row.figures.different); }},
    {NumberKey("repeats"), [](const GenerationRow& row) { return row.figures.repeats.Decimal(); }},
    {NumberKey("missing_parents"),
     [](const GenerationRow& row) { return row.figures.missing_parents.Decimal(); }},
    {NumberKey("new"),
     [](const GenerationRow& row) { return std::to_string(row.figures.new_individuals); }},
    {NumberKey("line_ended"),
     [](const GenerationRow& row) { return LineEndedText(row.figures, row.possible); }},
    {NumberKey("father_side"),
     [](const GenerationRow& row) { return row.figures.father_side.Decimal(); }},
    {NumberKey("mother_side"),
     [](const GenerationRow& row) { return row.figures.mother_side.Decimal(); }},
};

// An individual's row of --list.
inline constexpr Field<ListedIndividual> kListedFields[] = {
    {NumberKey("generation"),
     [](const ListedIndividual& listed) { return std::to_string(listed.generation); }},
    {kPersonKey, [](const ListedIndividual& listed) { return listed.key; }},
    {kNameColumn, [](const ListedIndividual& listed) { return listed.name; }},
    {kBirthColumn, [](const ListedIndividual& listed) { return listed.birth; }},
    {NumberKey("lines"), [](const ListedIndividual& listed) { return listed.lines.Decimal(); }},
};

// Who was counted, as a count's json object opens with it.
inline constexpr Field<CountSubject> kSubjectFields[] = {
    {kPersonKey, [](const CountSubject& subject) { return subject.key; }},
    {kNameColumn, [](const CountSubject& subject) { return subject.name; }},
    {{"date", "Date", ValueKind::kText}, [](const CountSubject& subject) { return subject.date; }},
};

}  // namespace tallyroot
