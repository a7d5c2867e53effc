#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "platform/clock.h"
#include "platform/files/text_file.h"
#include "platform/printer/printer.h"
#include "platform/run_time_error.h"
#include "platform/terminal/terminal.h"

namespace tallyroot {

// A report file as an output channel: the file and its current column.
struct FileChannel {
  explicit FileChannel(std::string_view dos_path) : file(dos_path) {}
  explicit FileChannel(const NewFileName& name) : file(name) {}
  FileChannel(std::string_view dos_path, const OpenedFileCheck& check) : file(dos_path, check) {}
  TextFileWriter file;
  int column = 0;
};

// Report lines kept in memory as a report file would hold them: no line is
// broken, however long.
struct KeptChannel {
  std::string bytes;
  int column = 0;
};

// Where a print goes: the screen, the printer, a text file, or memory.
struct Output {
  enum Kind { kScreen, kPrinter, kFile, kKept };
  Kind kind = kScreen;
  FileChannel* file = nullptr;
  KeptChannel* kept = nullptr;
};
inline constexpr Output kToScreen{Output::kScreen, nullptr};
inline constexpr Output kToPrinter{Output::kPrinter, nullptr};
inline Output ToFile(FileChannel& channel) { return {Output::kFile, &channel}; }
inline Output ToKept(KeptChannel& channel) { return {Output::kKept, nullptr, &channel}; }

// The 80x25 colour text console: the screen model is the truth, the terminal
// only shows it. Row 1..25, column 1..81 (81: the line is full and the next
// character starts a new line).
struct Console {
  Console(Terminal& terminal, Printer& printer, std::function<CalendarDate()> today = Today);

  Terminal& terminal;
  Printer& printer;
  std::function<CalendarDate()> today;

  ScreenCells cells{};
  int row = 1;
  int column = 1;
  bool cursor_visible = false;
  int cursor_start = 7;
  int cursor_stop = 7;
  int foreground = 7;
  int background = 0;
  int printer_column = 0;
  bool printer_used = false;

  // ErrorRecovery, installed at program start. A printer output that fails
  // hands its error to it; when it returns, the output runs again.
  std::function<void(const RunTimeError&)> error_recovery;
};

// A foreground on a background, as the program keeps its colour pairs
// (normal 7 on 1, message 14 on 4).
struct ColourPair {
  int foreground = 7;
  int background = 0;
};

// The cell at row, column (both from 1).
Cell& CellAt(Console& console, int row, int column);
const Cell& CellAt(const Console& console, int row, int column);
// The characters of one row as a text of 80 bytes.
std::string RowText(const Console& console, int row);

// Shows the screen model on the terminal; changes neither colours nor cursor.
void InitScreen(Console& console);
// The cursor's visibility as Locate takes it.
inline constexpr int kCursorHidden = 0;
inline constexpr int kCursorShown = 1;

// Moves the cursor and, where given, sets its visibility (0 or 1) and its
// shape (scan lines; a start alone sets the stop line to the same). Raises 5
// for a row outside 1..25, a column outside 1..80 or a value out of range.
void Locate(Console& console, int row, int column, std::optional<int> visible = std::nullopt,
            std::optional<int> start_line = std::nullopt,
            std::optional<int> stop_line = std::nullopt);
// Sets the colours for what is written next; without a background it stays.
// Raises 5 for a foreground above 31 or a background above 15.
void SetColor(Console& console, int foreground, std::optional<int> background = std::nullopt);
void SetColor(Console& console, ColourPair pair);
// Fills the screen with blanks in the current colours; the cursor goes to
// row 1, column 1.
void ClearScreen(Console& console);
// The cursor's row; when the line is full, the row the next character goes to.
int CursorRow(const Console& console);
// The cursor's column; when the line is full, 1.
int CursorColumn(const Console& console);

// Applies the fit rule (screen and printer), writes the text, then a line end
// if asked.
void PrintText(Console& console, Output out, std::string_view text, bool line_end);
// Writes the plain number text and one blank, like a text.
void PrintNumber(Console& console, Output out, std::int32_t value, bool line_end);
// Writes value formatted by the "#"/"." template, without the fit rule.
// Raises as FormatUsing does.
void PrintUsing(Console& console, Output out, std::string_view number_template, double value,
                bool line_end);
// Writes a number already formatted, as PrintUsing writes one: without the
// fit rule.
void PrintField(Console& console, Output out, std::string_view text, bool line_end);
// Writes blanks up to `column` (below 1 counts as 1, taken modulo the
// channel's width), ending the line first when the channel stands past it.
void TabTo(Console& console, Output out, int column);
// Writes a line end alone.
void EndLine(Console& console, Output out);
// Ends the printer's current document; the spooler sends it as one job.
void EndPrinterDocument(Console& console);

// Line entry on the screen after `prompt`; the typed text exactly. Ctrl-C
// ends the program.
std::string InputLine(Console& console, std::string_view prompt);
// "? " and a line that must hold one number; asks again after "Redo from start".
std::int32_t InputNumber(Console& console);

// The code of a key that waits, or 0 at once when none does.
KeyCode PollKey(Console& console);
// Waits for a key and gives its code.
KeyCode WaitKey(Console& console);
// Waits for a key and gives its key text, never empty.
std::string WaitKeyText(Console& console);
// Sounds a tone; ticks are 1/18.2 second.
void Tone(Console& console, int frequency, int ticks);
// The short error tone: 999 Hz for one tick.
void ShortTone(Console& console);
// Today as "MM-DD-YYYY".
std::string DateText(const Console& console);

}  // namespace tallyroot
