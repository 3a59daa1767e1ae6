// Printing a report file: the exact bytes the printer gets, and every way the
// printer can fail, through the recording printer and the real command.

#include "reports/ui/printFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "recordingRunner.h"
#include "reports/ui/printerCommand.h"
#include "storage/messageSink.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

namespace {

const std::string kPrinterFault = ::kPrinterFault;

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
    std::string says;  // the runner's complaint
    std::string sent;
    std::string message;
  };
  const std::string lpr = "lpr: Error - No default destination.";
  const faultCase cases[] = {
      {"cannot start", false, std::string::npos, true, "", "", kPrinterFault},
      {"cannot start and says why", false, std::string::npos, true, "lpr: No such file or directory", "",
       kPrinterFault + "\nlpr: No such file or directory"},
      {"stops taking bytes in the second line: no form feed", true, 12, true, "", "first\n\rsecon", kPrinterFault},
      {"takes every byte but ends with a failure", true, std::string::npos, false, "", "first\n\rsecond\n\r\f",
       kPrinterFault},
      {"ends with a failure and says why", true, std::string::npos, false, lpr, "first\n\rsecond\n\r\f",
       kPrinterFault + "\n" + lpr},
  };
  for (const faultCase& c : cases) {
    recordingRunner runner;
    runner.startsOK = c.starts;
    runner.takes = c.takes;
    runner.endsOK = c.ends;
    runner.says = c.says;
    messages.clear();
    EXPECT_FALSE(printFile(report("first\nsecond\n"), runner, messages)) << c.what;
    EXPECT_EQ(runner.bytes, c.sent) << c.what;
    EXPECT_EQ(runner.finishes, c.starts ? 1 : 0) << c.what << ": a started command is always waited for";
    EXPECT_EQ(messages.messages(), (std::vector<RecordingMessageSink::Message>{{c.message, MessageKind::error, mbOK}}))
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
  // A report that fits in the pipe whole: every write goes through at once,
  // whatever the command does with it.
  std::string smallReport() { return report("Roster\n  A. Cole\n"); }
  // An executable shell script `name` in the scratch directory; its path.
  std::string script(const std::string& name, const std::string& body) {
    std::string path = dir.file(name);
    writeBytes(path, "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
    return path;
  }
};

// Whether the process `pid` has gone (or is only a zombie nobody reaped yet),
// after waiting up to two seconds for it to go.
bool processGone(pid_t pid) {
  for (int i = 0; i < 200; ++i) {
    std::string stat = readBytes("/proc/" + std::to_string(pid) + "/stat");
    std::size_t paren = stat.rfind(')');
    if (stat.empty() || paren == std::string::npos || paren + 2 >= stat.size() || stat[paren + 2] == 'Z' ||
        stat[paren + 2] == 'X')
      return true;
    ::usleep(10000);
  }
  return false;
}

TEST_F(PrinterCommandTest, TheCommandGetsTheExactBytes) {
  std::string out = dir.file("printed");
  printerCommand tee(printerWords(("tee " + out).c_str()));
  EXPECT_TRUE(printFile(smallReport(), tee, messages));
  EXPECT_EQ(readBytes(out), "Roster\n\r  A. Cole\n\r\f");
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

TEST_F(PrinterCommandTest, ACommandThatDoesNotReadTheWholeReportOrFailsIsAPrinterFault) {
  // A small report sits in the pipe whole before the command even looks at
  // it: only what the command has read counts, not what the pipe took, and
  // its status 0 does not make up for bytes it never read.
  struct faultCase {
    std::string setting;
    std::string reason;  // the message's second line
  };
  const faultCase cases[] = {
      {"/nonexistent/printer-command", "\n/nonexistent/printer-command: No such file or directory"},
      {"true", ""},        // reads nothing and ends well
      {"head -c 10", ""},  // reads part and ends well
      {"false", ""},       // ends with a failure
      {script("reads-all-fails", "cat >/dev/null; exit 3"), ""},
      {script("says-why", "cat >/dev/null\necho 'lpr: Error - No default destination.' >&2\necho more >&2\nexit 1"),
       "\nlpr: Error - No default destination."},
      {script("reads-part-says-why", "head -c 3 >/dev/null; printf '\\n\\nlp: out of paper\\r\\n' >&2"),
       "\nlp: out of paper"},
  };
  for (const faultCase& c : cases)
    for (bool big : {false, true}) {
      messages.clear();
      printerCommand command(printerWords(c.setting.c_str()));
      EXPECT_FALSE(printFile(big ? bigReport() : smallReport(), command, messages)) << c.setting << big;
      EXPECT_EQ(messages.texts(), std::vector<std::string>{kPrinterFault + c.reason}) << c.setting << big;
    }
}

TEST_F(PrinterCommandTest, WhatTheCommandSaysIsShownInTheProgramsCharactersAndNeverHoldsItUp) {
  // "é" is kept, "–" (outside Latin-1) and the escape become '?'; the
  // megabyte after the first line is read and dropped while the report goes
  // in, so a command that says a lot still ends.
  std::string chatty = script("chatty",
                              "printf 'lp: r\\303\\251seau \\342\\200\\223 \\033[31m\\n' >&2\n"
                              "head -c 1000000 /dev/zero >&2\ncat >/dev/null\nexit 2");
  printerCommand command(printerWords(chatty.c_str()), printerCommand::kPatience, true);
  EXPECT_FALSE(printFile(bigReport(), command, messages));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{kPrinterFault + "\nlp: r\xe9seau ? ?[31m"});

  // Said by a command that printed: no message at all.
  messages.clear();
  std::string done = script("warns", "cat >/dev/null; echo 'lpr: warning: old driver' >&2");
  printerCommand warned(printerWords(done.c_str()));
  EXPECT_TRUE(printFile(bigReport(), warned, messages));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

TEST_F(PrinterCommandTest, ACommandThatHangsIsStoppedWithWhatItStarted) {
  // Each script leaves a child of its own running and never ends: before
  // reading (the report waits in the pipe), after reading all of it (the
  // command does not end), and with a big report the writes wait. Either
  // way the command is given up on after the patience, and its whole
  // process group goes with it.
  const std::string starts = "sleep 120 &\necho $! > \"$0.child\"\n";
  const std::string settings[] = {
      script("hangs-unread", starts + "sleep 120"),
      script("hangs-after-reading", starts + "cat >/dev/null\nsleep 120"),
  };
  for (const std::string& setting : settings)
    for (bool big : {false, true}) {
      messages.clear();
      std::filesystem::remove(setting + ".child");
      printerCommand stuck(printerWords(setting.c_str()), std::chrono::milliseconds(200));
      EXPECT_FALSE(printFile(big ? bigReport() : smallReport(), stuck, messages)) << setting << big;
      EXPECT_EQ(messages.texts(), std::vector<std::string>{kPrinterFault + std::string("\nThe printer command took "
                                                                                       "nothing for too long and was "
                                                                                       "stopped.")})
          << setting << big;
      const pid_t child = std::atoi(readBytes(setting + ".child").c_str());
      ASSERT_GT(child, 0) << setting << big;
      EXPECT_TRUE(processGone(child)) << setting << big << ": the command's child is still running";
    }
}

TEST_F(PrinterCommandTest, GivingUpWhileTheCommandIsWaitedForStopsIt) {
  std::string setting = script("slow", "sleep 120 &\necho $! > \"$0.child\"\ncat >/dev/null\nsleep 120");
  printerCommand slow(printerWords(setting.c_str()));
  int asked = 0;
  // The user presses Esc at the fifth look at the screen.
  EXPECT_FALSE(printFile(smallReport(), slow, messages, false, [&asked] { return ++asked < 5; }));
  EXPECT_EQ(asked, 5);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{kPrinterFault + std::string("\nPrinting was cancelled.")});
  EXPECT_TRUE(processGone(std::atoi(readBytes(setting + ".child").c_str())));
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
