#include "platform/printer/printer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/printer/printer_device.h"
#include "tests/support/raised_error.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::RaisedError;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(DevicePrinter, AppendsTheBytesAsTheyStandToAFile) {
  TempFolder temp;
  const std::string path = temp.File("printer.out");
  WriteBytes(path, "earlier\r\n");
  {
    const auto printer = MakeDevicePrinter(path);
    printer->Write("\xC9\xCD\xBB Smith\r\n");
    printer->EndDocument();
    printer->Write("next\r\n");
  }
  EXPECT_EQ(ReadBytes(path), "earlier\r\n\xC9\xCD\xBB Smith\r\nnext\r\n");

  const auto fresh = MakeDevicePrinter(temp.File("new.out"));
  fresh->Write("x");
  EXPECT_EQ(ReadBytes(temp.File("new.out")), "x");
}

// A missing device is a printer switched off, worth a retry; a file in a
// folder that does not exist never becomes one.
TEST(DevicePrinter, ReportsPaperOutAMissingDeviceAndAMissingFolder) {
  EXPECT_EQ(RaisedError([] { MakeDevicePrinter("/dev/full")->Write("line\r\n"); }), 27);
  EXPECT_EQ(RaisedError([] { MakeDevicePrinter("/dev/tallyroot-no-printer")->Write("x"); }), 24);
  TempFolder temp;
  EXPECT_EQ(RaisedError([&] { MakeDevicePrinter(temp.File("none/report.prn"))->Write("x"); }), 57);
}

// A device that takes `accepted` bytes per Put and fails with the errno at
// the front of `failures` whenever there is one.
class FakePort : public PrinterPort {
 public:
  FakePort(std::string& printed, std::deque<int> failures, std::size_t accepted = 1000,
           bool fault = false)
      : printed_(printed), failures_(std::move(failures)), accepted_(accepted), fault_(fault) {}

  std::ptrdiff_t Put(std::string_view bytes) override {
    if (printed_.size() >= fail_after && !failures_.empty()) {
      errno = failures_.front();
      failures_.pop_front();
      return -1;
    }
    const std::size_t taken = std::min(bytes.size(), accepted_);
    printed_.append(bytes.substr(0, taken));
    return static_cast<std::ptrdiff_t>(taken);
  }
  bool ReportsFault() override { return fault_; }
  void Disconnect() override { ++disconnects; }

  std::size_t fail_after = 0;
  int disconnects = 0;

 private:
  std::string& printed_;
  std::deque<int> failures_;
  std::size_t accepted_;
  bool fault_;
};

TEST(PortPrinter, TurnsDeviceErrorsIntoRunTimeErrors) {
  const struct {
    int host_errno;
    bool fault;
    int number;
  } cases[] = {
      {ENOSPC, false, 27}, {EIO, false, 24},    {ETIMEDOUT, false, 24}, {EAGAIN, false, 24},
      {EBUSY, false, 24},  {ENODEV, false, 24}, {ENXIO, false, 24},     {ENOENT, false, 57},
      {EPIPE, false, 24},  {EIO, true, 25},     {ENOSPC, true, 27},     {EACCES, false, 57},
      {EBADF, false, 57},
  };
  for (const auto& c : cases) {
    std::string printed;
    const auto printer = MakePortPrinter(
        std::make_unique<FakePort>(printed, std::deque<int>{c.host_errno}, 1000, c.fault),
        std::chrono::milliseconds{0});
    EXPECT_EQ(RaisedError([&] { printer->Write("x"); }), c.number) << c.host_errno;
  }
}

TEST(PortPrinter, TheSameTextSentAgainGoesOnWhereItStopped) {
  std::string printed;
  auto owned = std::make_unique<FakePort>(printed, std::deque<int>{EIO, ENOSPC, EINTR}, 3);
  FakePort& port = *owned;
  port.fail_after = 4;
  const auto printer = MakePortPrinter(std::move(owned), std::chrono::milliseconds{0});

  EXPECT_EQ(RaisedError([&] { printer->Write("ABCDEFGH\r\n"); }), 24);
  EXPECT_EQ(printed, "ABCDEF");
  EXPECT_EQ(RaisedError([&] { printer->Write("ABCDEFGH\r\n"); }), 27);
  printer->Write("ABCDEFGH\r\n");  // the interruption is carried on
  EXPECT_EQ(printed, "ABCDEFGH\r\n");
  EXPECT_EQ(port.disconnects, 2);

  printer->Write("ABCDEFGH\r\n");  // after success the same text is new text
  EXPECT_EQ(printed, "ABCDEFGH\r\nABCDEFGH\r\n");
}

