#include "count/report.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "database/readers.h"
#include "platform/printer/printer.h"
#include "platform/run_time_error.h"
#include "tests/support/families.h"
#include "tests/support/main_flow_window.h"
#include "tests/support/raised_error.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

using testing::Chain;
using testing::ColoursAt;
using testing::kMainFlowFooter;
using testing::kSmithFamily;
using testing::MainFlowWindow;
using testing::RaisedError;
using testing::ReadBytes;
using testing::TempFolder;
using testing::TestConsole;
using testing::TrimmedScreen;
using testing::WriteBytes;

// The report of kSmithFamily on 7 March 1995, as it is filed and printed.
const std::string kSmithReport =
    std::string(28, ' ') + "Smith, John Henry RIN: 1\r\n" + std::string(34, ' ') +
    "07 March 1995\r\n"
    "   Generation #  2 has      2 for 100.000000 percent out of             2\r\n"
    "   Generation #  3 has      4 for 100.000000 percent out of             4\r\n"
    "   Generation #  4 has      1 for  12.500000 percent out of             8\r\n"
    "\r\n" +
    std::string(19, ' ') + "Generation # 4 is the last generation.\r\n" + std::string(19, ' ') +
    "The total number of ancestors is 7 \r\n" + std::string(19, ' ') +
    "There are no entries in generation # 5 \r\n";

// One report of the starting individual RIN 1 of the database in `folder`,
// with the keys typed; the backdrop is left out so that what the menu drew
// stays visible.
struct ReportRun {
  ReportRun(const TempFolder& database, std::string_view keys) : folder(database), test(keys) {}
  void Run() { Run(test.console); }
  void Run(Console& console) {
    IndividualRecord individual;
    MarriageRecord marriage;
    const std::string database = folder.DatabaseFolder();
    ReadIndividual(database, 1, individual);
    ProduceReport(console, ReportMenu{window, kMainFlowFooter, [this] { ++backdrops; }}, database,
                  1, ReadHighestRin(database), individual, marriage);
  }

  const TempFolder& folder;
  TestConsole test;
  // The main flow's menu record as the starting-individual menu leaves it.
  WindowSpec window = MainFlowWindow(10, 24, 3);
  int backdrops = 0;
};

// The names in the folder, sorted.
std::string FolderNames(const TempFolder& folder) {
  std::map<std::string, int> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    names[entry.path().filename().string()];
  }
  std::string text;
  for (const auto& [name, unused] : names) text += name + " ";
  return text;
}

TEST(ProduceReport, FileAndScreenWithTheDefaultName) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  ReportRun run(folder, "3{Enter}x");
  run.Run();
  EXPECT_EQ(ReadBytes(folder.File("PRINT.DAT")), kSmithReport);
  EXPECT_EQ(FolderNames(folder), "INDIV2.DAT MARR2.DAT NAME2.DAT PRINT.DAT ");
  EXPECT_EQ(run.backdrops, 1);
  EXPECT_FALSE(run.test.terminal.KeysLeft());
  EXPECT_EQ(TrimmedScreen(run.test.console),
            std::string(27, ' ') + "Smith, John Henry RIN: 1\n" + std::string(33, ' ') +
                "07 March 1995\n"
                "   Generation #  2 has      2 for 100.000000 percent out of             2\n"
                "   Generation #  3 has      4 for 100.000000 percent out of             4\n"
                "   Generation #  4 has      1 for  12.500000 percent out of             8\n"
                "\n" +
                std::string(19, ' ') + "Generation # 4 is the last generation.\n" +
                std::string(19, ' ') + "The total number of ancestors is 7\n" +
                std::string(19, ' ') +
                "There are no entries in generation # 5\n"
                "\n"
                "Hit <Enter>\n" +
                std::string(14, '\n'));
  EXPECT_EQ(ColoursAt(run.test.console, 1, 28), "14/4");
  EXPECT_EQ(ColoursAt(run.test.console, 2, 34), "14/4");
  EXPECT_EQ(ColoursAt(run.test.console, 1, 1), "7/1");
  EXPECT_EQ(ColoursAt(run.test.console, 3, 4), "7/1");
  EXPECT_EQ(ColoursAt(run.test.console, 25, 80), "7/1");
}

