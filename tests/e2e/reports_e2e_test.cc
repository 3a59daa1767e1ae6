// A new user makes the reports in the real program: from the menu through
// the options dialogs (Screen and File ticked, Printer cleared), the column
// and rating dialogs, to the report window and the file; the file holds
// what `scoreloft report ...` writes for the same saved options. A slow
// printer keeps the screen answering while it is waited for.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "e2eFixture.h"
#include "support/tmuxSession.h"
#include "terminalCoach.h"

namespace {

#ifdef SCORELOFT_DEMO_SEASON

class ReportsByHand : public e2eTest {
 protected:
  void SetUp() override {
    e2eTest::SetUp();
    if (!setUpDone()) return;
    std::string make = std::string("'") + SCORELOFT_DEMO_SEASON + "' '" + dataDir + "' >/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);
    start({"SCORELOFT_PRINTER=false"}, "Team: NONE");
  }

  void keys(const std::vector<std::string>& k) { session->sendKeys(k); }
  void tabs(int n) { keys(std::vector<std::string>(static_cast<std::size_t>(n), "Tab")); }
  // In the destination boxes, which have the focus: File on beside the
  // Screen of the standard options.
  void screenAndFile() { keys({"Down", "Down", "Space"}); }
  // Waits for `title`, then presses its OK, `clusters` Tabs away.
  void confirm(const std::string& title, int clusters) {
    ASSERT_TRUE(session->waitForText(title)) << title << "\n" << session->capture();
    tabs(clusters);
    keys({"Space"});
  }
  // The file-name dialog: types `name`, then waits for the report window
  // titled `window` and for the file.
  void toFile(const std::string& name, const std::string& window) {
    ASSERT_TRUE(session->waitForText("Report File Name")) << session->capture();
    session->sendText(name);
    keys({"Enter"});
    ASSERT_TRUE(session->waitForText(" " + window + " ")) << session->capture();
    std::string path = dataDir + "/" + name;
    ASSERT_TRUE(session->waitFor([&](const std::string&) { return std::filesystem::exists(path); }));
  }
  // What the batch form writes for `args` in the data directory.
  std::string batch(const std::string& args) {
    std::string out = dataDir + "/batch.out";
    std::string line = "cd '" + dataDir + "' && '" + SCORELOFT_BINARY + "' report " + args + " >'" + out + "'";
    EXPECT_EQ(std::system(line.c_str()), 0) << line;
    return fileText(out);
  }

