// The six report commands from their options dialog to the report's text,
// what they save and when, every refusal and every Cancel point.

#include <filesystem>
#include <functional>
#include <span>
#include <sstream>

#include "reportCommandFixture.h"
#include "reports/columnLayout.h"
#include "reports/statColumns.h"
#include "reports/teamGameReport.h"
#include "reports/ui/columnDialogs.h"
#include "reports/ui/leadersCommands.h"
#include "reports/ui/optionsDialogs.h"
#include "storage/gameFile.h"

namespace {

using ReportCommandTest = reportCommandTest;

TEST_F(ReportCommandTest, DisplayRosterFromTheDialogToTheFile) {
  // Screen off, File on: the destination boxes have the focus.
  screen.pushText(" ");
  screen.pushKeys({kbDown, kbDown});
  screen.pushText(" ");
  pressOK(rosterOptionsSpec());
  fileName("ROSTER.TXT");
  displayRoster(session);

  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(fileText("ROSTER.TXT"), golden("roster_all.txt"));
  EXPECT_EQ(printer.starts, 0);
  EXPECT_EQ(reportWindow, nullptr);
  rosterReport expected;
  expected[rosterWord::screen] = 0;
  expected[rosterWord::file] = 1;
  EXPECT_EQ(settings.getRosterRpt(), expected);
  EXPECT_EQ(reportMgr(season.directory()).getRosterRpt(), expected);
}

// File the only destination of a report's options.
template <typename Record>
Record toFileOnly(Record record) {
  record[destinationWord::screen] = 0;
  record[destinationWord::printer] = 0;
  record[destinationWord::file] = 1;
  return record;
}

// OK in the column dialogs of all three tables of `report`.
void acceptColumns(reportCommandTest& t, statReport report) {
  // The clicks are used up in the order in which the command opens the dialogs: hitting, fielding,
  // pitching. All three tables must be on in the options; a click meant for a dialog that does not
  // open would go to the next one.
  for (statSection section : {statSection::hitting, statSection::fielding, statSection::pitching})
    t.pressOK(columnDialogSpec(report, section));
}

TEST_F(ReportCommandTest, DisplayScheduleWritesTheScheduleToTheFile) {
  ASSERT_EQ(settings.setSchedRpt(toFileOnly(schedReport())), StoreResult::ok);
  pressOK(schedOptionsSpec());
  fileName("SCHED.TXT");
  displaySched(session);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(fileText("SCHED.TXT"), golden("schedule_all.txt"));
}

// Each statistic report from its options to the file: OK in the options
// dialog and in each column dialog, the file name, the rating weights
// (every column is on, the rating too), and the report's whole text.
TEST_F(ReportCommandTest, EachStatisticReportRunsItsDialogsInOrderAndWritesItsText) {
  struct statCase {
    statReport report;
    const char* file;
    std::function<void(reportCommandTest&)> pick;  // keys before the options dialog
    std::function<void(reportCommandTest&)> run;
    std::string expected;
  };
  auto noPick = [](reportCommandTest&) {};
  const statCase cases[] = {
      {statReport::teamGame, "GAME.TXT", noPick,
       [](reportCommandTest& t) {
         gameFile game(t.gamePath("Apr  2"));
         teamGameReport(t.session, game);
       },
       golden("game_northside_all.txt") + golden("key_teamGame_all.txt")},
      {statReport::seasonGames, "TSG.TXT", noPick, [](reportCommandTest& t) { teamSeasonGmRpt(t.session); },
       golden("season_heading_all.txt") + golden("tsg_sections_all.txt") + golden("key_teamSeason_all.txt")},
      {statReport::seasonPlayers, "TSP.TXT", noPick, [](reportCommandTest& t) { teamSeasonReport(t.session); },
       golden("season_heading_all.txt") + golden("tsp_sections_all.txt") + golden("key_teamSeason_all.txt")},
      {statReport::playerSeason, "PS.TXT",
       [](reportCommandTest& t) {  // the player picker comes first
         t.screen.pushText("Baker");
         t.screen.pushKey(kbEnter);
       },
       [](reportCommandTest& t) { playerSeasonReport(t.session); },
       golden("ps_baker_all.txt") + golden("key_teamGame_all.txt")},
  };
  ASSERT_EQ(settings.setGmRpt(toFileOnly(gameReport())), StoreResult::ok);
  ASSERT_EQ(settings.setTSGRpt(toFileOnly(TSGReport())), StoreResult::ok);
  ASSERT_EQ(settings.setTSRpt(toFileOnly(TSReport())), StoreResult::ok);
  ASSERT_EQ(settings.setPSRpt(toFileOnly(PSReport())), StoreResult::ok);
  for (const statCase& c : cases) {
    SCOPED_TRACE(c.file);
    c.pick(*this);
    pressOK(statOptionsSpec(c.report, "Baker, Tom"));
    acceptColumns(*this, c.report);
    fileName(c.file);
    rateOK();
    c.run(*this);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
    EXPECT_EQ(fileText(c.file), c.expected);
    EXPECT_EQ(screen.pending(), 0u);
  }
}

TEST_F(ReportCommandTest, ScreenDestinationOpensTheReportWindow) {
  schedReport screenOnly;
  screenOnly[schedWord::screen] = 1;
  screenOnly[schedWord::printer] = 0;
  ASSERT_EQ(settings.setSchedRpt(screenOnly), StoreResult::ok);
  pressOK(schedOptionsSpec());
  displaySched(session);
  EXPECT_NE(reportWindow, nullptr);
  EXPECT_EQ(printer.starts, 0);
}

TEST_F(ReportCommandTest, TheScreenAloneGetsTheReportByDefault) {
  pressOK(schedOptionsSpec());
  displaySched(session);
  EXPECT_NE(reportWindow, nullptr);
  EXPECT_EQ(printer.starts, 0);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

TEST_F(ReportCommandTest, ThePrinterGetsTheReportLineByLine) {
  schedReport printerOnly;
  printerOnly[schedWord::screen] = 0;
  printerOnly[schedWord::printer] = 1;
  ASSERT_EQ(settings.setSchedRpt(printerOnly), StoreResult::ok);
  pressOK(schedOptionsSpec());
  displaySched(session);
  std::string text = golden("schedule_all.txt");
  std::string printed;
  for (char c : text) {
    printed += c;
    if (c == '\n') printed += '\r';
  }
  EXPECT_EQ(printer.bytes, printed + "\f");
}

// Cancel in the pitching column dialog after OK in the hitting (with At
// Bats unticked) and fielding dialogs: the team game and team season
// reports save nothing, the player season report saves the options and
// the columns of the dialogs that ended with OK. No report is made.
TEST_F(ReportCommandTest, ACancelledColumnDialogSavesOnlyForThePlayerSeasonReport) {
  struct cancelCase {
    statReport report;
    std::function<void(reportCommandTest&)> run;
    std::function<void(reportCommandTest&)> pick;  // keys before the options dialog
  };
  auto noPick = [](reportCommandTest&) {};
  const cancelCase cases[] = {
      {statReport::teamGame,
       [](reportCommandTest& t) {
         gameFile game(t.gamePath("Apr  2"));
         teamGameReport(t.session, game);
       },
       noPick},
      {statReport::seasonGames, [](reportCommandTest& t) { teamSeasonGmRpt(t.session); }, noPick},
      {statReport::seasonPlayers, [](reportCommandTest& t) { teamSeasonReport(t.session); }, noPick},
      {statReport::playerSeason, [](reportCommandTest& t) { playerSeasonReport(t.session); },
       [](reportCommandTest& t) {
         t.screen.pushText("Baker");
         t.screen.pushKey(kbEnter);
       }},
  };
  for (const cancelCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.report));
    ASSERT_EQ(settings.setGmRpt(gameReport()), StoreResult::ok);
    ASSERT_EQ(settings.setTSGRpt(TSGReport()), StoreResult::ok);
    ASSERT_EQ(settings.setTSRpt(TSReport()), StoreResult::ok);
    ASSERT_EQ(settings.setPSRpt(PSReport()), StoreResult::ok);
    std::string before = savedSettings();
    c.pick(*this);
    pressOK(statOptionsSpec(c.report, "Baker, Tom"));
    screen.pushText(" ");  // unticks At Bats
    pressOK(columnDialogSpec(c.report, statSection::hitting));
    pressOK(columnDialogSpec(c.report, statSection::fielding));
    pressCancel(columnDialogSpec(c.report, statSection::pitching));
    c.run(*this);
    EXPECT_EQ(screen.pending(), 0u);
    EXPECT_EQ(printer.starts, 0);
    if (c.report != statReport::playerSeason) {
      EXPECT_EQ(savedSettings(), before);
      continue;
    }
    PSReport expected;
    expected[psWord::hittingColumns] = 0;
    EXPECT_EQ(reportMgr(season.directory()).getPSRpt(), expected);
  }
}