TEST(PortPrinter, OtherTextAfterAFailureIsPrintedWhole) {
  std::string printed;
  auto owned = std::make_unique<FakePort>(printed, std::deque<int>{EIO}, 2);
  owned->fail_after = 2;
  const auto printer = MakePortPrinter(std::move(owned), std::chrono::milliseconds{0});
  EXPECT_EQ(RaisedError([&] { printer->Write("ABCD"); }), 24);
  printer->Write("WXYZ");
  EXPECT_EQ(printed, "ABWXYZ");
}

TEST(PortPrinter, WaitsForABusyPrinterWithinItsPatience) {
  std::string printed;
  const auto printer =
      MakePortPrinter(std::make_unique<FakePort>(printed, std::deque<int>{EAGAIN, EAGAIN}),
                      std::chrono::milliseconds{60'000});
  printer->Write("line\r\n");
  EXPECT_EQ(printed, "line\r\n");
}

// A stand-in for lp in the temporary folder: it stores each job it takes in
// job1, job2, ..., or, while the file "refuse" exists, fails without reading.
class FakeSpooler {
 public:
  FakeSpooler() {
    WriteBytes(command(),
               "#!/bin/sh\n"
               "cd '" +
                   temp_.path().string() +
                   "' || exit 2\n"
                   "[ -e refuse ] && exit 1\n"
                   "n=$(ls | grep -c '^job')\n"
                   "cat > job$((n + 1))\n");
    std::filesystem::permissions(command(), std::filesystem::perms::owner_all);
  }
  std::string command() const { return temp_.File("fake-lp"); }
  void Refuse(bool refuse) const {
    if (refuse) {
      WriteBytes(temp_.File("refuse"), "");
    } else {
      std::filesystem::remove(temp_.File("refuse"));
    }
  }
  int JobCount() const {
    int count = 0;
    while (std::filesystem::exists(temp_.File("job" + std::to_string(count + 1)))) ++count;
    return count;
  }
  std::string Job(int number) const {
    return ReadBytes(temp_.File("job" + std::to_string(number)));
  }

 private:
  TempFolder temp_;
};

TEST(SpoolerPrinter, SendsEachDocumentAsOneJobInUtf8) {
  const FakeSpooler spooler;
  const auto printer = MakeSpoolerPrinter(spooler.command());
  printer->EndDocument();
  EXPECT_EQ(spooler.JobCount(), 0) << "an empty document sends nothing";

  printer->Write("\xC9\xCD\xBB M\x81ller\r\n");
  printer->Write(std::string_view("\x01\xB2\x00\r\n", 5));
  EXPECT_EQ(spooler.JobCount(), 0);
  printer->EndDocument();
  printer->Write("second\r\n");
  printer->EndDocument();

  ASSERT_EQ(spooler.JobCount(), 2);
  EXPECT_EQ(spooler.Job(1), "╔═╗ Müller\r\n☺▓ \r\n");
  EXPECT_EQ(spooler.Job(2), "second\r\n");
}

TEST(SpoolerPrinter, KeepsARefusedJobUntilItIsTaken) {
  const FakeSpooler spooler;
  const auto printer = MakeSpoolerPrinter(spooler.command());
  printer->Write("report\r\n");
  spooler.Refuse(true);
  EXPECT_EQ(RaisedError([&] { printer->EndDocument(); }), 24);
  EXPECT_EQ(spooler.JobCount(), 0);
  spooler.Refuse(false);
  printer->EndDocument();
  ASSERT_EQ(spooler.JobCount(), 1);
  EXPECT_EQ(spooler.Job(1), "report\r\n");
}

TEST(SpoolerPrinter, RaisesDeviceUnavailableWithoutTheCommand) {
  TempFolder temp;
  const auto printer = MakeSpoolerPrinter(temp.File("no-such-lp"));
  printer->Write("x");
  EXPECT_EQ(RaisedError([&] { printer->EndDocument(); }), 68);
  const auto unknown = MakeSpoolerPrinter("tallyroot-no-such-lp");  // looked up on PATH
  unknown->Write("x");
  EXPECT_EQ(RaisedError([&] { unknown->EndDocument(); }), 68);
}

// A stand-in for lp that runs `body` as a shell script in `temp`.
std::string FakeCommand(const TempFolder& temp, const std::string& body) {
  const std::string command = temp.File("fake-lp");
  WriteBytes(command, "#!/bin/sh\ncd '" + temp.path().string() + "' || exit 2\n" + body);
  std::filesystem::permissions(command, std::filesystem::perms::owner_all);
  return command;
}

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of('\n') + 1);
  return text;
}

