// The options dialogs, the column dialogs and the rating weights dialog:
// their layout on the screen, what they refuse, and what they save.

#include <array>

#include "reportCommandFixture.h"
#include "reports/ui/columnDialogs.h"
#include "reports/ui/optionsDialogs.h"
#include "reports/ui/ratingDialog.h"

namespace {

using OptionsDialogTest = reportCommandTest;

TEST_F(OptionsDialogTest, TheRosterDialogRefusesNoDestinationThenNoGrade) {
  screen.pushText(" ");  // Screen off: no destination is left
  pressOK(rosterOptionsSpec());
  screen.pushText(" ");             // the destinations have the focus again: Screen back on
  screen.pushKeys({kbTab, kbTab});  // past the sort buttons to the grades
  for (int grade = 0; grade < 4; ++grade) {
    if (grade > 0) screen.pushKey(kbDown);
    screen.pushText(" ");
  }
  pressOK(rosterOptionsSpec());
  screen.pushText(" ");  // the grades have the focus: Seniors back on
  pressOK(rosterOptionsSpec());
  EXPECT_EQ(getRosRptSpec(*app.deskTop, settings, messages), cmOK);

  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"One or more report destinations must be selected.",
                                                        "One or more grades must be selected."}));
  rosterReport expected;
  for (std::size_t w : {rosterWord::freshmen, rosterWord::sophomores, rosterWord::juniors}) expected[w] = 0;
  EXPECT_EQ(reportMgr(season.directory()).getRosterRpt(), expected);
}

TEST_F(OptionsDialogTest, CancelSavesNothing) {
  struct cancelCase {
    const char* what;
    clusterDialogSpec spec;
    std::function<std::uint16_t(reportCommandTest&)> run;
  };
  const cancelCase cases[] = {
      {"roster", rosterOptionsSpec(),
       [](reportCommandTest& t) { return getRosRptSpec(*t.app.deskTop, t.settings, t.messages); }},
      {"schedule", schedOptionsSpec(),
       [](reportCommandTest& t) { return getSchedRptSpec(*t.app.deskTop, t.settings, t.messages); }},
      {"team game", statOptionsSpec(statReport::teamGame),
       [](reportCommandTest& t) { return getTGRptSpec(*t.app.deskTop, t.settings, t.messages); }},
      {"season games", statOptionsSpec(statReport::seasonGames),
       [](reportCommandTest& t) { return getTSGRptSpec(*t.app.deskTop, t.settings, t.messages); }},
      {"season players", statOptionsSpec(statReport::seasonPlayers),
       [](reportCommandTest& t) { return getTSPRptSpec(*t.app.deskTop, t.settings, t.messages); }},
      {"player season", statOptionsSpec(statReport::playerSeason, "Cole, Ann"),
       [](reportCommandTest& t) { return getPSRptSpec(*t.app.deskTop, t.settings, t.messages, "Cole, Ann"); }},
  };
  for (const cancelCase& c : cases) {
    SCOPED_TRACE(c.what);
    screen.pushText(" ");  // Screen off, then Cancel
    pressCancel(c.spec);
    EXPECT_EQ(c.run(*this), cmCancel);
    EXPECT_EQ(savedSettings(), "");
  }
}

TEST_F(OptionsDialogTest, TheScheduleDialogOnScreen) {
  std::vector<std::string> seen;
  snapshot(seen, 16, 4, 46, 21);
  pressCancel(schedOptionsSpec());
  getSchedRptSpec(*app.deskTop, settings, messages);
  EXPECT_EQ(seen,
            (std::vector<std::string>{
                "╔═[■]═════ Display Schedule Options ═════════╗", "║                                            ║",
                "║   Destination:         Headings:           ║", "║   [X] Screen           [X] Title           ║",
                "║   [ ] Printer          [X] Column Heading  ║", "║   [ ] File...                              ║",
                "║                        Columns:            ║", "║   Game Type:           [X] Numbers         ║",
                "║   [X] Conference       [X] Date            ║", "║   [X] Nonconference    [X] Opponent        ║",
                "║   [X] Tournament       [X] Type            ║", "║                        [X] Location        ║",
                "║   Location:                                ║", "║   [X] Home                                 ║",
                "║   [X] Away              OK    ▄ Cancel  ▄  ║", "║   [X] Neutral         ▀▀▀▀▀▀▀▀▀ ▀▀▀▀▀▀▀▀▀  ║",
                "║                                            ║", "╚════════════════════════════════════════════╝"}));
}

