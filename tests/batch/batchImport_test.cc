// The import of event files through the command line: what it writes into
// a new team and an existing one, that the same files imported again write
// nothing and keep what a coach typed, how a game it refuses is named and
// left out whole, the doubleheader's numbers, the team's limits, and the
// command line's refusals.
#include "batch/batchImport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batchFlags.h"
#include "records/playerNmGr.h"
#include "storage/eventFile.h"
#include "storage/fileOps.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"
#include "support/failingFileOps.h"
#include "support/scratchDir.h"

namespace {

using texts = std::vector<std::string>;

struct importRun {
  int status;
  std::string out, err;
};

importRun runImport(const texts& args) {
  std::ostringstream out, err;
  const int status = runBatchImport(args, out, err);
  return {status, out.str(), err.str()};
}

// `text` with the first `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The line of `text` (from 1) that `what` starts on.
std::string lineOf(const std::string& text, const std::string& what) {
  const std::size_t at = text.find(what);
  return std::to_string(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1);
}

// The first game of the real season's home file, as that file has it.
std::string firstGameOfTheSeason() {
  const char* dir = std::getenv("SCORELOFT_SOURCE_DIR");
  const std::string season =
      readBytes(std::string(dir != nullptr ? dir : SCORELOFT_SOURCE_DIR) + "/tests/scoring/data/2020LAN.EVN");
  return season.substr(0, season.find("\nid,", 1) + 1);
}

const std::string openingDay = firstGameOfTheSeason();
// The same game again on the next day, as a second game of the file.
const std::string nextDay = replaced(replaced(openingDay, "id,LAN202007230", "id,LAN202007240"), "info,date,2020/07/23",
                                     "info,date,2020/07/24");

// Every file of the directory, by name, with its bytes.
std::vector<std::pair<std::string, std::string>> snapshot(const ScratchDir& dir) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const std::string& name : dir.names()) files.emplace_back(name, readBytes(dir.file(name)));
  return files;
}

class BatchImport : public ::testing::Test {
 protected:
  // Writes an event file into the directory and returns its name.
  std::string eventFile(const std::string& name, const std::string& text) {
    writeBytes(dir.file(name), text);
    return name;
  }
  importRun importDodgers(const texts& files, const texts& more = {}) {
    texts args = {"events", "--team", "Dodgers", "--code", "LAN"};
    args.insert(args.end(), more.begin(), more.end());
    args.insert(args.end(), files.begin(), files.end());
    return runImport(args);
  }
  // The team of the directory's first team file, opened.
  void openTeam() { ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok); }
  std::vector<std::string> schedule() {
    gameFileMgr games(team.getDirectory(), team.getTeamFileName(), team, current);
    std::vector<std::string> descriptions;
    for (const scheduleItem& item : games.getScheduleList()) descriptions.push_back(item.getDateOpntStr());
    return descriptions;
  }

  ScratchDir dir{"sl-import"};
  ScopedWorkingDir here{dir.path()};
  slTmFile team;
  std::unique_ptr<gameFile> current;
};

