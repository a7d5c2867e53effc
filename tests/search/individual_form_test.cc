/*
 * Draws the search form on a headless console and fills it from records of a built database.
 * DrawIndividualForm has to come first, since it clears the screen and writes the labels;
 * ShowIndividual then writes only into the cells, in the colours it is given. The tests compare
 * whole screens and also probe single cells, because the screen text alone says nothing about
 * colours.
 */
#include "search/individual_form.h"

#include <gtest/gtest.h>

#include "database/readers.h"
#include "search/form_fields.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

using testing::ColoursAt;
using testing::TempFolder;
using testing::TestConsole;
using testing::TrimmedScreen;

constexpr const char* kEmptyForm =
    R"(                              Individual Search
===============================================================================
Surname:                   Given1:                   Sex:
Given2:                    Given3:                   Title:
-------------------------------------------------------------------------------
Birth date:
Place1:                            Place2:
Place3:                            Place4:
-------------------------------------------------------------------------------
Christening date:
Place1:                            Place2:
Place3:                            Place4:
-------------------------------------------------------------------------------
Death date:
Place1:                            Place2:
Place3:                            Place4:
-------------------------------------------------------------------------------
Burial date:
Place1:                            Place2:
Place3:                            Place4:
===============================================================================




)";

TEST(DrawIndividualForm, ClearsAndDrawsRowsOneToTwentyOneInTheCurrentColours) {
  TestConsole t;
  // Text in other colours is left on row 25, below the form, to show that the whole screen is
  // cleared and not just the rows that are drawn.
  SetColor(t.console, 7, 0);
  Locate(t.console, 25, 1);
  PrintText(t.console, kToScreen, "left over", false);
  SetColor(t.console, 7, 1);

  DrawIndividualForm(t.console);

  EXPECT_EQ(TrimmedScreen(t.console), kEmptyForm);
  EXPECT_EQ(CursorRow(t.console), 22);
  EXPECT_EQ(CursorColumn(t.console), 1);
  // The probes take in the corner at 25,80, where no label is ever written, so the background must
  // have been repainted there too.
  for (const auto& [row, column] : {std::pair{1, 1}, {1, 31}, {3, 1}, {21, 79}, {25, 80}}) {
    EXPECT_EQ(ColoursAt(t.console, row, column), "7/1") << row << "," << column;
  }
}

TEST(ShowIndividual, WritesEveryValueIntoItsCell) {
  TempFolder folder;
  folder.Build(R"(
individual 1
  surname Smith
  given John | Henry | Albert
  title Dr
  sex M
  birth 5 MAR 1850 @ Leeds | Yorkshire | England | Europe
  christening ABT 12 JUN 1850 @ Otley | Wharfedale | Riding | North
  death BEF DEC 1900 @ York | Ouse | Minster | Shambles
  burial bytes 6D 61 2A 01 @ Ripon | Harrogate | Knaresborough | Thirsk
)");
  IndividualRecord record;
  ReadIndividual(folder.DatabaseFolder(), 1, record);
  // A copy to compare with afterwards: showing a record must not change it.
  const IndividualRecord shown = record;
  TestConsole t;
  SetColor(t.console, 7, 1);
  DrawIndividualForm(t.console);

  ShowIndividual(t.console, folder.DatabaseFolder(), 15, 2, record);

  // The day and the second year each keep a space in front whatever their length, as in " 5 Mar",
  // " 10 Feb" and "/ 1751". A date without a day has no such gap: "BEF Dec 1900". Months stored in
  // capitals appear as Mar or Jun.
  EXPECT_EQ(TrimmedScreen(t.console),
            R"(                              Individual Search
===============================================================================
Surname: Smith             Given1: John              Sex: M
Given2: Henry              Given3: Albert            Title: Dr
-------------------------------------------------------------------------------
Birth date:  5 Mar 1850
Place1: Leeds                      Place2: Yorkshire
Place3: England                    Place4: Europe
-------------------------------------------------------------------------------
Christening date: ABT  12 Jun 1850
Place1: Otley                      Place2: Wharfedale
Place3: Riding                     Place4: North
-------------------------------------------------------------------------------
Death date: BEF Dec 1900
Place1: York                       Place2: Ouse
Place3: Minster                    Place4: Shambles
-------------------------------------------------------------------------------
Burial date:  10 Feb 1750/ 1751
Place1: Ripon                      Place2: Harrogate
Place3: Knaresborough              Place4: Thirsk
===============================================================================




)");
  EXPECT_EQ(CursorRow(t.console), 21);
  EXPECT_EQ(CursorColumn(t.console), 1);
  // These are the first column of the surname, the sex cell and the last letter of Thirsk. The
  // label at 3,1 has to keep the colours it was drawn in.
  EXPECT_EQ(ColoursAt(t.console, 3, 10), "15/2");
  EXPECT_EQ(ColoursAt(t.console, 3, 59), "15/2");
  EXPECT_EQ(ColoursAt(t.console, 20, 49), "15/2");
  EXPECT_EQ(ColoursAt(t.console, 3, 1), "7/1");
  // The colours passed in stay current afterwards, so a caller that wants others must set them
  // again.
  EXPECT_EQ(t.console.foreground, 15);
  EXPECT_EQ(t.console.background, 2);
  EXPECT_EQ(record, shown);
}

// Node 0 has a text here, so every one of the 21 name and place cells shows
// whether it was read, node 0 included.
TEST(ShowIndividual, ReadsNodeZeroForEveryEmptyNameAndShowsTheSexByteAsItIs) {
  TempFolder folder;
  // The raw line gives node 0 the text NONE, which makes a read of that node visible on the
  // screen.
  folder.Build(R"(
individual 1
  surname Smith
raw NAME2.DAT 2 4E 4F 4E 45 00
)");
  TestConsole t;
  SetColor(t.console, 7, 1);
  DrawIndividualForm(t.console);

  // In an empty record the name and place links are 0, and so is the sex byte.
  ShowIndividual(t.console, folder.DatabaseFolder(), 7, 1, IndividualRecord{});

  int cells = 0;
  for (const FormField& field : kFormFields) {
    if (field.kind != FieldKind::kName && field.kind != FieldKind::kPlace) continue;
    // Columns count from 1 and substr from 0, hence the minus 1. The space after NONE shows that
    // nothing else follows in the cell.
    EXPECT_EQ(RowText(t.console, field.row).substr(field.column - 1, 5), "NONE ")
        << field.row << "," << field.column;
    ++cells;
  }
  // Surname, three given names and title make 5, and four events with four places each make 16.
  // The count also keeps the loop from passing without having checked a cell.
  EXPECT_EQ(cells, 21);
  // The sex byte is written as character 0 and is not turned into a blank.
  EXPECT_EQ(CellAt(t.console, 3, 59).code, 0);
  // An empty date leaves its cell blank: the label's 11 characters and 69 spaces fill the row of
  // 80.
  EXPECT_EQ(RowText(t.console, 6), std::string("Birth date:").append(69, ' '));
  EXPECT_EQ(CursorRow(t.console), 21);
  EXPECT_EQ(CursorColumn(t.console), 1);
}

}  // namespace
}  // namespace tallyroot