// A Cancel after the options step ends the command without a report; the
// options chosen just before stay saved.
TEST_F(ReportCommandTest, ACancelAfterTheOptionsProducesNothingAndKeepsThem) {
  struct laterCancel {
    const char* what;
    std::function<void(reportCommandTest&)> script;
    std::function<void(reportCommandTest&)> run;
    std::function<bool(const reportMgr&)> saved;
  };
  const laterCancel cases[] = {
      {"file name of the schedule",
       [](reportCommandTest& t) {
         t.pressOK(schedOptionsSpec());
         t.screen.pushKey(kbEsc);
       },
       [](reportCommandTest& t) { displaySched(t.session); },
       [](const reportMgr& m) { return m.getSchedRpt()[schedWord::file] == 1; }},
      {"game picker of the season games",
       [](reportCommandTest& t) {
         t.pressOK(statOptionsSpec(statReport::seasonGames));
         t.screen.pushKey(kbEsc);
       },
       [](reportCommandTest& t) { teamSeasonGmRpt(t.session); },
       [](const reportMgr& m) { return m.getTSGRpt()[tsgWord::games] == selectedGames; }},
      {"player picker of the season players",
       [](reportCommandTest& t) {
         t.pressOK(statOptionsSpec(statReport::seasonPlayers));
         t.screen.pushKey(kbEsc);
       },
       [](reportCommandTest& t) { teamSeasonReport(t.session); },
       [](const reportMgr& m) { return m.getTSRpt()[tspWord::players] == tspSelectPlayers; }},
      {"rating weights of the team game",
       [](reportCommandTest& t) {
         t.pressOK(statOptionsSpec(statReport::teamGame));
         t.pressOK(columnDialogSpec(statReport::teamGame, statSection::hitting));
         t.fileName("GAME.TXT");
         t.rateCancel();
       },
       [](reportCommandTest& t) {
         gameFile game(t.gamePath("Apr  2"));
         teamGameReport(t.session, game);
       },
       [](const reportMgr& m) { return m.getGmRpt()[tgWord::file] == 1; }},
      {"player picker of the player season", [](reportCommandTest& t) { t.screen.pushKey(kbEsc); },
       [](reportCommandTest& t) { playerSeasonReport(t.session); },
       [](const reportMgr& m) { return m.getPSRpt() == PSReport(); }},
  };
  // File only; Select where a picker is asked for; only the hitting table.
  schedReport sched = toFileOnly(schedReport());
  TSGReport tsg = toFileOnly(TSGReport());
  tsg[tsgWord::games] = selectedGames;
  tsg[tsgWord::hitting] = tsg[tsgWord::fielding] = tsg[tsgWord::pitching] = 0;
  TSReport tsp = toFileOnly(TSReport());
  tsp[tspWord::players] = tspSelectPlayers;
  tsp[tspWord::hitting] = tsp[tspWord::fielding] = tsp[tspWord::pitching] = 0;
  gameReport tg = toFileOnly(gameReport());
  tg[tgWord::fielding] = tg[tgWord::pitching] = 0;
  for (const laterCancel& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(settings.setSchedRpt(sched), StoreResult::ok);
    ASSERT_EQ(settings.setTSGRpt(tsg), StoreResult::ok);
    ASSERT_EQ(settings.setTSRpt(tsp), StoreResult::ok);
    ASSERT_EQ(settings.setGmRpt(tg), StoreResult::ok);
    std::remove(settings.getPath().c_str());
    c.script(*this);
    c.run(*this);
    EXPECT_EQ(screen.pending(), 0u);
    EXPECT_TRUE(c.saved(reportMgr(season.directory())));
    EXPECT_EQ(printer.starts, 0);
    EXPECT_EQ(reportWindow, nullptr);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  }
  EXPECT_EQ(fileText("GAME.TXT"), "") << "the name was taken, no report was written";
}

