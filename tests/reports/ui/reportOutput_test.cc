// The output path of every report: the temporary file, the destinations in
// the order printer, screen, file, the waiting note, and every failure.

#include "reports/ui/reportOutput.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>

#include "kit/commands.h"
#include "kit/keys.h"
#include "reports/ui/fileInterior.h"
#include "reports/ui/fileViewer.h"
#include "reports/ui/msg.h"
#include "storage/fileOps.h"
#include "support/failingFileOps.h"
#include "uiFixture.h"

namespace {

const std::string kCopyFault = "Unable to write report to a disk file.  Check the disk.";

// The report files ("TMP" and six more characters) in `path`.
std::vector<std::string> tempFilesIn(const std::string& path) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(path, ignored)) {
    std::string name = entry.path().filename().string();
    if (name.size() == 9 && name.rfind("TMP", 0) == 0) names.push_back(name);
  }
  return names;
}

// The report windows on the desktop.
std::vector<fileViewer*> viewersOn(const TDeskTop& desktop) {
  std::vector<fileViewer*> found;
  for (TView* v : desktop.children())
    if (auto* w = dynamic_cast<fileViewer*>(v)) found.push_back(w);
  return found;
}

bool noteOn(const TDeskTop& desktop) {
  return std::any_of(desktop.children().begin(), desktop.children().end(),
                     [](TView* v) { return dynamic_cast<msg*>(v) != nullptr; });
}

using ReportOutputTest = uiTest;

TEST(ReportDestinations, AWordIsOnWhenItIsNotZero) {
  std::array<std::uint16_t, 17> words{};
  words[destinationWord::printer] = 2;
  words[destinationWord::file] = 0xFFFF;
  reportDestinations d = destinationsOf(words);
  EXPECT_FALSE(d.screen);
  EXPECT_TRUE(d.printer);
  EXPECT_TRUE(d.file);
}

TEST_F(ReportOutputTest, AllThreeDestinationsGetTheWholeReportAndTheTemporaryFileGoes) {
  makeReport(context, {true, true, true}, "ROSTER.TXT", "Roster Report", fixedText("Roster\n  A. Cole\n"));
  EXPECT_EQ(printer.bytes, "Roster\n\r  A. Cole\n\r\f");
  ASSERT_NE(reportWindow, nullptr);
  auto* window = dynamic_cast<fileViewer*>(reportWindow);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title, "Roster Report");
  EXPECT_EQ(window->interior()->lines(), (std::vector<std::string>{"Roster", "  A. Cole"}));
  EXPECT_EQ(readBytes(dir.file("ROSTER.TXT")), "Roster\n  A. Cole\n");
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(dir.names(), std::vector<std::string>{"ROSTER.TXT"});
  EXPECT_FALSE(noteOn(*app.deskTop));
}

TEST_F(ReportOutputTest, InAUtf8LocaleThePrinterAndTheFileGetUtf8AndTheWindowTheProgramsOwnText) {
  context.utf8 = true;
  makeReport(context, {true, true, true}, "ROSTER.TXT", "Roster Report", fixedText("Mu\xf1oz, Jos\xe9\n"));
  EXPECT_EQ(printer.bytes, "Mu\xc3\xb1oz, Jos\xc3\xa9\n\r\f");
  EXPECT_EQ(readBytes(dir.file("ROSTER.TXT")), "Mu\xc3\xb1oz, Jos\xc3\xa9\n");
  auto* window = dynamic_cast<fileViewer*>(reportWindow);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->interior()->lines(), (std::vector<std::string>{"Mu\xf1oz, Jos\xe9"}));
}

TEST_F(ReportOutputTest, OnlyTheChosenDestinationsRun) {
  makeReport(context, {false, false, true}, "OUT.TXT", "Schedule Report", fixedText("x\n"));
  EXPECT_EQ(printer.starts, 0);
  EXPECT_EQ(reportWindow, nullptr);
  EXPECT_EQ(readBytes(dir.file("OUT.TXT")), "x\n");

  // File chosen with an empty name: no file and no word about it.
  makeReport(context, {true, true, true}, "", "Schedule Report", fixedText("y\n"));
  EXPECT_EQ(printer.bytes, "y\n\r\f");
  EXPECT_NE(reportWindow, nullptr);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"OUT.TXT"});
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// Tells which destinations had run when each message came.
class orderSink : public MessageSink {
 public:
  explicit orderSink(TView*& window) : window_(window) {}
  unsigned show(const std::string& text, MessageKind, unsigned) override {
    seen.push_back(text + (window_ ? " (window open)" : " (no window)"));
    return answerOK;
  }
  std::vector<std::string> seen;