// The title is the first line without its centring blanks, in UTF-8; the
// spooler runs as the leader of a session of its own, away from the terminal.
TEST(SpoolerPrinter, TitlesTheJobAfterItsFirstLineAndRunsInItsOwnSession) {
  const TempFolder temp;
  const auto printer = MakeSpoolerPrinter(FakeCommand(temp,
                                                      "printf '%s\\n' \"$@\" > arguments\n"
                                                      "cat > job\n"
                                                      "echo $$ > pid\n"
                                                      "cut -d' ' -f6 /proc/$$/stat > session\n"));
  printer->Write("          M\x81ller, Anna RIN: 7  \r\n       07 March 1995\r\n");
  printer->EndDocument();
  EXPECT_EQ(ReadBytes(temp.File("arguments")), "-t\nTallyroot: M\u00FCller, Anna RIN: 7\n");
  EXPECT_EQ(ReadBytes(temp.File("session")), ReadBytes(temp.File("pid")));
  EXPECT_EQ(printer->Refusal(), "");
}

TEST(SpoolerPrinter, KeepsTheSpoolersOwnWordsWhileItRefusesTheJob) {
  const TempFolder temp;
  const std::string command =
      FakeCommand(temp,
                  "if [ -e refuse ]; then\n"
                  "  echo 'lp: Error - no default destination available.' >&2\n"
                  "  echo '  try again later ' >&2\n"
                  "  exit 1\n"
                  "fi\n"
                  "cat > job\n");
  const auto printer = MakeSpoolerPrinter(command);
  WriteBytes(temp.File("refuse"), "");
  printer->Write("report\r\n");
  try {
    printer->EndDocument();
    ADD_FAILURE() << "the refused job raised nothing";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number, 24);
    EXPECT_EQ(error.cause, "lp: Error - no default destination available.; try again later");
  }
  EXPECT_EQ(
      printer->Refusal(),
      command + " refused the job: lp: Error - no default destination available.; try again later");

  std::filesystem::remove(temp.File("refuse"));
  printer->EndDocument();
  EXPECT_EQ(ReadBytes(temp.File("job")), "report\r\n");
  EXPECT_EQ(printer->Refusal(), "") << "a job taken at last leaves nothing to tell";
}

// A spooler that writes 8 MB to its standard error, more than any pipe
// holds, is read as it writes: it never stalls, nothing of it piles up behind
// its standard error, and the reason shown is its first 4 KB.
TEST(SpoolerPrinter, ReadsAChattySpoolerAsItWritesAndKeepsOnlyItsFirstWords) {
  const TempFolder temp;
  const std::string command = FakeCommand(temp,
                                          "cat > job\n"
                                          "yes 'lp: busy' | head -c 8000000 >&2\n"
                                          "stat -L -c %s /proc/self/fd/2 > held\n"
                                          "[ -e refuse ] && exit 1\n"
                                          "exit 0\n");
  const auto printer = MakeSpoolerPrinter(command, 20'000);
  printer->Write("report\r\n");
  printer->EndDocument();
  EXPECT_EQ(ReadBytes(temp.File("job")), "report\r\n");
  EXPECT_LT(std::stoll(ReadBytes(temp.File("held"))), 64 * 1024);

  WriteBytes(temp.File("refuse"), "");
  printer->Write("report\r\n");
  // 4,096 bytes are 455 lines "lp: busy" and the "l" of the next.
  std::string first_words;
  for (int line = 0; line < 455; ++line) first_words += "lp: busy; ";
  first_words += "l";
  try {
    printer->EndDocument();
    ADD_FAILURE() << "the refused job raised nothing";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number, 24);
    EXPECT_EQ(error.cause, first_words);
  }
}

// Whether process `pid` still runs (a zombie left to a parent that does not
// reap it runs no more).
bool Runs(const std::string& pid) {
  const std::filesystem::path stat = "/proc/" + pid + "/stat";
  if (!std::filesystem::exists(stat)) return false;
  const std::string text = ReadBytes(stat.string());
  const std::size_t state = text.rfind(')') + 2;
  return state < text.size() && text[state] != 'Z';
}

// A spooler that keeps quiet and one that never stops talking alike.
TEST(SpoolerPrinter, StopsASpoolerThatDoesNotFinishWithinItsTimeLimit) {
  for (const char* starts : {"sleep 600", "yes 'lp: still busy' >&2"}) {
    const TempFolder temp;
    const std::string command =
        FakeCommand(temp, std::string(starts) + " &\necho $! > child.pid\nwait\n");
    const auto printer = MakeSpoolerPrinter(command, 300);
    printer->Write("report\r\n");
    EXPECT_EQ(RaisedError([&] { printer->EndDocument(); }), 24) << starts;
    EXPECT_EQ(printer->Refusal(),
              command + " did not finish the print job within 300 milliseconds");
    // What the spooler started is stopped with it; the kill is sent before
    // the error is raised, so only the reaping of the orphan may still be
    // under way.
    const std::string child_pid = Trimmed(ReadBytes(temp.File("child.pid")));
    for (int tries = 0; tries < 200 && Runs(child_pid); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(Runs(child_pid)) << starts;
  }
}

}  // namespace
}  // namespace tallyroot