// Players on Select: the box score lists the players marked in the
// picker, with the game's records of them.
TEST_F(ReportCommandTest, TeamGamePlayersOnSelectAreThoseMarked) {
  gameReport words = toFileOnly(gameReport());
  words[tgWord::players] = tgSelectPlayers;
  words[tgWord::fielding] = words[tgWord::pitching] = 0;
  tgOptions values = words.values();
  columnWordsOf(std::span<std::uint16_t>(values), statReport::teamGame, statSection::hitting)[hittingColumn::rating] =
      0;  // no rating weights
  words.set(values);
  ASSERT_EQ(settings.setGmRpt(words), StoreResult::ok);
  pressOK(statOptionsSpec(statReport::teamGame));
  pressOK(columnDialogSpec(statReport::teamGame, statSection::hitting));
  fileName("GAME.TXT");
  screen.pushKeys({kbDown, kbIns});  // Adams, Baker, Cole: marks Baker
  screen.pushKey(kbEnter);
  gameFile game(gamePath("Apr  2"));
  teamGameReport(session, game);

  playerRecordList baker;
  baker.insert(*game.getPlayerRecList()->findPlayerRec("Baker, Tom"));
  std::ostringstream expected;
  writeTGReport(expected, settings.getGmRpt().values(), season.team, game, *season.games, baker,
                settings.getRteRec().values());
  EXPECT_EQ(fileText("GAME.TXT"), expected.str());
  EXPECT_EQ(fileText("GAME.TXT").find("Adams"), std::string::npos);
}