 private:
  TView*& window_;
};

TEST_F(ReportOutputTest, PrinterThenScreenThenFileAndAFailureStopsNoOtherDestination) {
  orderSink order(reportWindow);
  reportOutputContext ordered{*app.deskTop, printer, order, "", reportWindow};
  printer.startsOK = false;
  FailingFileOps ops;
  ops.failAll(FileCall::rename);
  ScopedFileOps seam(ops);
  makeReport(ordered, {true, true, true}, "OUT.TXT", "Game Report", fixedText("x\n"));
  EXPECT_EQ(order.seen, (std::vector<std::string>{"Unable to print report.  Check the printer. (no window)",
                                                  kCopyFault + " (window open)"}));
  EXPECT_EQ(dir.names(), std::vector<std::string>{});
}

TEST_F(ReportOutputTest, TheWaitingNoteShowsWhileTheReportIsMadeAndSaysHowToCancelAPrint) {
  const std::vector<std::string> note = {
      "╔═══════════════════════════╗",
      "║ One moment please.  The   ║",
      "║ report is being prepared. ║",
      "╚═══════════════════════════╝",
  };
  const std::vector<std::string> printing = {
      "╔═══════════════════════════╗",
      "║ Printing the report.      ║",
      "║ Esc cancels printing.     ║",
      "╚═══════════════════════════╝",
  };
  std::vector<std::string> whileWriting, whilePrinting;
  printer.onStart = [&] { whilePrinting = rows(25, 11, 29, 14); };
  makeReport(context, {true, true, false}, "", "Game Report", [&](std::ostream& out) {
    whileWriting = rows(25, 11, 29, 14);
    out << "x\n";
  });
  EXPECT_EQ(whileWriting, note);
  EXPECT_EQ(whilePrinting, printing);
  EXPECT_FALSE(noteOn(*app.deskTop));
  app.redrawScreen();  // the event loop's next repaint
  EXPECT_NE(rows(25, 12, 29, 12), std::vector<std::string>{note[1]});
}

TEST_F(ReportOutputTest, WhileThePrinterIsWaitedForTheScreenAnswersAndEscCancels) {
  // A printer that takes its time: the screen is read while it is waited
  // for. Other keys and commands do nothing (no command starts in the middle
  // of this one); a smaller terminal is followed; Esc gives up on the print,
  // and the other destinations still run.
  printer.waits = 1000;
  std::vector<std::string> whileWaiting;
  screen.pushKey('x');
  screen.pushCommand(cmQuit);
  screen.pushKey(kbF10);
  screen.push(TEvent::key(kbAltX));
  screen.pushCheck([this] { screen.resize(60, 20); });
  int widthSeen = 0;
  screen.pushCheck([&] { widthSeen = screen.cells().width(); });
  snapshot(whileWaiting, 25, 11, 29, 14);
  screen.pushKey(kbEsc);
  makeReport(context, {true, true, false}, "", "Game Report", fixedText("x\n"));
  EXPECT_EQ(screen.pending(), 0u);
  EXPECT_EQ(screen.exhaustedReads(), 0) << "Esc did not cancel";
  EXPECT_EQ(printer.waitsAsked, 5) << "one event read each time";
  EXPECT_EQ(widthSeen, 60);
  EXPECT_EQ(whileWaiting, (std::vector<std::string>{
                              "╔═══════════════════════════╗",
                              "║ Printing the report.      ║",
                              "║ Esc cancels printing.     ║",
                              "╚═══════════════════════════╝",
                          }));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to print report.  Check the printer.\n"
                                                       "Printing was cancelled."});
  EXPECT_NE(reportWindow, nullptr);
}