TEST(ProduceReport, PrinterAndScreenPrintsWhatTheFileHoldsAsOneDocument) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  ReportRun run(folder, "2x");
  run.Run();
  EXPECT_EQ(run.test.printer.bytes, kSmithReport);
  EXPECT_EQ(run.test.printer.documents, 1);
  EXPECT_EQ(FolderNames(folder), "INDIV2.DAT MARR2.DAT NAME2.DAT ");
}

// A printer that fails at chosen calls of Write (counted from 1, failed
// calls included) with chosen error numbers.
class FailingPrinter : public Printer {
 public:
  explicit FailingPrinter(std::map<int, int> failures) : failures_(std::move(failures)) {}
  void Write(std::string_view data) override {
    const auto failure = failures_.find(++calls_);
    if (failure != failures_.end()) RaiseError(failure->second);
    bytes += data;
  }
  void EndDocument() override { ++documents; }

  std::string bytes;
  int documents = 0;

 private:
  std::map<int, int> failures_;
  int calls_ = 0;
};

TEST(ProduceReport, APrinterFailureIsRecoveredWithoutLosingOrDoublingALine) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  // Off at the first header line; out of paper within the second
  // generation line (two header lines, then nine outputs per line).
  FailingPrinter printer({{1, 24}, {16, 27}});
  ReportRun run(folder, "2x");
  Console console(run.test.terminal, printer, [] { return CalendarDate{1995, 3, 7}; });
  std::vector<int> recovered;
  console.error_recovery = [&](const RunTimeError& error) { recovered.push_back(error.number); };
  run.Run(console);
  EXPECT_EQ(recovered, (std::vector<int>{24, 27}));
  EXPECT_EQ(printer.bytes, kSmithReport);
  EXPECT_EQ(printer.documents, 1);
}

TEST(ProduceReport, ScreenOnlyWritesNothingElse) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  ReportRun run(folder, "1x");
  run.Run();
  EXPECT_EQ(RowText(run.test.console, 5).substr(0, 24), "   Generation #  4 has  ");
  EXPECT_EQ(run.test.printer.bytes, "");
  EXPECT_EQ(run.test.printer.documents, 0);
  EXPECT_EQ(FolderNames(folder), "INDIV2.DAT MARR2.DAT NAME2.DAT ");
}

TEST(ProduceReport, CancelInTheDestinationMenuWritesNothing) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  ReportRun run(folder, "4");
  run.Run();
  EXPECT_EQ(run.window.left_column, 20);
  EXPECT_EQ(run.window.top_row, 10);
  EXPECT_EQ(run.window.selection, 4);
  EXPECT_EQ(run.backdrops, 1);
  // The window as the menu left it: rows 10 to 16, columns 20 to 59.
  EXPECT_EQ(RowText(run.test.console, 10).substr(21, 36), " What is the location of the output?");
  EXPECT_EQ(RowText(run.test.console, 11).substr(21, 35), "1.  Screen only                    ");
  EXPECT_EQ(RowText(run.test.console, 15).substr(21, 35), "0.  Return to System               ");
  EXPECT_EQ(RowText(run.test.console, 16).substr(22, 34), kMainFlowFooter);
  EXPECT_EQ(RowText(run.test.console, 16)[58], '\xBC');
  // Nothing written, nothing created.
  EXPECT_EQ(run.test.printer.bytes, "");
  EXPECT_EQ(FolderNames(folder), "INDIV2.DAT MARR2.DAT NAME2.DAT ");
}

TEST(ProduceReport, ReturnToSystemAndEscEndTheProgram) {
  for (const char* keys : {"0", "{Esc}"}) {
    TempFolder folder;
    folder.Build(kSmithFamily);
    ReportRun run(folder, keys);
    EXPECT_THROW(run.Run(), ProgramEnd) << keys;
    EXPECT_EQ(FolderNames(folder), "INDIV2.DAT MARR2.DAT NAME2.DAT ") << keys;
  }
}

TEST(ProduceReport, AnExistingReportFileIsReplaced) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  WriteBytes(folder.File("PRINT.DAT"), std::string(5000, 'x'));
  ReportRun run(folder, "3{Enter}x");
  run.Run();
  EXPECT_EQ(ReadBytes(folder.File("PRINT.DAT")), kSmithReport);
}