// One real game into a new team: the team (baseball, nine innings), the
// players who appeared for the code, the game with its score and figures,
// and its records, as they came, in its play-by-play file.
TEST_F(BatchImport, AGameGoesIntoANewTeamWithItsPlayersScoreAndPlays) {
  const importRun run = importDodgers({eventFile("2020LAN.EVN", openingDay)});
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "Imported 1 game of LAN into \"Dodgers\": 1 added, 0 changed, 0 as they were; "
            "15 players added to the roster.\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(dir.names(), (texts{"2020LAN.EVN", "SLTM001.SLT", "T001G001.SLE", "T001G001.SLG"}));

  openTeam();
  EXPECT_EQ(team.getTeamName(), "Dodgers");
  EXPECT_EQ(team.getInnings(), 9);
  EXPECT_EQ(team.getTeamType(), 0) << "baseball";
  texts roster;
  for (std::size_t i = 0; i < team.getPlayerList().size(); ++i)
    roster.push_back(team.getPlayerList()[i].getDisplayName());
  EXPECT_EQ(roster, (texts{"Baez, Pedro", "Barnes, Austin", "Bellinger, Cody", "Betts, Mookie", "Ferguson, Caleb",
                           "Graterol, Brusdar", "Hernandez, Enrique", "Kolarek, Adam", "May, Dustin", "Muncy, Max",
                           "Pederson, Joc", "Pollock, AJ", "Seager, Corey", "Taylor, Chris", "Turner, Justin"}));
  const playerNmGr* taylor = team.getPlayer("Taylor, Chris");
  ASSERT_NE(taylor, nullptr);
  EXPECT_EQ(taylor->dataEntered, 1);
  EXPECT_EQ(taylor->positions, posOutfield) << "he came in as a pinch hitter, then played left field";
  EXPECT_EQ(team.getPlayer("Barnes, Austin")->positions, posCatcher);
  EXPECT_EQ(schedule(), texts{"Jul 23  SFN                          HOME"});

  gameFile game(dir.file("T001G001.SLG"));
  gameScores scores{};
  game.getScores(scores);
  gameScores expected{};
  expected[scoreIndex::innings] = 9;
  const std::uint16_t ours[] = {0, 0, 0, 1, 0, 0, 5, 2, 0}, theirs[] = {0, 0, 1, 0, 0, 0, 0, 0, 0};
  for (std::size_t i = 0; i < 9; ++i) {
    expected[scoreIndex::teamInning1 + i] = ours[i];
    expected[scoreIndex::opntInning1 + i] = theirs[i];
  }
  expected[scoreIndex::teamScore] = 8;
  expected[scoreIndex::opntScore] = 1;
  EXPECT_EQ(scores, expected);
  const statRecord& kike = game.getPlayerRec(playerName("Hernandez", "Enrique"))->getStats();
  EXPECT_EQ((std::vector<int>{kike[statSlot::atBats], kike[statSlot::runs], kike[statSlot::hits],
                              kike[statSlot::homeRuns], kike[statSlot::runsBattedIn]}),
            (std::vector<int>{5, 2, 4, 1, 5}));
  EXPECT_EQ(game.getPlayerRec(playerName("Kolarek", "Adam"))->getStats()[statSlot::win], 1);
  const opntStatRecord& them = game.getOpntRec().getStats();
  EXPECT_EQ((std::vector<int>{them[opntSlot::opAtBats], them[opntSlot::opRuns], them[opntSlot::opHits],
                              them[opntSlot::opRunsAllowed], them[opntSlot::opFullInnings]}),
            (std::vector<int>{32, 1, 8, 8, 8}));

  ASSERT_NE(openingDay.find("\r\n"), std::string::npos);
  EXPECT_EQ(readBytes(dir.file("T001G001.SLE")), openingDay) << "the public tools read it as they read the file";
}

// The same files imported again write nothing; a figure the notation
// cannot know that the coach typed since stays, one the replay gives comes
// back from the replay.
TEST_F(BatchImport, TheSameFilesAgainWriteNothingAndKeepWhatTheCoachTyped) {
  const std::string file = eventFile("2020LAN.EVN", openingDay + nextDay);
  ASSERT_EQ(importDodgers({file}).status, 0);
  const auto before = snapshot(dir);
  {
    FailingFileOps ops;
    ScopedFileOps guard(ops);
    const importRun again = importDodgers({file});
    EXPECT_EQ(again.out,
              "Imported 2 games of LAN into \"Dodgers\": 0 added, 0 changed, 2 as they were; "
              "0 players added to the roster.\n");
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(ops.count(FileCall::open) + ops.count(FileCall::rename) + ops.count(FileCall::link) +
                  ops.count(FileCall::unlink),
              0)
        << "no file made, written or removed";
  }
  EXPECT_EQ(snapshot(dir), before);

  {
    gameFile game(dir.file("T001G002.SLG"));
    statRecord slots = game.getPlayerRec(playerName("Muncy", "Max"))->getStats();
    slots[statSlot::qualityAtBats] = 3;
    slots[statSlot::headsUpRunning] = 1;
    slots[statSlot::hits] = 4;
    ASSERT_EQ(game.setPlayerRec(playerName("Muncy", "Max"), slots), StoreResult::ok);
  }
  const importRun third = importDodgers({file});
  EXPECT_EQ(third.out,
            "Imported 2 games of LAN into \"Dodgers\": 0 added, 1 changed, 1 as they were; "
            "0 players added to the roster.\n");
  gameFile game(dir.file("T001G002.SLG"));
  const statRecord& muncy = game.getPlayerRec(playerName("Muncy", "Max"))->getStats();
  EXPECT_EQ(muncy[statSlot::qualityAtBats], 3);
  EXPECT_EQ(muncy[statSlot::headsUpRunning], 1);
  EXPECT_EQ(muncy[statSlot::hits], 1) << "the replay's";
}