// A team of its own (the Hawks) for the refusals, in a directory of its
// own; the session works on it.
struct hawksTeam {
  // Members are initialized in the order they are declared, whatever this list says: the season,
  // the team, the settings, then the session. The session refers to all of the others, so it has
  // to stay last.
  explicit hawksTeam(uiTest& t) : session{*t.app.deskTop, settings, t.messages, f.team, *f.games, t.context} {}
  reportFixture f;
  // Calls makeTeam as part of the initialization, after `f` exists and before the settings and the
  // session are set up. The comma gives the flag its value of true; the call is what matters.
  // Moving this member below `session` would let the session take its team and games before the
  // team is made.
  bool made = (f.makeTeam("Hawks", 9, 0), true);
  reportMgr settings{f.directory()};
  reportSession session;
};

using ReportRefusalTest = uiTest;

// Each command is run on a team that lacks what it needs. It must show one message, open no dialog
// and save nothing.
TEST_F(ReportRefusalTest, EachCommandRefusesWhatItCannotReport) {
  const std::string noPlayers = "There are no players entered for this team.";
  const std::string noGames = "There are no games entered for this team.";
  struct refusal {
    const char* what;
    std::function<void(hawksTeam&)> setUp;
    std::function<void(hawksTeam&)> run;
    std::string message;
  };
  auto nothing = [](hawksTeam&) {};
  auto withPlayer = [](hawksTeam& h) { h.f.addPlayer("Diaz", "Al", 9, 5, 10, 160, 1, posPitcher); };
  // Adds the player first, so that a refusal for this team cannot be the one about having no
  // players.
  auto withGame = [withPlayer](hawksTeam& h) {
    withPlayer(h);
    h.f.addGame("05/02/26", "Westside", locAway, gameNonconference);
  };
  const refusal cases[] = {
      {"roster without players", nothing, [](hawksTeam& h) { displayRoster(h.session); }, noPlayers},
      {"player season without players", nothing, [](hawksTeam& h) { playerSeasonReport(h.session); }, noPlayers},
      {"schedule without games", withPlayer, [](hawksTeam& h) { displaySched(h.session); }, noGames},
      {"season games without games", withPlayer, [](hawksTeam& h) { teamSeasonGmRpt(h.session); }, noGames},
      {"season players without games", withPlayer, [](hawksTeam& h) { teamSeasonReport(h.session); }, noGames},
      {"a game without data", withGame, [](hawksTeam& h) { teamGameReport(h.session, *h.f.current); },
       "There are no stats entered for this game."},
  };
  for (const refusal& c : cases) {
    SCOPED_TRACE(c.what);
    // The message sink belongs to the test and outlives each team, so the last case's message has
    // to go first.
    messages.clear();
    // A new team in a new directory for each case, so neither players, games nor saved settings
    // carry over.
    hawksTeam h(*this);
    c.setUp(h);
    c.run(h);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message});
    // A refusal is shown as information, not as an error.
    EXPECT_EQ(messages.messages().front().kind, MessageKind::information);
    EXPECT_EQ(readBytes(h.settings.getPath()), "") << "nothing is saved";
  }
  // This fixture is a plain uiTest without the TearDown check, and no input was queued. A dialog
  // that opened would therefore have shown up in this count.
  EXPECT_EQ(screen.exhaustedReads(), 0) << "no dialog was opened";
}