TEST_F(OptionsDialogTest, ThePlayerSeasonDialogNamesThePlayer) {
  std::vector<std::string> seen;
  snapshot(seen, 12, 2, 55, 5);
  pressCancel(statOptionsSpec(statReport::playerSeason, "Baker, Tom"));
  getPSRptSpec(*app.deskTop, settings, messages, "Baker, Tom");
  EXPECT_EQ(seen, (std::vector<std::string>{"╔═[■]═══════ Player Season Report Options ════════════╗",
                                            "║                                                     ║",
                                            "║                    Baker, Tom                       ║",
                                            "║                                                     ║"}));
}

// The twelve column dialogs come from one table: each stands where it
// should with its title, and the items of its first cluster.
TEST_F(OptionsDialogTest, EachColumnDialogHasItsTitleAndPlace) {
  struct placeCase {
    statReport report;
    statSection section;
    int left, top;
    std::string title;
  };
  const placeCase cases[] = {
      {statReport::teamGame, statSection::hitting, 10, 0, "Team Game Report--Hitting/Running Selections"},
      {statReport::teamGame, statSection::fielding, 9, 3, "Team Game Report--Fielding/Catching Selections"},
      {statReport::teamGame, statSection::pitching, 14, 3, "Team Game Report--Pitching Selections"},
      {statReport::playerSeason, statSection::hitting, 10, 0, "Player Season Report--Hitting/Running Selections"},
      {statReport::playerSeason, statSection::fielding, 9, 3, "Player Season Report--Fielding/Catching Selections"},
      {statReport::playerSeason, statSection::pitching, 14, 3, "Player Season Report--Pitching Selections"},
      {statReport::seasonGames, statSection::hitting, 9, 0, "Team Season Games Report--Hitting/Running Selections"},
      {statReport::seasonGames, statSection::fielding, 8, 3, "Team Season Games Report--Fielding/Catching Selections"},
      {statReport::seasonGames, statSection::pitching, 12, 3, "Team Season Games Report--Pitching Selections"},
      {statReport::seasonPlayers, statSection::hitting, 8, 0, "Team Season Players Report--Hitting/Running Selections"},
      {statReport::seasonPlayers, statSection::fielding, 7, 3,
       "Team Season Players Report--Fielding/Catching Selections"},
      {statReport::seasonPlayers, statSection::pitching, 11, 3, "Team Season Players Report--Pitching Selections"},
  };
  for (const placeCase& c : cases) {
    SCOPED_TRACE(c.title);
    std::string frame;
    screen.pushCheck([&] { frame = screen.text(c.left, c.top + kDesktopTop, 80 - c.left); });
    pressCancel(columnDialogSpec(c.report, c.section));
    std::array<std::uint16_t, 83> words{};
    words.fill(1);
    EXPECT_EQ(getColumnSpec(*app.deskTop, c.report, c.section, words), cmCancel);
    EXPECT_EQ(frame.rfind("╔═[■]", 0), 0u) << frame;
    EXPECT_NE(frame.find(" " + c.title + " "), std::string::npos) << frame;
  }
}

TEST_F(OptionsDialogTest, TheHittingColumnsOfTheSeasonPlayersReport) {
  std::vector<std::string> seen;
  snapshot(seen, 8, 1, 64, 22);
  TSReport::words words = TSReport().values();
  pressCancel(columnDialogSpec(statReport::seasonPlayers, statSection::hitting));
  getColumnSpec(*app.deskTop, statReport::seasonPlayers, statSection::hitting, words);
  EXPECT_EQ(seen, (std::vector<std::string>{"╔═[■]═ Team Season Players Report--Hitting/Running Selections ═╗",
                                            "║                                                              ║",
                                            "║                       Hitting Stats:                         ║",
                                            "║   [X] At Bats                  [X] Strike Outs               ║",
                                            "║   [X] Runs                     [X] Call Third Strikes        ║",
                                            "║   [X] Hits                     [X] Hit By Pitch              ║",
                                            "║   [X] Doubles                  [X] Reached Base on Error     ║",
                                            "║   [X] Triples                  [X] Advanced Runner to 3rd    ║",
                                            "║   [X] Home Runs                [X] Game Winning Hit          ║",
                                            "║   [X] Walks                    [X] Qality at Bat             ║",
                                            "║   [X] Runs Batted In           [X] Batting Average           ║",
                                            "║   [X] Sacrifices               [X] Slugging Average          ║",
                                            "║                                [X] On Base Average           ║",
                                            "║   Running Stats:                                             ║",
                                            "║   [X] Stolen Base Attempts     Miscellaneous Stats:          ║",
                                            "║   [X] Stolen Bases             [X] Missed Signal             ║",
                                            "║   [X] Double Play Breakups     [X] General Mental Mistake    ║",
                                            "║   [X] Heads Up Baserunning     [X] Rating...                 ║",
                                            "║   [X] Picked Off Base                                        ║",
                                            "║   [X] Failure to Slide           OK    ▄      Cancel  ▄      ║",
                                            "║                                ▀▀▀▀▀▀▀▀▀      ▀▀▀▀▀▀▀▀▀      ║",
                                            "╚══════════════════════════════════════════════════════════════╝"}));
}