// The printer is waited for in short pauses, and between them the screen is
// only looked at: a wait for the next key would hold the print until one
// came. The event loop waits for its keys as ever afterwards.
TEST_F(ReportOutputTest, WhileThePrinterIsWaitedForTheKeysAreLookedAtWithoutWaitingForOne) {
  printer.waits = 1000;
  std::vector<int> waits;
  for (int i = 0; i < 2; ++i) {
    screen.pushCheck([&] { waits.push_back(screen.lastWaitMs()); });
    screen.pushKey('x');
  }
  screen.pushKey(kbEsc);
  makeReport(context, {false, true, false}, "", "Game Report", fixedText("x\n"));
  EXPECT_EQ(printer.waitsAsked, 3);
  EXPECT_EQ(waits, (std::vector<int>{0, 0}));
  screen.pushKey('y');
  TEvent event;
  app.getEvent(event);
  EXPECT_LT(screen.lastWaitMs(), 0);
}

TEST_F(ReportOutputTest, TheTemporaryFileGoesToTmpElseTheTeamsDirectoryElseTheCurrentOne) {
  std::filesystem::create_directory(dir.file("tmp"));
  std::filesystem::create_directory(dir.file("team"));
  struct placeCase {
    const char* what;
    const char* tmp;  // null: unset
    std::string teamDir;
    std::string expected;
  };
  const placeCase cases[] = {
      {"TMP set", "tmp", "team", "tmp"},
      {"TMP unset", nullptr, "team", "team"},
      {"TMP empty", "", "team", "team"},
      {"TMP names no directory", "missing", "team", "team"},
      {"no team directory", nullptr, "", "."},
      {"neither can be used", "missing", "gone", "."},
  };
  for (const placeCase& c : cases) {
    scopedEnv tmp("TMP", c.tmp);
    context.teamDir = c.teamDir;
    std::string where;
    makeReport(context, {false, true, false}, "", "Roster Report", [&](std::ostream& out) {
      for (const char* d : {"tmp", "team", "."})
        if (tempFilesIn(d).size() == 1) where += d;
      out << "x\n";
    });
    EXPECT_EQ(where, c.expected) << c.what;
    for (const char* d : {"tmp", "team", "."}) EXPECT_EQ(tempFilesIn(d), std::vector<std::string>{}) << c.what;
  }
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

TEST_F(ReportOutputTest, WhereNotEvenTheCurrentDirectoryTakesAFileTheSystemTemporaryDirectoryDoes) {
  // A season kept in a directory the user may only read.
  std::filesystem::create_directory(dir.file("system"));
  scopedEnv systemDir("TMPDIR", dir.file("system").c_str());
  std::string gone = dir.file("gone");
  std::filesystem::create_directory(gone);
  ScopedWorkingDir inGone(gone);
  ASSERT_TRUE(inGone.entered());
  std::filesystem::remove(gone);
  std::vector<std::string> during;
  makeReport(context, {false, true, false}, "", "Roster Report", [&](std::ostream& out) {
    during = tempFilesIn(dir.file("system"));
    out << "x\n";
  });
  EXPECT_EQ(during.size(), 1u);
  EXPECT_EQ(tempFilesIn(dir.file("system")), std::vector<std::string>{});
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(printer.bytes, "x\n\r\f");
}

TEST_F(ReportOutputTest, NoPlaceForTheTemporaryFileProducesNothing) {
  scopedEnv noSystemDir("TMPDIR", dir.file("missing").c_str());
  std::string gone = dir.file("gone");
  std::filesystem::create_directory(gone);
  ScopedWorkingDir inGone(gone);
  ASSERT_TRUE(inGone.entered());
  std::filesystem::remove(gone);  // the current directory itself is gone
  bool wrote = false;
  makeReport(context, {true, true, true}, dir.file("OUT.TXT"), "Roster Report", [&](std::ostream&) { wrote = true; });
  EXPECT_EQ(messages.messages(), (std::vector<RecordingMessageSink::Message>{
                                     {"Unable to create report.  Check the disk or directory.", MessageKind::error, mbOK}}));
  EXPECT_FALSE(wrote);
  EXPECT_EQ(printer.starts, 0);
  EXPECT_EQ(reportWindow, nullptr);
  EXPECT_FALSE(noteOn(*app.deskTop));
  EXPECT_EQ(dir.names(), std::vector<std::string>{});
}

TEST_F(ReportOutputTest, ATemporaryFileThatCannotBeWrittenProducesNothingAndIsRemoved) {
  for (FileCall call : {FileCall::write, FileCall::close}) {
    messages.clear();
    FailingFileOps ops;
    ops.failNth(call, 1);
    ScopedFileOps seam(ops);
    makeReport(context, {true, true, true}, "OUT.TXT", "Roster Report", fixedText("x\n"));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to create report.  Check the disk."}) << fileCallName(call);
    EXPECT_EQ(printer.starts, 0);
    EXPECT_EQ(reportWindow, nullptr);
    EXPECT_EQ(dir.names(), std::vector<std::string>{}) << fileCallName(call);
  }
}

TEST_F(ReportOutputTest, ACopyThatFailsLeavesTheUsersFileAsItWas) {
  // 5000 bytes written 1000 at a time: five writes make the temporary file,
  // so the seventh is the second write of the copy.
  std::string text;
  for (int i = 0; i < 100; ++i) text += std::string(49, static_cast<char>('a' + i % 26)) + "\n";
  struct copyCase {
    const char* what;
    FileCall call;
    int nth;
  };
  const copyCase cases[] = {
      {"a write part way", FileCall::write, 7},
      {"the flush to disk", FileCall::fsync, 1},
      {"putting the copy in place", FileCall::rename, 1},
  };
  for (bool existed : {true, false}) {
    for (const copyCase& c : cases) {
      std::filesystem::remove(dir.file("OUT.TXT"));
      if (existed) writeBytes(dir.file("OUT.TXT"), "the old report\n");
      messages.clear();
      FailingFileOps ops;
      ops.limitWrites(1000);
      ops.failNth(c.call, c.nth);
      ScopedFileOps seam(ops);
      makeReport(context, {false, false, true}, "OUT.TXT", "Roster Report", fixedText(text));
      EXPECT_EQ(messages.messages(),
                (std::vector<RecordingMessageSink::Message>{{kCopyFault, MessageKind::error, mbOK}}))
          << c.what;
      if (existed) {
        EXPECT_EQ(readBytes(dir.file("OUT.TXT")), "the old report\n") << c.what;
        EXPECT_EQ(dir.names(), std::vector<std::string>{"OUT.TXT"}) << c.what;
      } else {
        EXPECT_EQ(dir.names(), std::vector<std::string>{}) << c.what;
      }
    }
  }
  // And without a fault the same copy replaces the old file whole.
  makeReport(context, {false, false, true}, "OUT.TXT", "Roster Report", fixedText(text));
  EXPECT_EQ(readBytes(dir.file("OUT.TXT")), text);
}

TEST_F(ReportOutputTest, AReportFileTheWindowCannotReadGivesAnEmptyWindow) {
  FailingFileOps ops;
  ops.failNth(FileCall::read, 1);
  ScopedFileOps seam(ops);
  makeReport(context, {true, false, false}, "", "Roster Report", numberedLines(3));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to display report.  Check the disk."});
  ASSERT_NE(reportWindow, nullptr);
  EXPECT_EQ(dynamic_cast<fileViewer*>(reportWindow)->interior()->lines(), std::vector<std::string>{});
}

TEST_F(ReportOutputTest, ANewReportOnScreenReplacesTheOldWindow) {
  makeReport(context, {true, false, false}, "", "Roster Report", numberedLines(3));
  makeReport(context, {true, false, false}, "", "Schedule Report", numberedLines(5));
  std::vector<fileViewer*> viewers = viewersOn(*app.deskTop);
  ASSERT_EQ(viewers.size(), 1u);
  EXPECT_EQ(reportWindow, viewers[0]);
  EXPECT_EQ(viewers[0]->title, "Schedule Report");
  EXPECT_EQ(viewers[0]->interior()->lines().size(), 5u);
}

}  // namespace