// A game with a record that is no record, or a play the replay refuses, is
// named with its file, line and reason and left out whole; the other games
// go in.
TEST_F(BatchImport, ARefusedGameIsNamedAndNothingOfItIsWritten) {
  const std::string shortPlay = replaced(nextDay, "play,1,0,florw001,02,CSX,9/F", "play,1,0,florw001,02,9/F");
  const std::string noRunner = replaced(nextDay, "play,1,0,florw001,02,CSX,9/F", "play,1,0,florw001,02,CSX,9/F.2-3");
  const std::string badLine = lineOf(openingDay + shortPlay, "play,1,0,florw001,02,9/F");
  const std::string refusedLine = lineOf(openingDay + noRunner, "play,1,0,florw001,02,CSX,9/F.2-3");
  const struct {
    const char* name;
    std::string text;
    std::string err;
  } cases[] = {
      {"a record that is no record", openingDay + shortPlay,
       "scoreloft: 2020LAN.EVN, line " + badLine + ": a play record has 6 fields after its type, this one has 5.\n"},
      {"a play the replay refuses", openingDay + noRunner,
       "scoreloft: 2020LAN.EVN, line " + refusedLine + ": Inning 1, top: there is no runner on second.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& name : dir.names()) std::filesystem::remove(dir.file(name));
    const importRun run = importDodgers({eventFile("2020LAN.EVN", c.text)});
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "Imported 1 game of LAN into \"Dodgers\": 1 added, 0 changed, 0 as they were; "
              "15 players added to the roster.\n");
    openTeam();
    EXPECT_EQ(schedule(), texts{"Jul 23  SFN                          HOME"}) << "the other game went in";
  }
  // With no other game, nothing is written at all.
  for (const std::string& name : dir.names()) std::filesystem::remove(dir.file(name));
  const importRun alone = importDodgers({eventFile("2020LAN.EVN", noRunner)});
  EXPECT_EQ(alone.status, 1);
  EXPECT_EQ(alone.err, "scoreloft: 2020LAN.EVN, line " + lineOf(noRunner, "play,1,0,florw001,02,CSX,9/F.2-3") +
                           ": Inning 1, top: there is no runner on second.\n"
                           "scoreloft: The files hold no game of LAN to import.  Teams in them: LAN, SFN.\n");
  EXPECT_EQ(dir.names(), texts{"2020LAN.EVN"});
}

// The later game of a doubleheader against one team carries its number;
// the games go in by date and game number, whatever the order of the files.
TEST_F(BatchImport, ADoubleheadersSecondGameCarriesItsNumber) {
  auto dayGame = [](const std::string& id, int number) {
    return replaced(
        replaced(replaced(openingDay, "id,LAN202007230", "id," + id), "info,date,2020/07/23", "info,date,2020/07/25"),
        "info,number,0", "info,number," + std::to_string(number));
  };
  const std::string second = eventFile("second.EVN", dayGame("LAN202007252", 2));
  const std::string first = eventFile("first.EVN", dayGame("LAN202007251", 1));
  const std::string earlier = eventFile("earlier.EVN", openingDay);
  ASSERT_EQ(importDodgers({second, first, earlier}).status, 0);
  openTeam();
  EXPECT_EQ(schedule(), (texts{"Jul 23  SFN                          HOME", "Jul 25  SFN                          HOME",
                               "Jul 25  SFN (2)                      HOME"}));
  EXPECT_EQ(readBytes(dir.file("T001G003.SLE")).substr(0, 17), "id,LAN202007252\r\n");
  // Imported again, each game finds its own.
  const importRun again = importDodgers({first, second});
  EXPECT_EQ(again.out,
            "Imported 2 games of LAN into \"Dodgers\": 0 added, 0 changed, 2 as they were; "
            "0 players added to the roster.\n");
}

