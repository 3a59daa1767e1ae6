// Our players' names in a game's records: the roster's names joined and
// split, which side is ours, and a player renamed in every record that
// names him, his figures replayed as before.
#include "scoring/playerRename.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/scheduleItem.h"
#include "scoring/eventNames.h"
#include "scoring/gameBox.h"
#include "scoring/replay.h"
#include "support/scoredGames.h"

namespace {

TEST(EventNames, TheRostersNamesJoinedAndAQuotedNameSplit) {
  const struct {
    const char* quoted;
    const char* last;
    const char* first;
    const char* joined;  // the split names joined again
  } cases[] = {
      {"Max Muncy", "Muncy", "Max", "Max Muncy"},      {"Oneil De La Cruz", "De La Cruz", "Oneil", "Oneil De La Cruz"},
      {"AJ Pollock", "Pollock", "AJ", "AJ Pollock"},   {"Ichiro", "Ichiro", "", "Ichiro"},
      {"  Max   Muncy ", "Muncy", "Max", "Max Muncy"}, {"", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quoted);
    const splitName split = splitEventName(c.quoted);
    EXPECT_EQ(split.last, c.last);
    EXPECT_EQ(split.first, c.first);
    EXPECT_EQ(eventName(split.last, split.first), c.joined);
  }
  EXPECT_EQ(eventName("Smith", "Mary Ann"), "Mary Ann Smith") << "a first name of two words stays whole";
}

std::vector<eventRecord> parsed(const std::vector<std::string>& lines) {
  std::vector<eventRecord> records;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    recordRead read = parseRecord(lines[i], static_cast<std::uint32_t>(i + 1));
    EXPECT_TRUE(read.ok()) << lines[i] << ": " << read.error.reason;
    records.push_back(read.record);
  }
  return records;
}

std::vector<std::string> formatted(const std::vector<eventRecord>& records) {
  std::vector<std::string> lines;
  for (const eventRecord& record : records) lines.push_back(formatRecord(record));
  return lines;
}

TEST(OurSide, FromWhereTheGameWasPlayedAndWhoBattedFirst) {
  const std::vector<eventRecord> plain = parsed({"id,XXX202604010"});
  const std::vector<eventRecord> homeFirst = parsed({"id,XXX202604010", "info,htbf,true"});
  const struct {
    const char* name;
    std::uint16_t location;
    bool weBattedFirst;
    const std::vector<eventRecord>& records;
    side ours;
  } cases[] = {
      {"at home", locHome, false, plain, side::home},
      {"at home, batting first", locHome, true, homeFirst, side::home},
      {"away", locAway, true, plain, side::visitors},
      {"neutral, batting first", locNeutral, true, plain, side::visitors},
      {"neutral, batting second", locNeutral, false, plain, side::home},
      {"neutral, batting first as the home side", locNeutral, true, homeFirst, side::home},
      {"neutral, batting second as the visitors", locNeutral, false, homeFirst, side::visitors},
  };
  for (const auto& c : cases) EXPECT_EQ(ourSideOf(c.location, c.weBattedFirst, c.records), c.ours) << c.name;
}

// Every record that names the player, and only those: his entries, his
// plays, the decision, his earned runs, the adjustments and a box score's
// lines; the other side's player of the same name and the comments stay.
TEST(PlayerRename, EveryRecordThatNamesHimFollows) {
  const std::vector<std::string> before = {
      "id,LAN202007230",
      "info,wp,kolaa001",
      "start,kolaa001,\"Adam Kolarek\",1,0,1",
      "start,kolaa002,\"Adam Kolarek\",0,1,8",
      "start,smita001,\"Alan Smith\",0,2,2",
      "badj,kolaa001,R",
      "padj,kolaa001,L",
      "play,1,0,kolaa002,00,X,S8",
      "com,\"kolaa001 pitches\"",
      "radj,kolaa001,2",
      "presadj,kolaa001,1",
      "data,er,kolaa001,0",
      "stat,pline,kolaa001,1,2,3,0,4,1,0,0,0,0,0,0,0,1,0,0,0,0,0",
      "event,hpline,1,kolaa001,kolaa002",
  };
  const std::vector<std::string> after = {
      "id,LAN202007230",
      "info,wp,smita002",
      "start,smita002,\"Adam Smith\",1,0,1",
      "start,kolaa002,\"Adam Kolarek\",0,1,8",
      "start,smita001,\"Alan Smith\",0,2,2",
      "badj,smita002,R",
      "padj,smita002,L",
      "play,1,0,kolaa002,00,X,S8",
      "com,\"kolaa001 pitches\"",
      "radj,smita002,2",
      "presadj,smita002,1",
      "data,er,smita002,0",
      "stat,pline,smita002,1,2,3,0,4,1,0,0,0,0,0,0,0,1,0,0,0,0,0",
      "event,hpline,1,smita002,kolaa002",
  };
  const renamedRecords renamed = renamePlayer(parsed(before), side::home, "Adam Kolarek", playerName("Smith", "Adam"));
  ASSERT_TRUE(renamed.ok()) << renamed.problem;
  EXPECT_TRUE(renamed.changed);
  EXPECT_EQ(formatted(renamed.records), after);
}