// Only a word of exactly 1 shows ticked (a settings file edited elsewhere
// may hold 2); after OK every word of the block is 0 or 1 and the words
// outside it are as they were.
TEST_F(OptionsDialogTest, AColumnDialogRewritesItsBlockAsZerosAndOnes) {
  gameReport::words words = gameReport().values();
  std::size_t first = tgWord::pitchingColumns;
  words[first] = 2;      // IP
  words[first + 1] = 0;  // H
  words[tgWord::abbreviationKey] = 7;
  screen.pushText(" ");  // IP ticked
  pressOK(columnDialogSpec(statReport::teamGame, statSection::pitching));
  EXPECT_EQ(getColumnSpec(*app.deskTop, statReport::teamGame, statSection::pitching, words), cmOK);
  EXPECT_EQ(words[first], 1);
  EXPECT_EQ(words[first + 1], 0);
  for (std::size_t w = first + 2; w < first + 16; ++w) EXPECT_EQ(words[w], 1) << w;
  EXPECT_EQ(words[tgWord::abbreviationKey], 7);
  EXPECT_EQ(words[tgWord::pitching], 1);
}

TEST_F(OptionsDialogTest, OnlyTheIncludedTablesGetAColumnDialog) {
  gameReport onlyFielding;
  onlyFielding[tgWord::hitting] = 0;
  onlyFielding[tgWord::pitching] = 0;
  ASSERT_EQ(settings.setGmRpt(onlyFielding), StoreResult::ok);
  std::string shown;
  pressOK(statOptionsSpec(statReport::teamGame));
  screen.pushCheck([&] { shown = screen.text(9, 3 + kDesktopTop, 61); });
  pressOK(columnDialogSpec(statReport::teamGame, statSection::fielding));
  EXPECT_EQ(getTGRptSpec(*app.deskTop, settings, messages), cmOK);
  EXPECT_NE(shown.find("Team Game Report--Fielding/Catching Selections"), std::string::npos) << shown;
  EXPECT_EQ(reportMgr(season.directory()).getGmRpt(), onlyFielding);
}

TEST_F(OptionsDialogTest, TheRatingDialogSavesTheWeightsOnOK) {
  std::vector<std::string> seen;
  snapshot(seen, 0, 1, 80, 5);
  screen.pushText("4");  // Runs: the first field has the focus, its text selected
  screen.pushKey(kbTab);
  screen.pushKey(kbTab);
  screen.pushText("7");  // Doubles
  rateOK();
  EXPECT_EQ(getRating(*app.deskTop, settings), cmOK);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "╔═[■]════════════════════════ Enter Rating Values ═════════════════════════════╗",
                      "║        Hitting Stats:       Running/Misc Stats:           Pitching Stats:    ║",
                      "║               Runs: 1                 Steals: 1                   Hits: 0    ║",
                      "║               Hits: 1        Caught Stealing: 0                   Runs: 0    ║",
                      "║            Doubles: 1       Dbl Play Breakup: 1            Earned Runs: -1   ║"}));
  ratingRecord expected;
  expected[0] = 4;
  expected[2] = 7;
  EXPECT_EQ(reportMgr(season.directory()).getRteRec(), expected);
}

TEST_F(OptionsDialogTest, TheRatingDialogKeepsEachWeightInItsRange) {
  screen.pushText("5");  // Runs counts up: 5 is taken
  for (int i = 0; i < 8; ++i) screen.pushKey(kbTab);
  screen.pushText("3");  // Strike Outs counts down: 3 is refused when OK is pressed
  rateOK();
  screen.pushKey(kbEnter);  // the field's own message
  rateCancel();
  EXPECT_EQ(getRating(*app.deskTop, settings), cmCancel);
  EXPECT_EQ(savedSettings(), "");
  EXPECT_EQ(settings.getRteRec(), ratingRecord());
}

}  // namespace