// Our players meet the roster by their names joined: a player the coach
// entered keeps his entry (and what it says); a name too long for the
// roster is cut, and the play-by-play file calls him as the roster does,
// so that he is the same player when the file is read again.
TEST_F(BatchImport, OurPlayersMeetTheRosterByName) {
  ASSERT_EQ(importDodgers({eventFile("2020LAN.EVN", openingDay)}).status, 0);
  openTeam();
  ASSERT_EQ(team.editPlayerName(playerName("Turner", "Justin"),
                                std::make_unique<playerNmGr>("Turner", "Justin", 10, 5, 11, 202, 3, posInfield)),
            StoreResult::ok);
  const std::string longName = replaced(nextDay, "\"Max Muncy\"", "\"Maximilianus Muncy-Vandenberghe\"");
  const importRun run = importDodgers({eventFile("next.EVN", longName)});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Imported 1 game of LAN into \"Dodgers\": 1 added, 0 changed, 0 as they were; "
            "1 player added to the roster.\n");
  ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  EXPECT_EQ(team.getPlayer("Turner, Justin")->uniformNumber, 10);
  EXPECT_NE(team.getPlayer("Muncy-Vandenberghe, Maximilian"), nullptr);
  const std::string plays = readBytes(dir.file("T001G002.SLE"));
  EXPECT_NE(plays.find("start,muncm001,\"Maximilian Muncy-Vandenberghe\",1,1,3\r\n"), std::string::npos);
  EXPECT_EQ(importDodgers({"next.EVN"}).out,
            "Imported 1 game of LAN into \"Dodgers\": 0 added, 0 changed, 1 as they were; "
            "0 players added to the roster.\n");
}

// The 40-game and 40-player limits: the games of the first day past them
// and every game after are left out, with what to do about it; what came
// before stays.
TEST_F(BatchImport, PastTheTeamsLimitsTheImportStopsAndSaysWhereToGoOn) {
  ASSERT_EQ(importDodgers({eventFile("2020LAN.EVN", openingDay)}).status, 0);
  openTeam();
  std::vector<playerNmGr> others;
  for (int i = 0; i < 25; ++i) others.emplace_back("Other", "P" + std::to_string(i), 0, 0, 0, 0, 3, 0);
  ASSERT_EQ(team.addPlayers(others), StoreResult::ok);  // 40 on the roster
  const std::string traded = replaced(nextDay, "\"Max Muncy\"", "\"Max Traded\"");
  const auto before = snapshot(dir);
  const importRun run = importDodgers({eventFile("next.EVN", traded)});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "scoreloft: The roster of \"Dodgers\" would have more than 40 players: the games of LAN from 2020-07-24 "
            "on were not imported.  Import them into another team with --from 2020-07-24.\n");
  EXPECT_EQ(run.out,
            "Imported 0 games of LAN into \"Dodgers\": 0 added, 0 changed, 0 as they were; "
            "0 players added to the roster.\n");
  auto after = snapshot(dir);
  std::erase_if(after, [](const auto& f) { return f.first == "next.EVN"; });
  EXPECT_EQ(after, before);

  // 40 games: the schedule takes 39 more (August 1 to September 8), and
  // the day after is left out.
  std::string season;
  for (int day = 1; day <= 40; ++day) {
    const std::string month = day <= 31 ? "08" : "09";
    const int dayOfMonth = day <= 31 ? day : day - 31;
    const std::string dd = (dayOfMonth < 10 ? "0" : "") + std::to_string(dayOfMonth);
    season += replaced(replaced(openingDay, "id,LAN202007230", "id,LAN2020" + month + dd + "0"), "info,date,2020/07/23",
                       "info,date,2020/" + month + "/" + dd);
  }
  const importRun full = importDodgers({eventFile("season.EVN", season)});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err,
            "scoreloft: The team \"Dodgers\" would have more than 40 games: the games of LAN from 2020-09-09 on "
            "were not imported.  Import them into another team with --from 2020-09-09.\n");
  EXPECT_EQ(full.out,
            "Imported 39 games of LAN into \"Dodgers\": 39 added, 0 changed, 0 as they were; "
            "0 players added to the roster.\n");
  const importRun rest =
      runImport({"events", "--team", "Dodgers 2", "--code", "LAN", "--from", "2020-09-09", "season.EVN"});
  EXPECT_EQ(rest.status, 0) << rest.err;
  EXPECT_EQ(rest.out,
            "Imported 1 game of LAN into \"Dodgers 2\": 1 added, 0 changed, 0 as they were; "
            "15 players added to the roster.\n");
}