TEST(PlayerRename, TheIdStaysWhileItsLettersAreTheNewNames) {
  const std::vector<eventRecord> records = parsed({"id,LAN202007230", "start,smitj002,\"Jon Smith\",1,2,4"});
  const struct {
    const char* name;
    playerName renamed;
    const char* start;
  } cases[] = {
      {"first name corrected", playerName("Smith", "John"), "start,smitj002,\"John Smith\",1,2,4"},
      {"last name corrected", playerName("Smithe", "Jon"), "start,smitj002,\"Jon Smithe\",1,2,4"},
      {"another name", playerName("Jones", "Bo"), "start,joneb001,\"Bo Jones\",1,2,4"},
      {"no first name", playerName("Smith", ""), "start,smit-001,\"Smith\",1,2,4"},
  };
  for (const auto& c : cases) {
    const renamedRecords renamed = renamePlayer(records, side::home, "Jon Smith", c.renamed);
    ASSERT_TRUE(renamed.ok()) << c.name;
    EXPECT_EQ(formatRecord(renamed.records[1]), c.start) << c.name;
  }
}

TEST(PlayerRename, NobodyOfThatNameOnOurSideChangesNothing) {
  const std::vector<eventRecord> records = parsed({"id,LAN202007230", "start,muncm001,\"Max Muncy\",0,1,3"});
  const renamedRecords renamed = renamePlayer(records, side::home, "Max Muncy", playerName("Munson", "Max"));
  EXPECT_TRUE(renamed.ok());
  EXPECT_FALSE(renamed.changed);
  EXPECT_EQ(formatted(renamed.records), formatted(records));
}

TEST(PlayerRename, RefusedWhenEveryIdOfTheNewLettersIsTaken) {
  std::vector<std::string> lines = {"id,LAN202007230", "start,muncm001,\"Max Muncy\",1,1,3"};
  for (int n = 1; n <= 999; ++n) {
    char id[9];
    std::snprintf(id, sizeof id, "ng--a%03d", n);
    lines.push_back(std::string("sub,") + id + ",\"Al Ng\",0,1,11");
  }
  const renamedRecords renamed = renamePlayer(parsed(lines), side::home, "Max Muncy", playerName("Ng", "Al"));
  EXPECT_EQ(renamed.problem, "every id for Al Ng is taken in the game.");
}

TEST(PlayerRename, TheLinesOfAFileRenamedOrTheLineThatIsNoRecordNamed) {
  std::vector<std::string> lines = {"id,LAN202007230", "start,muncm001,\"Max Muncy\",1,1,3",
                                    "play,1,1,muncm001,21,BBCX,7/F"};
  std::string problem;
  ASSERT_TRUE(
      renamePlayerInLines(lines, locHome, false, playerName("Muncy", "Max"), playerName("Munson", "Max"), problem))
      << problem;
  EXPECT_EQ(lines, (std::vector<std::string>{"id,LAN202007230", "start,munsm001,\"Max Munson\",1,1,3",
                                             "play,1,1,munsm001,21,BBCX,7/F"}));

  std::vector<std::string> away = lines;
  ASSERT_TRUE(
      renamePlayerInLines(away, locAway, true, playerName("Munson", "Max"), playerName("Muncy", "Max"), problem));
  EXPECT_EQ(away, lines) << "away, our side is the visitors, and he is not among them";

  std::vector<std::string> broken = {"id,LAN202007230", "start,muncm001,\"Max Muncy\",1,1"};
  EXPECT_FALSE(
      renamePlayerInLines(broken, locHome, false, playerName("Muncy", "Max"), playerName("Munson", "Max"), problem));
  EXPECT_EQ(problem.substr(0, 8), "line 2: ");
  EXPECT_EQ(broken[1], "start,muncm001,\"Max Muncy\",1,1") << "left as it was";
}

// A real game with the winning pitcher renamed replays to the same
// figures, under his new id.
TEST(PlayerRename, ARealGameRenamedReplaysAsBefore) {
  const std::vector<eventRecord> records = openingDay2020();
  const renamedRecords renamed = renamePlayer(records, side::home, "Adam Kolarek", playerName("Smith", "Adam"));
  ASSERT_TRUE(renamed.ok() && renamed.changed);
  const replayResult was = replayGame(records), now = replayGame(renamed.records);
  ASSERT_TRUE(was.ok() && now.ok()) << was.refusal << now.refusal;
  const gameBox a = boxScore(was.state), b = boxScore(now.state);
  EXPECT_EQ(scoresFor(a, side::home), scoresFor(b, side::home));
  ASSERT_EQ(a.at(side::home).players.size(), b.at(side::home).players.size());
  for (std::size_t i = 0; i < a.at(side::home).players.size(); ++i) {
    const boxPlayer &p = a.at(side::home).players[i], &q = b.at(side::home).players[i];
    EXPECT_EQ(p.stats, q.stats) << p.id;
    if (p.id == "kolaa001") {
      EXPECT_EQ(q.id, "smita001");
      EXPECT_EQ(q.name, "Adam Smith");
      EXPECT_EQ(q.stats[statSlot::win], 1) << "the file's info,wp names him by the new id";
    } else {
      EXPECT_EQ(q.id, p.id);
    }
  }
}

}  // namespace