TEST(ProduceReport, ATypedNameIsTakenFromTheWorkingFolder) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  TempFolder working;
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(working.path());
  ReportRun run(folder, "3REPORT.TXT{Enter}x");
  run.Run();
  std::filesystem::current_path(previous);
  EXPECT_EQ(ReadBytes(working.File("REPORT.TXT")), kSmithReport);
  EXPECT_EQ(FolderNames(folder), "INDIV2.DAT MARR2.DAT NAME2.DAT ");
}

TEST(ProduceReport, AReportFileInAMissingFolderEndsWithError76) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  ReportRun run(folder, "3" + folder.File("missing") + "/R.TXT{Enter}x");
  EXPECT_EQ(RaisedError([&] { run.Run(); }), 76);
  // The prompt line was wiped before the file was created.
  EXPECT_EQ(RowText(run.test.console, 18), std::string(80, ' '));
  EXPECT_EQ(ColoursAt(run.test.console, 18, 15), "7/0");
}

// A report named like a database file, however spelt, would replace it: it
// is refused with error 70 and the database keeps every byte.
TEST(ProduceReport, ADatabaseFileIsNeverTakenForTheReport) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  for (const char* name : {"INDIV2.DAT", "marr2.dat", "Name2.Dat"}) {
    SCOPED_TRACE(name);
    const std::string before = ReadBytes(folder.File("INDIV2.DAT")) +
                               ReadBytes(folder.File("MARR2.DAT")) +
                               ReadBytes(folder.File("NAME2.DAT"));
    ReportRun run(folder, "3" + folder.DatabaseFolder() + name + "{Enter}x");
    EXPECT_EQ(RaisedError([&] { run.Run(); }), 70);
    EXPECT_EQ(ReadBytes(folder.File("INDIV2.DAT")) + ReadBytes(folder.File("MARR2.DAT")) +
                  ReadBytes(folder.File("NAME2.DAT")),
              before);
  }
}

// The database-file guard looks at the file the report opened, so a link
// or a hard link from another folder is found out as surely as a spelling.
TEST(ProduceReport, ADatabaseFileReachedByALinkIsRefusedAsOpened) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  TempFolder elsewhere;
  std::filesystem::create_symlink(folder.File("INDIV2.DAT"), elsewhere.File("link.txt"));
  std::filesystem::create_hard_link(folder.File("MARR2.DAT"), elsewhere.File("hard.txt"));
  for (const char* name : {"link.txt", "hard.txt"}) {
    ReportRun run(folder, "3" + elsewhere.File(name) + "{Enter}x");
    EXPECT_EQ(RaisedError([&] { run.Run(); }), 70) << name;
  }
}

// A report named like a list in the database folder would be overwritten
// by the walk and deleted with its lists: it is refused with 70, by any
// spelling of the folder, and nothing is created. The same name elsewhere
// is an ordinary report.
TEST(ProduceReport, AReportNamedLikeAListIsRefused) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  TempFolder elsewhere;
  std::filesystem::create_directory_symlink(folder.path(), elsewhere.File("db"));
  for (const std::string& name :
       {folder.DatabaseFolder() + "TR01.LST", folder.DatabaseFolder() + "tr05.lst",
        folder.DatabaseFolder() + "TR0.LST", elsewhere.File("db") + "/Tr02.Lst"}) {
    ReportRun run(folder, "3" + name + "{Enter}x");
    EXPECT_EQ(RaisedError([&] { run.Run(); }), 70) << name;
    EXPECT_EQ(FolderNames(folder), "INDIV2.DAT MARR2.DAT NAME2.DAT ") << name;
  }
  ReportRun run(folder, "3" + elsewhere.File("TR01.LST") + "{Enter}x");
  run.Run();
  EXPECT_EQ(ReadBytes(elsewhere.File("TR01.LST")), kSmithReport);
}