// The refusals that come after the options step: the options are saved by
// then, and nothing is produced.
TEST_F(ReportRefusalTest, RefusalsAfterTheOptionsLeaveThemSaved) {
  hawksTeam h(*this);
  h.f.addPlayer("Diaz", "Al", 9, 5, 10, 160, 1, posPitcher);
  h.f.addPlayer("Eng", "Bo", 4, 5, 9, 150, 2, posCatcher);
  h.f.addGame("05/02/26", "Westside", locAway, gameNonconference);
  h.f.setStats("Diaz", "Al", {{statSlot::atBats, 2}});
  h.f.addGame("05/09/26", "Central", locHome, gameConference);
  h.f.setOpponent({{opntSlot::opAtBats, 30}});  // data, but nobody of the team played

  // Played players, no tables: the options dialog alone.
  gameReport played;
  played[tgWord::players] = tgPlayedPlayers;
  for (std::size_t w : {tgWord::hitting, tgWord::fielding, tgWord::pitching}) played[w] = 0;
  ASSERT_EQ(h.settings.setGmRpt(played), StoreResult::ok);
  std::remove(h.settings.getPath().c_str());
  clusterDialogSpec tg = statOptionsSpec(statReport::teamGame);
  screen.pushClick(tg.bounds.a.x + tg.ok.a.x + 2, tg.bounds.a.y + tg.ok.a.y + 1);
  teamGameReport(h.session, *h.f.current);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"No player data is entered for this game."});
  EXPECT_EQ(reportMgr(h.f.directory()).getGmRpt(), h.settings.getGmRpt());

  // A player without the data-entered flag: refused after the picker.
  messages.clear();
  screen.pushText("Eng");
  screen.pushKey(kbEnter);
  playerSeasonReport(h.session);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"There are no stats entered for this player."});

  // Conference games only: the player's one game is not among them.
  messages.clear();
  PSReport conference;
  conference[psWord::games] = conferenceGames;
  for (std::size_t w : {psWord::hitting, psWord::fielding, psWord::pitching}) conference[w] = 0;
  ASSERT_EQ(h.settings.setPSRpt(conference), StoreResult::ok);
  std::remove(h.settings.getPath().c_str());
  screen.pushText("Diaz");
  screen.pushKey(kbEnter);
  clusterDialogSpec ps = statOptionsSpec(statReport::playerSeason, "Diaz, Al");
  screen.pushClick(ps.bounds.a.x + ps.ok.a.x + 2, ps.bounds.a.y + ps.ok.a.y + 1);
  playerSeasonReport(h.session);
  EXPECT_EQ(messages.texts(),
            std::vector<std::string>{"For the games selected, there are no stats entered for this player."});
  EXPECT_EQ(reportMgr(h.f.directory()).getPSRpt(), conference);
  EXPECT_EQ(printer.starts, 0);
  EXPECT_EQ(screen.exhaustedReads(), 0);
}

}  // namespace

namespace {

// With one game file that cannot be read, every report would leave that
// game out in silence (a season record of 12-8 for 12-9): each command
// refuses before its first dialog, in one box that names the file.
TEST_F(ReportCommandTest, EveryReportRefusesWhileAGameFileCannotBeRead) {
  const std::string broken = gamePath("Apr  9");
  ASSERT_FALSE(broken.empty());
  const std::string name = broken.substr(broken.rfind('/') + 1);
  gameFile selected(gamePath("Apr  2"));
  std::filesystem::remove(broken);
  std::filesystem::create_directory(broken);
  const struct {
    const char* name;
    std::function<void()> run;
  } cases[] = {
      {"roster", [&] { displayRoster(session); }},
      {"schedule", [&] { displaySched(session); }},
      {"team game", [&] { teamGameReport(session, selected); }},
      {"season games", [&] { teamSeasonGmRpt(session); }},
      {"season players", [&] { teamSeasonReport(session); }},
      {"player season", [&] { playerSeasonReport(session); }},
      {"season leaders", [&] { seasonLeadersReport(session); }},
      {"season web pages", [&] { seasonWebPages(session); }},
  };
  ScopedMessageSink storageToo(messages);  // what the game directory's scan tells
  const RecordingMessageSink::Message refusal{
      "The report was not made: the game file " + name + " could not be read.  Check the disk.", MessageKind::error,
      mbOK};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    c.run();
    EXPECT_EQ(messages.messages(), std::vector<RecordingMessageSink::Message>{refusal});
  }
  EXPECT_EQ(printer.starts, 0);
  EXPECT_EQ(reportWindow, nullptr);
  EXPECT_EQ(screen.exhaustedReads(), 0) << "no dialog was opened";
}

}  // namespace
