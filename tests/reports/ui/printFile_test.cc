// Printing a report file: the exact bytes the printer gets, and every way the
// printer can fail, through the recording printer and the real command.

#include "reports/ui/printFile.h"

#include <gtest/gtest.h>

#include "recordingRunner.h"
#include "reports/ui/printerCommand.h"
#include "storage/messageSink.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

namespace {

const std::string kPrinterFault = "Unable to print report.  Check the printer.";

struct PrintFileTest : ::testing::Test {
  ScratchDir dir;
  RecordingMessageSink messages;
  recordingRunner printer;
  std::string report(const std::string& text) {
    std::string path = dir.file("TMPreport");
    writeBytes(path, text);
    return path;
  }
};

TEST_F(PrintFileTest, EachLineEndsInLfCrAndAFormFeedEjectsThePage) {
  struct bytesCase {
    const char* what;
    std::string text;
    std::string sent;
  };
  const bytesCase cases[] = {
      {"two lines", "Roster\n  A. Cole\n", "Roster\n\r  A. Cole\n\r\f"},
      {"blank line kept", "a\n\nb\n", "a\n\r\n\rb\n\r\f"},
      {"empty report: only the form feed", "", "\f"},
      {"a long line goes on as the next", std::string(85, '=') + "\n", std::string(81, '=') + "\n\r====\n\r\f"},
  };
  for (const bytesCase& c : cases) {
    recordingRunner runner;
    EXPECT_TRUE(printFile(report(c.text), runner, messages)) << c.what;
    EXPECT_EQ(runner.bytes, c.sent) << c.what;
    EXPECT_EQ(runner.finishes, 1) << c.what;
  }
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

TEST_F(PrintFileTest, APrinterThatFailsIsTold) {
  struct faultCase {
    const char* what;
    bool starts;
    std::size_t takes;
    bool ends;
    std::string sent;
  };
  const faultCase cases[] = {
      {"cannot start", false, std::string::npos, true, ""},
      {"stops taking bytes in the second line: no form feed", true, 12, true, "first\n\rsecon"},
      {"takes every byte but ends with a failure", true, std::string::npos, false, "first\n\rsecond\n\r\f"},
  };
  for (const faultCase& c : cases) {
    recordingRunner runner;
    runner.startsOK = c.starts;
    runner.takes = c.takes;
    runner.endsOK = c.ends;
    messages.clear();
    EXPECT_FALSE(printFile(report("first\nsecond\n"), runner, messages)) << c.what;
    EXPECT_EQ(runner.bytes, c.sent) << c.what;
    EXPECT_EQ(runner.finishes, c.starts ? 1 : 0) << c.what << ": a started command is always waited for";
    EXPECT_EQ(messages.messages(), (std::vector<RecordingMessageSink::Message>{{kPrinterFault, MessageKind::error, mbOK}}))
        << c.what;
  }
}

TEST_F(PrintFileTest, AReportFileThatCannotBeReadIsADiskFault) {
  EXPECT_FALSE(printFile(dir.file("TMPgone"), printer, messages));
  EXPECT_EQ(printer.starts, 0);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to print report.  Check the disk."});
}

TEST(PrinterWords, TheSettingIsSplitOnBlanksAndNeverInterpreted) {
  struct wordsCase {
    const char* setting;
    std::vector<std::string> words;
  };
  const wordsCase cases[] = {
      {nullptr, {"lpr"}},
      {"", {"lpr"}},
      {"  \t ", {"lpr"}},
      {"lp", {"lp"}},
      {"lpr -P office", {"lpr", "-P", "office"}},
      {" \tlpr\t -#2  ", {"lpr", "-#2"}},
      {"lpr 'a b' $HOME;rm", {"lpr", "'a", "b'", "$HOME;rm"}},
  };
  for (const wordsCase& c : cases)
    EXPECT_EQ(printerWords(c.setting), c.words) << (c.setting ? c.setting : "(unset)");
}

// The real command: bytes through a pipe, and the ways a command fails.
struct PrinterCommandTest : PrintFileTest {
  // A report larger than any pipe buffer, so that a command that stops
  // reading is noticed by the writes.
  std::string bigReport() { return report(std::string(2000, 'x') + "\n" + std::string(300000, 'y') + "\n"); }
};

TEST_F(PrinterCommandTest, TheCommandGetsTheExactBytes) {
  std::string out = dir.file("printed");
  printerCommand tee(printerWords(("tee " + out).c_str()));
  EXPECT_TRUE(printFile(report("Roster\n  A. Cole\n"), tee, messages));
  EXPECT_EQ(readBytes(out), "Roster\n\r  A. Cole\n\r\f");
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

TEST_F(PrinterCommandTest, ACommandThatCannotStartFailsOrEndsEarlyIsAPrinterFault) {
  const char* settings[] = {
      "/nonexistent/printer-command",  // cannot start
      "false",                         // exits with a failure
      "head -c 10",                    // stops reading and ends well
      "true",                          // reads nothing at all
  };
  for (const char* setting : settings) {
    messages.clear();
    printerCommand command(printerWords(setting));
    EXPECT_FALSE(printFile(bigReport(), command, messages)) << setting;
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kPrinterFault}) << setting;
  }
}

TEST_F(PrinterCommandTest, ACommandThatHangsIsStoppedAndIsAPrinterFault) {
  // `sleep` never reads: a small report fills only the pipe, a big one
  // leaves the writes waiting; either way the command is given up on after
  // the patience instead of hanging the program (and would otherwise end
  // well after two minutes).
  for (bool big : {false, true}) {
    messages.clear();
    printerCommand stuck(printerWords("sleep 120"), std::chrono::milliseconds(200));
    EXPECT_FALSE(printFile(big ? bigReport() : report("one line\n"), stuck, messages)) << big;
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kPrinterFault}) << big;
  }
}

TEST_F(PrinterCommandTest, TheEnvironmentNamesTheCommand) {
  std::string out = dir.file("printed");
  std::string setting = "tee " + out;
  ::setenv("SCORELOFT_PRINTER", setting.c_str(), 1);
  std::unique_ptr<commandRunner> printerOfEnv = systemPrinter();
  ::unsetenv("SCORELOFT_PRINTER");
  EXPECT_TRUE(printFile(report("one\n"), *printerOfEnv, messages));
  EXPECT_EQ(readBytes(out), "one\n\r\f");
}

}  // namespace
