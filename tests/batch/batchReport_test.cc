// The batch form: one report's text on the output stream from the saved
// options in the current directory, refusals on the error stream.

#include "batch/batchReport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "batch/batchExport.h"
#include "batchRun.h"
#include "eaglesSeasonSuite.h"
#include "records/textEncoding.h"
#include "reportFixture.h"
#include "reports/optionWords.h"
#include "storage/reportMgr.h"
#include "support/goldenText.h"
#include "support/scratchDir.h"

namespace {

const std::string tryHelp = "Try 'scoreloft --help'.\n";

class BatchReport : public EaglesSeasonSuite {
 protected:
  void TearDown() override { std::remove(reportMgr::fileName); }
};

TEST_F(BatchReport, EachReportWithTheDefaultOptions) {
  struct reportCase {
    std::vector<std::string> args;
    std::string text;
  };
  const reportCase cases[] = {
      {{"roster", "--team", "Eagles"}, golden("roster_all.txt")},
      {{"schedule", "--team", "Eagles"}, golden("schedule_all.txt")},
      {{"game", "--team", "Eagles", "--game", "3"}, golden("game_northside_all.txt") + golden("key_teamGame_all.txt")},
      {{"season-games", "--team", "Eagles"},
       golden("season_heading_all.txt") + golden("tsg_sections_all.txt") + golden("key_teamSeason_all.txt")},
      {{"season-players", "--team", "Eagles"},
       golden("season_heading_all.txt") + golden("tsp_sections_all.txt") + golden("key_teamSeason_all.txt")},
      {{"player-season", "--player", "Baker, Tom", "--team", "Eagles"},
       golden("ps_baker_all.txt") + golden("key_teamGame_all.txt")},
  };
  for (const reportCase& c : cases) {
    batchResult result = runBatch(c.args);
    EXPECT_EQ(result.status, 0) << c.args[0];
    EXPECT_EQ(result.err, "") << c.args[0];
    EXPECT_EQ(result.out, c.text) << c.args[0];
  }
}

TEST_F(BatchReport, UsesTheSavedOptions) {
  {
    reportMgr settings;
    schedReport words;
    for (std::size_t word : {6, 8, 14, 15}) words[word] = 0;
    ASSERT_EQ(settings.setSchedRpt(words), StoreResult::ok);
    TSGReport narrow;
    narrow.set({});
    narrow[3] = 1;
    for (std::size_t word : {4, 6, 14, 16, 32, 77, 80}) narrow[word] = 1;
    ASSERT_EQ(settings.setTSGRpt(narrow), StoreResult::ok);
    PSReport select;
    select[3] = 4;  // Select: the batch form takes every game
    ASSERT_EQ(settings.setPSRpt(select), StoreResult::ok);
  }
  EXPECT_EQ(runBatch({"schedule", "--team", "Eagles"}).out, golden("schedule_away.txt"));
  EXPECT_EQ(runBatch({"season-games", "--team", "Eagles"}).out, golden("tsg_narrow.txt"));
  std::string selected = golden("ps_baker_all.txt");
  std::string title = "Player Season Report:  Selected Games";
  std::string all = "Player Season Report:  All Games";
  selected.replace(selected.find(all) - 24, 24 + all.size(), std::string(21, ' ') + title);
  EXPECT_EQ(runBatch({"player-season", "--team", "Eagles", "--player", "Baker, Tom"}).out,
            selected + golden("key_teamGame_all.txt"));
}

// The text of `report` without its title line (the line that names the set
// of games).
std::string withoutTitle(std::string report) {
  const std::size_t title = report.find("Team Season Report:");
  const std::size_t start = report.rfind('\n', title) + 1;
  report.erase(start, report.find('\n', title) + 1 - start);
  return report;
}

TEST_F(BatchReport, SplitsWorkAsTheGamesPickedInTheSelectDialog) {
  batchResult split = runBatch({"season-players", "--team", "Eagles", "--type", "conference"});
  EXPECT_EQ(split.status, 0) << split.err;
  EXPECT_NE(split.out.find("Team Season Report:  Selected Games"), std::string::npos);
  {
    reportMgr settings;
    TSReport conference = settings.getTSRpt();
    conference[3] = 1;
    ASSERT_EQ(settings.setTSRpt(conference), StoreResult::ok);
  }
  batchResult saved = runBatch({"season-players", "--team", "Eagles"});
  EXPECT_EQ(withoutTitle(split.out), withoutTitle(saved.out));

  batchResult none = runBatch({"season-games", "--team", "Eagles", "--from", "2030-01-01"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "scoreloft: No game of the schedule matches the splits given.\n");
  EXPECT_EQ(none.out, "");
  batchResult bad = runBatch({"player-season", "--team", "Eagles", "--player", "Baker, Tom", "--at", "road"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, "scoreloft: --at takes home, away or neutral, not \"road\".\n" + tryHelp);
  batchResult notSeason = runBatch({"roster", "--team", "Eagles", "--at", "home"});
  EXPECT_EQ(notSeason.status, 2);
  EXPECT_EQ(notSeason.err, "scoreloft: The roster report does not take \"--at\".\n" + tryHelp);

  // The words of the splits in any case, and a value after "=".
  batchResult typed = runBatch({"Season-Players", "--team=eagles", "--type=Conference"});
  EXPECT_EQ(typed.status, 0) << typed.err;
  EXPECT_EQ(typed.out, split.out);
}

TEST_F(BatchReport, RatesWithTheSavedWeights) {
  {
    reportMgr settings;
    ratingRecord weights;
    weights.set({});
    weights[1] = 2;  // hits only
    ASSERT_EQ(settings.setRteRec(weights), StoreResult::ok);
    gameReport ratingOnly;
    ratingOnly.set({});
    ratingOnly[13] = ratingOnly[41] = 1;
    ASSERT_EQ(settings.setGmRpt(ratingOnly), StoreResult::ok);
  }
  batchResult result = runBatch({"game", "--team", "Eagles", "--game", "3"});
  EXPECT_EQ(result.out, reportEnds(R"(

 Hitting and Running
=====================
                  Rtg
---------------------
Adams, Zed          4
Baker, Tom          6
Cole, Ann           2
---------------------
)"));
}

struct refusalCase {
  std::vector<std::string> args;
  std::string message;
};

TEST_F(BatchReport, RefusalsGoToTheErrorStreamWithNothingOnTheOutput) {
  const refusalCase cases[] = {
      {{"game", "--team", "Eagles", "--game", "5"}, "scoreloft: There are no stats entered for this game.\n"},
      {{"roster", "--team", "Hawks"}, "scoreloft: There is no team named \"Hawks\" here.  Teams: Eagles.\n"},
      {{"player-season", "--team", "Eagles", "--player", "Baker, Tim"},
       "scoreloft: There is no player named \"Baker, Tim\" on the roster.\n"},
      {{"player-season", "--team", "Eagles", "--player", "Baker Tom"},
       "scoreloft: There is no player named \"Baker Tom\" on the roster.\n"},
  };
  for (const refusalCase& c : cases) {
    batchResult result = runBatch(c.args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, c.message);
    EXPECT_EQ(result.out, "");
  }
}

// A game beyond the schedule is a malformed argument too, as for the check.
TEST_F(BatchReport, AGameBeyondTheScheduleIsAMalformedArgument) {
  const batchResult result = runBatch({"game", "--team", "Eagles", "--game", "6"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "scoreloft: There is no game 6 in the schedule; it has 5.\n");
  EXPECT_EQ(result.out, "");
}

TEST_F(BatchReport, AnOutputThatRefusesTheTextIsAFailure) {
  // A stream buffer that takes nothing, as a full disk or a closed pipe does.
  struct refusingBuffer : std::streambuf {
    int overflow(int) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
  } refusing;
  std::ostream out(&refusing);
  std::ostringstream err;
  EXPECT_EQ(runBatchReport({"roster", "--team", "Eagles"}, out, err), 1);
  EXPECT_EQ(err.str(), "scoreloft: Unable to write the report.\n");
}

TEST(BatchReportArguments, BadArgumentsAreRefusedInOneLineWithStatus2) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "Name the report to write."},
      {{"box-score", "--team", "Eagles"},
       "There is no report called \"box-score\"; there are roster, schedule, game, season-games, season-players, "
       "player-season and leaders."},
      {{"roster", "--team"}, "--team needs a value."},
      {{"roster", "--team", "A", "--team", "B"}, "--team is given twice."},
      {{"roster", "--team=A", "--team", "B"}, "--team is given twice."},
      {{"roster", "--team", "Eagles", "--game", "1"}, "The roster report does not take \"--game\"."},
      {{"roster", "--team", "Eagles", "--game=1"}, "The roster report does not take \"--game\"."},
      {{"roster", "--team", "Eagles", "-team", "x"}, "The roster report does not take \"-team\"."},
      {{"game", "--team", "Eagles"}, "Name the game with --game N (its place in the schedule)."},
      {{"player-season", "--team", "Eagles"}, "Name the player with --player \"Last, First\"."},
      {{"game", "--team", "Eagles", "--game", "x1"},
       "--game takes the game's place in the schedule, a number from 1, not \"x1\"."},
      {{"game", "--team", "Eagles", "--game", "-1"},
       "--game takes the game's place in the schedule, a number from 1, not \"-1\"."},
      {{"game", "--team", "Eagles", "--game", "0"},
       "--game takes the game's place in the schedule, a number from 1, not \"0\"."},
      {{"game", "--team", "Eagles", "--game", "99999999999999999999"},
       "--game takes the game's place in the schedule, a number from 1, not \"99999999999999999999\"."},
  };
  for (const auto& [args, message] : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(runBatchReport(args, out, err), 2) << message;
    EXPECT_EQ(err.str(), "scoreloft: " + message + "\n" + tryHelp);
    EXPECT_EQ(out.str(), "");
  }
}

TEST(BatchReportTeams, TheReportCommandsOwnRefusals) {
  reportFixture f;
  f.makeTeam("Hawks", 9, 0);
  const std::string noGames = "scoreloft: There are no games entered for this team.\n";
  EXPECT_EQ(runBatch({"roster", "--team", "Hawks"}).err, "scoreloft: There are no players entered for this team.\n");
  EXPECT_EQ(runBatch({"schedule", "--team", "Hawks"}).err, noGames);
  EXPECT_EQ(runBatch({"season-games", "--team", "Hawks"}).err, noGames);
  EXPECT_EQ(runBatch({"season-players", "--team", "Hawks"}).err, noGames);
  EXPECT_EQ(runBatch({"game", "--team", "Hawks", "--game", "1"}).err, noGames);

  f.addPlayer("Diaz", "Al", 9, 5, 10, 160, 1, posPitcher);
  EXPECT_EQ(runBatch({"player-season", "--team", "Hawks", "--player", "Diaz, Al"}).err,
            "scoreloft: There are no stats entered for this player.\n");
  // Opponent figures only: the game has data, nobody of the team played.
  f.addGame("05/02/26", "Westside", locAway, gameNonconference);
  f.setOpponent({{opntSlot::opAtBats, 30}});
  {
    reportMgr settings;
    gameReport played;
    played[3] = 1;
    ASSERT_EQ(settings.setGmRpt(played), StoreResult::ok);
  }
  batchResult nobody = runBatch({"game", "--team", "Hawks", "--game", "1"});
  EXPECT_EQ(nobody.status, 1);
  EXPECT_EQ(nobody.err, "scoreloft: No player data is entered for this game.\n");
  EXPECT_EQ(nobody.out, "");
  // Figures in a game outside the chosen set.
  f.setStats("Diaz", "Al", {{statSlot::atBats, 2}});
  {
    reportMgr settings;
    PSReport conference;
    conference[3] = 1;
    ASSERT_EQ(settings.setPSRpt(conference), StoreResult::ok);
  }
  EXPECT_EQ(runBatch({"player-season", "--team", "Hawks", "--player", "Diaz, Al"}).err,
            "scoreloft: For the games selected, there are no stats entered for this player.\n");
  std::remove(reportMgr::fileName);
}

TEST(BatchReportTeams, AnUnreadableGameFileIsAFailure) {
  reportFixture f;
  f.makeTeam("Hawks", 9, 0);
  f.addPlayer("Diaz", "Al", 9, 5, 10, 160, 1, posPitcher);
  f.addGame("05/02/26", "Westside", locAway, gameNonconference);
  f.setStats("Diaz", "Al", {{statSlot::atBats, 2}});
  std::string path = f.games->getDFList().front().path;
  f.current.reset();
  {
    // Its schedule item still reads, but the file is larger than any game
    // file, so the game cannot be read.
    std::ofstream grow(path, std::ios::binary | std::ios::app);
    grow << std::string(gameFile::maxFileBytes, 'x');
  }
  batchResult result = runBatch({"season-games", "--team", "Hawks"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("Unable to access game information.  Check the disk."), std::string::npos);
}

TEST(BatchReportTeams, SelectedPlayersOfATeamGameAreTheRostersPlayers) {
  auto hawksGame = [](reportFixture& f) {
    f.makeTeam("Hawks", 9, 0);
    f.addPlayer("Diaz", "Al", 9, 5, 10, 160, 1, posPitcher);
    f.addGame("05/02/26", "Westside", locAway, gameNonconference);
    f.setScore(true, {1, 0, 2}, {0, 0, 1});
    f.setStats("Diaz", "Al", {{statSlot::atBats, 3}, {statSlot::hits, 1}});
  };
  auto gameWith = [](std::uint16_t players) {
    reportMgr settings;
    gameReport options;
    options[tgWord::players] = players;
    EXPECT_EQ(settings.setGmRpt(options), StoreResult::ok);
    batchResult result = runBatch({"game", "--team", "Hawks", "--game", "1"});
    EXPECT_EQ(result.status, 0) << result.err;
    std::remove(reportMgr::fileName);
    return result.out;
  };
  std::string selected, all;
  {
    reportFixture f;
    hawksGame(f);
    // A record whose player is not on the roster (as a file edited elsewhere
    // may hold): the player picker never offers it.
    ASSERT_EQ(f.current->addPlayer(playerName("Ghost", "Gus")), StoreResult::ok);
    ASSERT_EQ(f.current->setPlayerRec(playerName("Ghost", "Gus"), playerSlots({{statSlot::atBats, 4}})),
              StoreResult::ok);
    selected = gameWith(tgSelectPlayers);
    all = gameWith(tgAllPlayers);
  }
  EXPECT_NE(all.find("Ghost, Gus"), std::string::npos);
  reportFixture withoutStray;
  hawksGame(withoutStray);
  EXPECT_EQ(selected, gameWith(tgAllPlayers));
}

}  // namespace

namespace {

// Hernández, Muñoz and Suárez on a roster: one byte a character in the files
// and the layout, UTF-8 on standard output in a UTF-8 locale, with the
// columns where they are for plain names.
class AccentedBatchReport : public ::testing::Test {
 protected:
  void SetUp() override {
    f.makeTeam("Mu\xF1oz Tigers", 7, 1);
    f.addPlayer("Hern\xE1ndez", "Jos\xE9", 12, 6, 0, 170, 3, posOutfield);
    f.addPlayer("Mu\xF1oz", "Ana", 7, 5, 9, 150, 2, posInfield);
    f.addPlayer("Baker", "Tom", 3, 5, 4, 140, 0, posCatcher);
  }
  void TearDown() override { std::remove(reportMgr::fileName); }
  reportFixture f;
};

// The number of characters of valid UTF-8 text; -1 when it is not valid.
int utf8Length(const std::string& s) {
  int n = 0;
  for (size_t i = 0; i < s.size(); ++n) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return -1;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return -1;
    i += len;
  }
  return n;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

TEST_F(AccentedBatchReport, TheRosterOnAUtf8OutputIsValidUtf8AndItsColumnsLineUp) {
  std::ostringstream out, err, latin1Out, latin1Err;
  ASSERT_EQ(runBatchReport({"roster", "--team", "Mu\xC3\xB1oz Tigers"}, out, err, true), 0) << err.str();
  ASSERT_EQ(runBatchReport({"roster", "--team", "Mu\xF1oz Tigers"}, latin1Out, latin1Err, false), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str(), latin1ToUtf8(latin1Out.str()));
  std::vector<std::string> utf8Lines = lines(out.str()), latin1Lines = lines(latin1Out.str());
  ASSERT_EQ(utf8Lines.size(), latin1Lines.size());
  ASSERT_GE(utf8Lines.size(), 8u) << out.str();
  for (size_t i = 0; i < utf8Lines.size(); ++i)
    EXPECT_EQ(utf8Length(utf8Lines[i]), static_cast<int>(latin1Lines[i].size())) << utf8Lines[i];
  EXPECT_EQ(std::vector<std::string>(utf8Lines.begin() + 3, utf8Lines.begin() + 8),
            (std::vector<std::string>{
                "  No.  Name                              Height  Weight  Grade      Position(s)",
                "-------------------------------------------------------------------------------",
                "   3   Tom Baker                         5' 4\"   140 lb  Freshman   C",
                "  12   Jos\xC3\xA9 Hern\xC3\xA1ndez                    6' 0\"   170 lb  Senior     OF",
                "   7   Ana Mu\xC3\xB1oz                         5' 9\"   150 lb  Junior     IF",
            }));
}

// A name is found from its UTF-8 form and from its Latin-1 form, in either
// locale (a scheduled job's C locale too); one Latin-1 cannot hold is not.
TEST_F(AccentedBatchReport, NamesGivenAsUtf8OrLatin1AreFoundAndOthersAreNot) {
  f.addGame("03/14/25", "Central", locHome, gameConference);
  f.setScore(false, {0, 1, 0, 2, 0, 2, 0}, {1, 0, 0, 0, 2, 0, 0});
  f.setStats("Mu\xF1oz", "Ana", {{statSlot::atBats, 3}, {statSlot::hits, 1}});
  struct nameCase {
    std::string team, player;
    int status;
    std::string utf8Err, latin1Err;  // the teams listed in the locale's form
  };
  const std::string noSuchTeam = "scoreloft: There is no team named \"Mu\xC5\x82oz Tigers\" here.  Teams: ";
  const std::string noSuchPlayer = "scoreloft: There is no player named \"Mu\xC5\x82oz, Ana\" on the roster.\n";
  const nameCase cases[] = {
      {"Mu\xC3\xB1oz Tigers", "Mu\xC3\xB1oz, Ana", 0, "", ""},
      {"Mu\xF1oz Tigers", "Mu\xF1oz, Ana", 0, "", ""},
      {"mu\xC3\x91oz tigers", "MU\xD1OZ, ANA", 0, "", ""},  // the case of none of them
      {"Mu\xC5\x82oz Tigers", "Mu\xF1oz, Ana", 1, noSuchTeam + "Mu\xC3\xB1oz Tigers.\n",
       noSuchTeam + "Mu\xF1oz Tigers.\n"},
      {"Mu\xF1oz Tigers", "Mu\xC5\x82oz, Ana", 1, noSuchPlayer, noSuchPlayer},
  };
  for (const nameCase& c : cases)
    for (bool utf8 : {true, false}) {
      std::ostringstream out, err;
      EXPECT_EQ(runBatchReport({"player-season", "--team", c.team, "--player", c.player}, out, err, utf8), c.status)
          << c.team << " / " << c.player << " / " << utf8;
      EXPECT_EQ(err.str(), utf8 ? c.utf8Err : c.latin1Err) << c.team << " / " << c.player << " / " << utf8;
      if (c.status == 0) {
        EXPECT_NE(out.str().find(utf8 ? "Mu\xC3\xB1oz, Ana" : "Mu\xF1oz, Ana"), std::string::npos) << out.str();
      }
    }
}

}  // namespace

namespace {

// The locale decides the report's edge: under a UTF-8 LC_CTYPE the report
// comes out as UTF-8, under the C locale as the program's bytes. The CSV
// export is UTF-8 under both, so that a scheduled job gets what a terminal
// gets.
class Utf8Locale {
 public:
  Utf8Locale() : ok_(std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) {}
  ~Utf8Locale() { std::setlocale(LC_CTYPE, "C"); }
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

TEST_F(AccentedBatchReport, TheLocaleChoosesTheReportsFormAndTheCsvIsAlwaysUtf8) {
  std::ostringstream cReport, cErr, cCsv, cCsvErr;
  ASSERT_FALSE(localeIsUtf8());
  EXPECT_EQ(runBatchReport({"roster", "--team", "Mu\xF1oz Tigers"}, cReport, cErr), 0) << cErr.str();
  EXPECT_NE(cReport.str().find("Ana Mu\xF1oz "), std::string::npos) << cReport.str();
  EXPECT_EQ(runBatchExport({"players", "--team", "Mu\xF1oz Tigers"}, cCsv, cCsvErr), 0) << cCsvErr.str();
  EXPECT_NE(cCsv.str().find("Mu\xC3\xB1oz"), std::string::npos) << cCsv.str();

  Utf8Locale locale;
  if (!locale.ok()) GTEST_SKIP() << "no C.UTF-8 locale here";
  ASSERT_TRUE(localeIsUtf8());
  std::ostringstream report, reportErr, csv, csvErr;
  EXPECT_EQ(runBatchReport({"roster", "--team", "Mu\xC3\xB1oz Tigers"}, report, reportErr), 0) << reportErr.str();
  EXPECT_NE(report.str().find("Ana Mu\xC3\xB1oz "), std::string::npos) << report.str();
  EXPECT_EQ(runBatchExport({"players", "--team", "Mu\xC3\xB1oz Tigers"}, csv, csvErr), 0) << csvErr.str();
  EXPECT_EQ(csv.str(), cCsv.str());
}

}  // namespace

namespace {

// --team may be left out when the directory holds one team; with several
// the user is asked to name one, with their names; with none, that is said.
TEST(BatchTeamChoice, TheOnlyTeamNeedNotBeNamed) {
  reportFixture f;
  f.makeTeam("Hawks", 7, 0);
  f.addPlayer("Diaz", "Al", 9, 5, 10, 160, 1, posPitcher);
  const batchResult named = runBatch({"roster", "--team", "Hawks"});
  const batchResult unnamed = runBatch({"roster"});
  EXPECT_EQ(unnamed.status, 0) << unnamed.err;
  EXPECT_EQ(unnamed.out, named.out);
  std::ostringstream csv, err;
  EXPECT_EQ(runBatchExport({"players"}, csv, err), 0) << err.str();

  f.makeTeam("Owls", 7, 0);
  const batchResult two = runBatch({"roster"});
  EXPECT_EQ(two.status, 2);
  EXPECT_EQ(two.err, "scoreloft: Name the team with --team.  Teams: Hawks, Owls.\n" + tryHelp);
  EXPECT_EQ(two.out, "");
  std::ostringstream csv2, err2;
  EXPECT_EQ(runBatchExport({"players"}, csv2, err2), 2);
  EXPECT_EQ(err2.str(), two.err);
  EXPECT_EQ(runBatch({"roster", "--team", "owls"}).err, "scoreloft: There are no players entered for this team.\n")
      << "a name in another case finds the team";
}

TEST(BatchTeamChoice, AnEmptyDirectorySaysSo) {
  ScratchDir empty{"sl-none"};
  ScopedWorkingDir here(empty.path());
  const batchResult none = runBatch({"roster"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "scoreloft: There are no teams in this directory.\n");
}

}  // namespace
