#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "console/number_text.h"
#include "console/screen_writing.h"
#include "console/text_console.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

constexpr int kPrinterWidth = 80;
// A text file counts as this wide when tabulating; it never breaks lines.
constexpr int kFileWidth = 255;
constexpr std::uint8_t kCarriageReturn = '\r';
constexpr std::uint8_t kFirstPrintable = ' ';
constexpr std::string_view kCrLf = "\r\n";

// What one output operation does to one channel, counted from column 0.
class ChannelWriter {
 public:
  virtual ~ChannelWriter() = default;
  virtual int Column() const = 0;
  virtual int Width() const = 0;
  virtual void Put(std::uint8_t code) = 0;
  virtual void LineEnd() = 0;
};

class ScreenWriter : public ChannelWriter {
 public:
  explicit ScreenWriter(Console& console) : console_(console) {}
  int Column() const override { return console_.column - 1; }
  int Width() const override { return kScreenColumns; }
  void Put(std::uint8_t code) override { PutScreenCharacter(console_, code); }
  void LineEnd() override { ScreenLineEnd(console_); }

 private:
  Console& console_;
};

// Collects the bytes of one operation so that they can be sent (and, after a
// printer failure, sent again) as one piece.
class ByteWriter : public ChannelWriter {
 public:
  ByteWriter(int column, int width) : column_(column), width_(width) {}
  int Column() const override { return column_; }
  int Width() const override { return width_; }
  void LineEnd() override {
    bytes_ += kCrLf;
    column_ = 0;
  }
  const std::string& bytes() const { return bytes_; }

 protected:
  void Append(std::uint8_t code) {
    bytes_ += static_cast<char>(code);
    ++column_;
  }

 private:
  int column_;
  int width_;
  std::string bytes_;
};

class FileWriter : public ByteWriter {
 public:
  explicit FileWriter(int column) : ByteWriter(column, kFileWidth) {}
  void Put(std::uint8_t code) override { Append(code); }
};

// The printer always feeds a line after a carriage return, and breaks the
// line itself once a printable character fills column 80.
class PrinterWriter : public ByteWriter {
 public:
  explicit PrinterWriter(int column) : ByteWriter(column, kPrinterWidth) {}
  void Put(std::uint8_t code) override {
    if (code == kCarriageReturn) {
      LineEnd();
      return;
    }
    Append(code);
    if (code >= kFirstPrintable && Column() >= kPrinterWidth) LineEnd();
  }
};

// Runs a printer action; when it fails and the error recovery returns, the
// action runs again from its beginning.
template <typename Action>
void WithPrinterRetry(Console& console, const Action& action) {
  for (;;) {
    std::optional<RunTimeError> failure;
    try {
      action();
      return;
    } catch (const RunTimeError& error) {
      if (!console.error_recovery) throw;
      failure = error;
    }
    console.error_recovery(*failure);
  }
}

template <typename Operation>
void SendToPrinter(Console& console, const Operation& operation) {
  WithPrinterRetry(console, [&] {
    // The bytes are made from the column the operation began at and the
    // column moves only once they are out, so a retry sends the same bytes.
    PrinterWriter writer(console.printer_column);
    operation(writer);
    if (writer.bytes().empty()) return;
    console.printer.Write(writer.bytes());
    console.printer_column = writer.Column();
    console.printer_used = true;
  });
}

// Runs one output operation on the channel `out` names.
template <typename Operation>
void RunOutput(Console& console, Output out, const Operation& operation) {
  switch (out.kind) {
    case Output::kScreen: {
      ScreenWriter writer(console);
      operation(writer);
      // Shown at once, not only at the next key wait: a long walk or scan
      // follows some outputs, and the user should see the report grow and
      // "Searching ..." while it runs.
      PresentScreen(console);
      return;
    }
    case Output::kPrinter:
      SendToPrinter(console, operation);
      return;
    case Output::kFile: {
      FileWriter writer(out.file->column);
      operation(writer);
      out.file->file.Write(writer.bytes());
      out.file->column = writer.Column();
      return;
    }
    case Output::kKept: {
      FileWriter writer(out.kept->column);
      operation(writer);
      out.kept->bytes += writer.bytes();
      out.kept->column = writer.Column();
      return;
    }
  }
}

void WriteText(ChannelWriter& writer, std::string_view text) {
  for (const char code : text) writer.Put(static_cast<std::uint8_t>(code));
}

// An item that does not fit in the rest of the line starts on a new one,
// unless the line is still empty. Files and kept lines have no such rule.
void ApplyFitRule(Output out, ChannelWriter& writer, std::size_t length) {
  if (out.kind == Output::kFile || out.kind == Output::kKept || writer.Column() == 0) return;
  if (length > static_cast<std::size_t>(writer.Width() - writer.Column())) writer.LineEnd();
}

}  // namespace

void PrintText(Console& console, Output out, std::string_view text, bool line_end) {
  RunOutput(console, out, [&](ChannelWriter& writer) {
    ApplyFitRule(out, writer, text.size());
    WriteText(writer, text);
    if (line_end) writer.LineEnd();
  });
}

void PrintNumber(Console& console, Output out, std::int32_t value, bool line_end) {
  PrintText(console, out, NumberText(value) + " ", line_end);
}

void PrintUsing(Console& console, Output out, std::string_view number_template, double value,
                bool line_end) {
  PrintField(console, out, FormatUsing(number_template, value), line_end);
}

void PrintField(Console& console, Output out, std::string_view text, bool line_end) {
  RunOutput(console, out, [&](ChannelWriter& writer) {
    WriteText(writer, text);
    if (line_end) writer.LineEnd();
  });
}

void TabTo(Console& console, Output out, int column) {
  RunOutput(console, out, [&](ChannelWriter& writer) {
    const int target = (std::max(column, 1) - 1) % writer.Width();
    if (writer.Column() > target) writer.LineEnd();
    while (writer.Column() < target) writer.Put(' ');
  });
}

void EndLine(Console& console, Output out) { PrintText(console, out, "", true); }

void EndPrinterDocument(Console& console) {
  if (!console.printer_used) return;
  WithPrinterRetry(console, [&] { console.printer.EndDocument(); });
  console.printer_used = false;
}

}  // namespace tallyroot