// A link is followed to the name it ends at before anything is created
// through it: one that ends at a list, however reached, or at a database
// file missing from the folder is refused with 70 and creates nothing. A
// hard link to a list left over is found out as opened.
TEST(ProduceReport, ALinkToAListOrToAMissingDatabaseFileIsRefused) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  folder.Remove("NAME2.DAT");
  TempFolder elsewhere;
  std::filesystem::create_symlink(folder.File("TR01.LST"), elsewhere.File("list.txt"));
  std::filesystem::create_symlink(elsewhere.File("list.txt"), elsewhere.File("chain.txt"));
  std::filesystem::create_directory_symlink(folder.path(), elsewhere.File("db"));
  std::filesystem::create_symlink("db/tr04.lst", elsewhere.File("relative.txt"));
  std::filesystem::create_symlink(folder.File("NAME2.DAT"), elsewhere.File("names.txt"));
  for (const char* name : {"list.txt", "chain.txt", "relative.txt", "names.txt"}) {
    ReportRun run(folder, "3" + elsewhere.File(name) + "{Enter}x");
    EXPECT_EQ(RaisedError([&] { run.Run(); }), 70) << name;
    EXPECT_EQ(FolderNames(folder), "INDIV2.DAT MARR2.DAT ") << name;
  }

  WriteBytes(folder.File("TR07.LST"), " 5 \r\n");
  std::filesystem::create_hard_link(folder.File("TR07.LST"), elsewhere.File("hard.txt"));
  ReportRun run(folder, "3" + elsewhere.File("hard.txt") + "{Enter}x");
  EXPECT_EQ(RaisedError([&] { run.Run(); }), 70);
  EXPECT_EQ(ReadBytes(folder.File("TR07.LST")), " 5 \r\n");
}

// A printer that writes into a file (--printer FILE) is held to the same
// rule: it never prints into a database file or a list of the folder
// counted, by whatever name or link it reaches them, and nothing is created
// there. Any other file takes the printed report, under the name as its bytes.
TEST(ProduceReport, APrinterFileIsNeverADatabaseFileOrAList) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  TempFolder elsewhere;
  std::filesystem::create_symlink(folder.File("TR01.LST"), elsewhere.File("list.prn"));
  std::filesystem::create_symlink(folder.File("MARR2.DAT"), elsewhere.File("marriages.prn"));
  std::filesystem::create_hard_link(folder.File("NAME2.DAT"), elsewhere.File("names.prn"));
  const std::string marriages = ReadBytes(folder.File("MARR2.DAT"));
  const std::string names = ReadBytes(folder.File("NAME2.DAT"));
  for (const std::string& target : {folder.File("MARR2.DAT"), elsewhere.File("list.prn"),
                                    elsewhere.File("marriages.prn"), elsewhere.File("names.prn")}) {
    const std::unique_ptr<Printer> printer = MakeDevicePrinter(target);
    ReportRun run(folder, "2x");
    Console console(run.test.terminal, *printer, [] { return CalendarDate{1995, 3, 7}; });
    EXPECT_EQ(RaisedError([&] { run.Run(console); }), 70) << target;
    EXPECT_EQ(FolderNames(folder), "INDIV2.DAT MARR2.DAT NAME2.DAT ") << target;
    EXPECT_EQ(ReadBytes(folder.File("MARR2.DAT")), marriages) << target;
    EXPECT_EQ(ReadBytes(folder.File("NAME2.DAT")), names) << target;
  }

  const std::unique_ptr<Printer> printer =
      MakeDevicePrinter(elsewhere.File("Dr\u00FCcker\\report.prn"));
  ReportRun run(folder, "2x");
  Console console(run.test.terminal, *printer, [] { return CalendarDate{1995, 3, 7}; });
  run.Run(console);
  EXPECT_EQ(ReadBytes(elsewhere.File("Dr\u00FCcker\\report.prn")), kSmithReport);
}