  // The file the program wrote is the batch form's text, and a report of
  // the team. The report window shows before the file is written out in
  // full: the wait is for the whole text.
  void expectAsBatch(const std::string& name, const std::string& args) {
    const std::string expected = batch(args);
    const std::string path = dataDir + "/" + name;
    session->waitFor([&](const std::string&) { return fileText(path) == expected; });
    std::string text = fileText(path);
    EXPECT_NE(text.find("Lakeside Loons"), std::string::npos) << name << "\n" << text;
    EXPECT_EQ(text, expected) << name;
  }
};

TEST_F(ReportsByHand, EachReportOnScreenAndInAFileAsTheBatchFormWritesIt) {
  keys({"M-t", "Enter"});  // Team, Select...
  ASSERT_TRUE(session->waitForText("Select team:")) << session->capture();
  keys({"Enter"});
  ASSERT_TRUE(session->waitForText("Team: Lakeside Loons")) << session->capture();
  const std::string team = "--team 'Lakeside Loons'";

  keys({"M-p", "d"});
  ASSERT_TRUE(session->waitForText("Display Roster Options")) << session->capture();
  screenAndFile();
  confirm("Display Roster Options", 6);
  toFile("ROSTER.TXT", "Roster Report");
  expectAsBatch("ROSTER.TXT", "roster " + team);

  keys({"M-g", "d"});
  ASSERT_TRUE(session->waitForText("Display Schedule Options")) << session->capture();
  screenAndFile();
  confirm("Display Schedule Options", 5);
  toFile("SCHED.TXT", "Schedule Report");
  expectAsBatch("SCHED.TXT", "schedule " + team);

  // The statistic reports: every table and column, the rating weights too.
  auto columnsAndRating = [&](const std::string& report) {
    confirm(report + " Report--Hitting/Running Selections", 4);
    confirm(report + " Report--Fielding/Catching Selections", 2);
    confirm(report + " Report--Pitching Selections", 2);
  };

  keys({"M-r", "t"});
  ASSERT_TRUE(session->waitForText("Team Season Games Report Options")) << session->capture();
  screenAndFile();
  confirm("Team Season Games Report Options", 7);
  columnsAndRating("Team Season Games");
  ASSERT_TRUE(session->waitForText("Report File Name")) << session->capture();
  session->sendText("TSG.TXT");
  keys({"Enter"});
  confirm("Enter Rating Values", 54);
  ASSERT_TRUE(session->waitForText(" Team Season Games Report ")) << session->capture();
  ASSERT_TRUE(session->waitFor([&](const std::string&) { return std::filesystem::exists(dataDir + "/TSG.TXT"); }));
  expectAsBatch("TSG.TXT", "season-games " + team);

  keys({"M-r", "s"});
  ASSERT_TRUE(session->waitForText("Team Season Players Report Options")) << session->capture();
  screenAndFile();
  confirm("Team Season Players Report Options", 8);
  columnsAndRating("Team Season Players");
  ASSERT_TRUE(session->waitForText("Report File Name")) << session->capture();
  session->sendText("TSP.TXT");
  keys({"Enter"});
  confirm("Enter Rating Values", 54);
  ASSERT_TRUE(session->waitForText(" Team Season Players Report ")) << session->capture();
  ASSERT_TRUE(session->waitFor([&](const std::string&) { return std::filesystem::exists(dataDir + "/TSP.TXT"); }));
  expectAsBatch("TSP.TXT", "season-players " + team);

  keys({"M-r", "p"});
  ASSERT_TRUE(session->waitForText("Select player:")) << session->capture();
  session->sendText("Baker");
  keys({"Enter"});
  ASSERT_TRUE(session->waitForText("Player Season Report Options")) << session->capture();
  screenAndFile();
  confirm("Player Season Report Options", 6);
  columnsAndRating("Player Season");
  ASSERT_TRUE(session->waitForText("Report File Name")) << session->capture();
  session->sendText("PS.TXT");
  keys({"Enter"});
  confirm("Enter Rating Values", 54);
  ASSERT_TRUE(session->waitForText(" Player Season Report ")) << session->capture();
  ASSERT_TRUE(session->waitFor([&](const std::string&) { return std::filesystem::exists(dataDir + "/PS.TXT"); }));
  expectAsBatch("PS.TXT", "player-season " + team + " --player 'Baker, Tom'");

  // The box score of the first game of the schedule.
  keys({"M-g", "s"});
  ASSERT_TRUE(session->waitForText("Select game:")) << session->capture();
  keys({"Enter"});
  ASSERT_TRUE(session->waitForGone("Select game:")) << session->capture();
  ASSERT_EQ(session->capture().find("Game: NONE"), std::string::npos) << session->capture();
  keys({"M-r", "g"});
  ASSERT_TRUE(session->waitForText("Team Game Report Options")) << session->capture();
  screenAndFile();
  confirm("Team Game Report Options", 7);
  columnsAndRating("Team Game");
  ASSERT_TRUE(session->waitForText("Report File Name")) << session->capture();
  session->sendText("GAME.TXT");
  keys({"Enter"});
  confirm("Enter Rating Values", 54);
  ASSERT_TRUE(session->waitForText(" Game Report ")) << session->capture();
  ASSERT_TRUE(session->waitFor([&](const std::string&) { return std::filesystem::exists(dataDir + "/GAME.TXT"); }));
  expectAsBatch("GAME.TXT", "game " + team + " --game 1");

  keys({"M-r", "c"});  // Close Report
  ASSERT_TRUE(session->waitForGone(" Player Season Report ")) << session->capture();
  keys({"M-x"});
  EXPECT_TRUE(session->waitForExit());
}

// A printer that takes its time: it reads the report, then keeps the
// program waiting for its end. Meanwhile the screen says how to cancel the
// print, and once the printer is done the report follows on screen with no
// key pressed: the wait looks at the keys without waiting for one.
class PrintingByHand : public e2eTest {
 protected:
  void SetUp() override {
    e2eTest::SetUp();
    if (!setUpDone()) return;
    std::string make = std::string("'") + SCORELOFT_DEMO_SEASON + "' '" + dataDir + "' >/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);
    printed = dataDir + "/printed.txt";
    const std::string printer = dataDir + "/slow-printer";
    {
      std::ofstream script(printer);
      script << "#!/bin/sh\ncat >'" << printed << "'\nsleep 2\n";
    }
    std::filesystem::permissions(printer, std::filesystem::perms::owner_all);
    start({"SCORELOFT_PRINTER=" + printer}, "Team: NONE");
  }
  std::string printed;
};

TEST_F(PrintingByHand, TheWaitSaysHowToCancelAndTheReportFollowsWithNoKeyPressed) {
  session->sendKeys({"M-t", "Enter"});  // Team, Select...
  ASSERT_TRUE(session->waitForText("Select team:")) << session->capture();
  session->sendKeys({"Enter"});
  ASSERT_TRUE(session->waitForText("Team: Lakeside Loons")) << session->capture();
  session->sendKeys({"M-p", "d"});
  ASSERT_TRUE(session->waitForText("Display Roster Options")) << session->capture();
  // Printer on beside the Screen of the standard options; then OK.
  session->sendKeys({"Down", "Space", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Space"});
  ASSERT_TRUE(session->waitForText("Esc cancels printing.")) << session->capture();
  ASSERT_TRUE(session->waitForText(" Roster Report ")) << session->capture();
  EXPECT_EQ(session->capture().find("Esc cancels printing."), std::string::npos) << session->capture();
  EXPECT_NE(fileText(printed).find("Lakeside Loons"), std::string::npos) << fileText(printed);
  session->sendKeys({"M-x"});
  EXPECT_TRUE(session->waitForExit());
}

#endif  // SCORELOFT_DEMO_SEASON

}  // namespace