TEST_F(BatchImport, WhatIsWrongWithTheCommandLineIsOneLine) {
  eventFile("2020LAN.EVN", openingDay);
  const struct {
    texts args;
    int status;
    std::string err;
  } cases[] = {
      {{}, 2, "Name what to import: events.\n"},
      {{"games"}, 2, "There is no import of \"games\"; there is an import of events.\n"},
      {{"events", "--code", "LAN", "2020LAN.EVN"}, 2, "Name the team with --team.\n"},
      {{"events", "--team", "Dodgers", "2020LAN.EVN"}, 2, "Name the team's code in the event files with --code.\n"},
      {{"events", "--team", "Dodgers", "--code", "LAN"}, 2, "Name the event files to import.\n"},
      {{"events", "--team", "Dodgers", "--code", "LAN", "--at", "home", "2020LAN.EVN"},
       2,
       "The import does not take \"--at\".\n"},
      {{"events", "--team", "Dodgers", "--code", "LAN", "--from", "2020-13-01", "2020LAN.EVN"},
       2,
       "--from takes a date as YYYY-MM-DD, not \"2020-13-01\".\n"},
      {{"events", "--team=Dodgers", "--team", "Giants", "--code", "LAN", "2020LAN.EVN"}, 2, "--team is given twice.\n"},
      {{"events", "--team", "Dodgers", "--code", "LAN", "2020LAN.EVN", "--to"}, 2, "--to needs a value.\n"},
      {{"events", "--team", "Dodgers", "--code", "L,A", "2020LAN.EVN"},
       2,
       "A team's code in the event files is one word, as \"LAN\".\n"},
      {{"events", "--team", "The Los Angeles Dodgers of 2020", "--code", "LAN", "2020LAN.EVN"},
       2,
       "A team's name has 1 to 26 characters of Latin-1.\n"},
      {{"events", "--team", "Dodgers", "--code", "LAN", "missing.EVN"},
       1,
       "missing.EVN: the file cannot be read, or is larger than any event file.\n"},
      {{"events", "--team", "Dodgers", "--code", "NYA", "2020LAN.EVN"},
       1,
       "The files hold no game of NYA to import.  Teams in them: LAN, SFN.\n"},
      {{"events", "--team", "Dodgers", "--code", "LAN", "--from", "2020-08-01", "2020LAN.EVN"},
       1,
       "The files hold no game of LAN from 2020-08-01 on to import.  Teams in them: LAN, SFN.\n"},
  };
  for (const auto& c : cases) {
    const importRun run = runImport(c.args);
    EXPECT_EQ(run.status, c.status) << c.err;
    // One diagnostic line; a malformed command line then says where to look.
    EXPECT_EQ(run.err, kDiagnosticPrefix + c.err + (c.status == 2 ? std::string(kTryHelp) + "\n" : ""));
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(dir.names(), texts{"2020LAN.EVN"}) << "nothing written";
}

}  // namespace