// The default report file is made new: whatever was planted under its name
// is replaced, nothing it points at changes, and nothing waits.
TEST(ProduceReport, WhatStandsUnderTheDefaultNameIsReplacedNotWrittenThrough) {
  const struct {
    const char* name;
    std::function<void(const TempFolder& folder, const TempFolder& outside)> plant;
  } cases[] = {
      {"a link to a file outside",
       [](const TempFolder& folder, const TempFolder& outside) {
         std::filesystem::create_symlink(outside.File("notes.txt"), folder.File("PRINT.DAT"));
       }},
      {"a link to a database file",
       [](const TempFolder& folder, const TempFolder&) {
         std::filesystem::create_symlink("NAME2.DAT", folder.File("PRINT.DAT"));
       }},
      {"a dangling link",
       [](const TempFolder& folder, const TempFolder& outside) {
         std::filesystem::create_symlink(outside.File("created.txt"), folder.File("print.dat"));
       }},
      {"a hard link to a file outside",
       [](const TempFolder& folder, const TempFolder& outside) {
         std::filesystem::create_hard_link(outside.File("notes.txt"), folder.File("PRINT.DAT"));
       }},
      {"a FIFO",
       [](const TempFolder& folder, const TempFolder&) {
         ASSERT_EQ(mkfifo(folder.File("PRINT.DAT").c_str(), 0666), 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.Build(kSmithFamily);
    TempFolder outside;
    WriteBytes(outside.File("notes.txt"), "my notes\n");
    c.plant(folder, outside);
    const std::string report_name =
        std::filesystem::exists(std::filesystem::symlink_status(folder.File("print.dat")))
            ? "print.dat"
            : "PRINT.DAT";
    ReportRun run(folder, "3{Enter}x");
    run.Run();
    EXPECT_TRUE(std::filesystem::is_regular_file(
        std::filesystem::symlink_status(folder.File(report_name))));
    EXPECT_EQ(ReadBytes(folder.File(report_name)), kSmithReport);
    EXPECT_EQ(ReadBytes(outside.File("notes.txt")), "my notes\n");
    EXPECT_FALSE(std::filesystem::exists(outside.File("created.txt")));
  }
}

// What cannot be replaced or opened without waiting ends with its number:
// a folder under the default name (75), a FIFO without a reader typed as the
// report (75, at once rather than never).
TEST(ProduceReport, AReportFileThatCannotBeMadeEndsWithError75) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  std::filesystem::create_directory(folder.File("PRINT.DAT"));
  ReportRun by_default(folder, "3{Enter}x");
  EXPECT_EQ(RaisedError([&] { by_default.Run(); }), 75);
  TempFolder elsewhere;
  ASSERT_EQ(mkfifo(elsewhere.File("pipe").c_str(), 0666), 0);
  ReportRun typed(folder, "3" + elsewhere.File("pipe") + "{Enter}x");
  EXPECT_EQ(RaisedError([&] { typed.Run(); }), 75);
}

// Up to generation 17 the report fits below its header; from generation 18
// on the screen scrolls and the header leaves it first. "Hit <Enter>" ends
// on row 24 either way.
TEST(ProduceReport, ALongReportScrollsTheHeaderAway) {
  const struct {
    int generations;
    std::string first_row;
  } cases[] = {{17, std::string(35, ' ') + ", RIN: 1"},
               {18, std::string(33, ' ') + "07 March 1995"}};
  for (const auto& c : cases) {
    TempFolder folder;
    folder.Build(Chain(c.generations));
    ReportRun run(folder, "1x");
    run.Run();
    const std::string screen = TrimmedScreen(run.test.console);
    EXPECT_EQ(screen.substr(0, screen.find('\n')), c.first_row) << c.generations;
    EXPECT_EQ(RowText(run.test.console, 24).substr(0, 12), "Hit <Enter> ") << c.generations;
  }
}

TEST(ProduceReport, HeaderLinesAreCentredOnScreenAndInTheCopy) {
  TempFolder folder;
  // "Abcdefgh, Ijk RIN: 1" has 20 characters.
  folder.Build(R"(
    individual 1
      surname Abcdefgh
      given Ijk
      parents 1
    marriage 1 0 0)");
  const struct {
    CalendarDate date;
    const char* line;
    int column;
  } cases[] = {{{2024, 5, 1}, "01 May 2024", 35}, {{1999, 9, 30}, "30 September 1999", 32}};
  for (const auto& c : cases) {
    ReportRun run(folder, "3{Enter}x");
    run.test.console.today = [&c] { return c.date; };
    run.Run();
    EXPECT_EQ(RowText(run.test.console, 1).substr(29, 20), "Abcdefgh, Ijk RIN: 1");
    EXPECT_EQ(CellAt(run.test.console, 1, 29).code, ' ');
    EXPECT_EQ(RowText(run.test.console, 2).substr(c.column - 1, std::strlen(c.line)), c.line);
    EXPECT_EQ(ReadBytes(folder.File("PRINT.DAT")),
              std::string(30, ' ') + "Abcdefgh, Ijk RIN: 1\r\n" + std::string(c.column, ' ') +
                  c.line + "\r\nThere are no parents for RIN 1 \r\n");
    EXPECT_EQ(FolderNames(folder), "INDIV2.DAT MARR2.DAT NAME2.DAT PRINT.DAT ");
  }
}

}  // namespace
}  // namespace tallyroot
