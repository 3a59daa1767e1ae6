// The games the game directory keeps in memory for its season figures: every
// change to a game file, made by the program or behind its back, shows in the
// next figures, exactly as a directory that reads every file afresh gives them.
#include "storage/seasonCache.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>

#include "cubsTeamTest.h"
#include "records/stringToName.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/rosterChange.h"
#include "storage/slTmFile.h"
#include "storage/teamFileMgr.h"
#include "support/failingFileOps.h"

namespace {

using namespace std::chrono_literals;

// Everything the season computations answer over all of a team's games.
struct Figures {
  int games = 0;
  gameScores scores{};
  teamTotalsRecord totals{};
  winLossRecord record{};
  std::vector<std::pair<std::string, statRecord>> gameTotals;  // one per game with data
  int opntGames = 0;
  opntStatRecord opnt{};
  std::vector<std::pair<std::uint16_t, statRecord>> seasons;  // games and slots per name
  std::vector<std::pair<std::string, statRecord>> adamsGames;

  bool operator==(const Figures&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Figures& f) {
  os << "games " << f.games << ", record " << f.record << ", totals " << f.totals.teamHits << ' ' << f.totals.teamErrors
     << ' ' << f.totals.opntHits << ' ' << f.totals.opntErrors;
  os << ", opponents " << f.opntGames << " games " << f.opnt[opntSlot::opHits] << " hits, game lines:";
  for (const auto& [opponent, totals] : f.gameTotals) os << ' ' << opponent << '/' << totals[statSlot::hits];
  os << ", season hits:";
  for (const auto& [games, stats] : f.seasons) os << ' ' << games << '/' << stats[statSlot::hits];
  os << ", Adams's games " << f.adamsGames.size();
  return os;
}

const std::vector<std::string> seasonNames = {"Adams, Al", "Baker, Bo", "Cole, ", "Barker, Bo", "Diaz, Ed"};

Figures figuresOf(gameFileMgr& games) {
  Figures f;
  schedList all;
  games.getDateOpntStrings(all);
  f.games = games.getScrRec(f.scores, f.totals, f.record);
  for (const std::string& description : all) {
    std::pair<std::string, statRecord> line{};
    if (games.getGameTotals(description, line.first, line.second)) f.gameTotals.push_back(line);
  }
  f.opntGames = games.getOpntTotals(all, f.opnt);
  seasonRecordList seasons;
  for (const std::string& name : seasonNames) seasons.emplace_back(name);
  games.getSnPlStats(all, seasons);
  for (const seasonRecord& season : seasons) f.seasons.emplace_back(season.games, season.getStats());
  playerGSList lines;
  games.getPlGSList("Adams, Al", all, lines);
  for (const playerGameStats& line : lines) f.adamsGames.emplace_back(line.getName(), line.getStats());
  return f;
}

playerName names(const std::string& displayName) {
  std::string last, first;
  stringToName(displayName, last, first);
  return playerName(last, first);
}

struct ::stat statOf(const std::string& path) {
  struct ::stat info {};
  ::stat(path.c_str(), &info);
  return info;
}

void setModified(const std::string& path, const struct ::timespec& when) {
  const struct ::timespec times[2] = {when, when};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

class SeasonCacheTest : public CubsTeamTest {
 public:
  void SetUp() override {
    CubsTeamTest::SetUp();
    if (HasFatalFailure()) return;
    playedGame(scheduleItem("4/1/26", "Won", locHome, gameConference), 5, 3, {{"Adams, Al", 2}}, 6);
    playedGame(scheduleItem("4/2/26", "Lost", locAway, gameTournament), 2, 4,
               {{"Adams, Al", 1}, {"Baker, Bo", 3}}, 8);
    ASSERT_EQ(mgr().addGame(scheduleItem("4/3/26", "Unplayed", locHome, gameNonconference)), StoreResult::ok);
    ASSERT_EQ(messages.texts(), std::vector<std::string>{});
  }

  // The figures of a directory that keeps nothing from before.
  Figures freshFigures() {
    std::unique_ptr<gameFile> noGame;
    gameFileMgr fresh(team.getDirectory(), team.getTeamFileName(), team, noGame);
    return figuresOf(fresh);
  }
  std::string gamePath(int number) { return dir.file("T001G" + threeDigits(number) + ".SLG"); }

  // Adds a game and enters its score, hits and the opponent's hits through
  // the current game.
  void playedGame(const scheduleItem& item, std::uint16_t ours, std::uint16_t theirs,
                  std::vector<std::pair<std::string, std::uint16_t>> hits, std::uint16_t opntHits) {
    CubsTeamTest::playedGame(item, ours, theirs);
    if (HasFatalFailure()) return;
    for (const auto& [player, n] : hits) {
      statRecord slots{};
      slots[statSlot::atBats] = 4;
      slots[statSlot::hits] = n;
      ASSERT_EQ(current->setPlayerRec(names(player), slots), StoreResult::ok);
    }
    opntStatRecord o{};
    o[opntSlot::opHits] = opntHits;
    opntRecord record;
    record.setOpntRecord(o);
    ASSERT_EQ(current->setOpntRec(record), StoreResult::ok);
  }

  // The bytes of game |number| with Adams's hits changed to |hits|; nothing
  // is written.
  std::string withAdamsHits(int number, std::uint16_t hits) {
    gameFile image(gamePath(number));
    playerRecord* adams = image.getPlayerRecList()->find(names("Adams, Al"));
    statRecord slots = adams->getStats();
    slots[statSlot::hits] = hits;
    adams->setStatRecord(slots);
    return image.fileText();
  }
};

struct ChangeCase {
  const char* what;
  std::function<void(SeasonCacheTest&)> change;
  int keptAfter;        // games still kept after a change by the program (-1: not by it)
  bool changesFigures;  // false: the figures must stay as they were
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }

class SeasonCacheChangeTest : public SeasonCacheTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(SeasonCacheChangeTest, TheNextFiguresAreThoseOfTheFilesAsTheyAreNow) {
  ScopedSettleTime keepAtOnce(0ns);
  const Figures before = figuresOf(mgr());
  ASSERT_EQ(mgr().cachedGames(), 3u);
  ASSERT_EQ(figuresOf(mgr()), before) << "the kept games give the figures read from the files";

  GetParam().change(*this);
  if (GetParam().keptAfter >= 0) {
    EXPECT_EQ(mgr().cachedGames(), static_cast<std::size_t>(GetParam().keptAfter))
        << "a change by the program forgets only the files it changed";
  }

  const Figures after = figuresOf(mgr());
  EXPECT_EQ(after, freshFigures());
  if (GetParam().changesFigures) {
    EXPECT_NE(after, before);
  } else {
    EXPECT_EQ(after, before);
  }
  EXPECT_EQ(figuresOf(mgr()), after) << "and again from the games kept since";
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

const ChangeCase changeCases[] = {
    {"hits entered in another open game of the same file",
     [](SeasonCacheTest& t) {
       gameFile game(t.gamePath(1));
       statRecord slots = game.getPlayerRec(names("Adams, Al"))->getStats();
       slots[statSlot::hits] = 3;
       ASSERT_EQ(game.setPlayerRec(names("Adams, Al"), slots), StoreResult::ok);
     },
     2, true},
    {"the score of the current game entered",
     [](SeasonCacheTest& t) {
       gameScores s{};
       s[scoreIndex::innings] = 9;
       s[scoreIndex::battedFirst] = 1;
       s[scoreIndex::teamScore] = 6;
       s[scoreIndex::opntScore] = 1;
       ASSERT_EQ(t.current->setScores(s), StoreResult::ok);
     },
     2, true},
    {"the opponent's figures changed",
     [](SeasonCacheTest& t) {
       gameFile game(t.gamePath(2));
       opntStatRecord o = game.getOpntRec().getStats();
       o[opntSlot::opHits] = 11;
       opntRecord record;
       record.setOpntRecord(o);
       ASSERT_EQ(game.setOpntRec(record), StoreResult::ok);
     },
     2, true},
    {"the game type changed, the description not",
     [](SeasonCacheTest& t) {
       gameFile game(t.gamePath(1));
       scheduleItem item = game.getSchedItem();
       item.setGameType(gameTournament);
       ASSERT_EQ(game.setSchedItem(item), StoreResult::ok);
     },
     2, true},
    {"a player renamed in every game",
     [](SeasonCacheTest& t) {
       ASSERT_EQ(renamePlayerOnTeam(t.team, t.mgr(), playerName("Baker", "Bo"),
                                    playerNmGr("Barker", "Bo", 7, 5, 9, 160, 1, 4)),
                 StoreResult::ok);
     },
     0, true},
    {"a player added to every game and given figures in one",
     [](SeasonCacheTest& t) {
       ASSERT_EQ(addPlayerToTeam(t.team, t.mgr(), playerNmGr("Diaz", "Ed", 0, 0, 0, 0, 0, 0)), StoreResult::ok);
       statRecord slots{};
       slots[statSlot::hits] = 4;
       ASSERT_EQ(gameFile(t.gamePath(2)).setPlayerRec(playerName("Diaz", "Ed"), slots), StoreResult::ok);
     },
     0, true},
    {"a game added and played",
     [](SeasonCacheTest& t) {
       ASSERT_EQ(t.mgr().addGame(scheduleItem("4/4/26", "Added", locAway, gameConference)), StoreResult::ok);
       gameScores s{};
       s[scoreIndex::teamScore] = 3;
       ASSERT_EQ(t.current->setScores(s), StoreResult::ok);
     },
     3, true},
    {"a game file deleted and the lists marked, as removing a game does",
     [](SeasonCacheTest& t) {
       ASSERT_TRUE(std::filesystem::remove(t.gamePath(2)));
       t.mgr().markListsStale();
     },
     -1, true},
    {"the team removed with every game",
     [](SeasonCacheTest& t) {
       ASSERT_EQ(teamFileMgr(t.team).removeTeam("SLTM001.SLT", "Cubs"), StoreResult::ok);
       t.mgr().markListsStale();
     },
     0, true},
    {"the team file saved", [](SeasonCacheTest& t) { ASSERT_EQ(t.team.setTeamData("Cubs II", 7, 1), StoreResult::ok); },
     3, false},
    {"rewritten in place behind the program's back: same size, new modification time",
     [](SeasonCacheTest& t) {
       const std::string path = t.gamePath(1);
       const std::string bytes = t.withAdamsHits(1, 9);
       const struct ::stat old = statOf(path);
       ASSERT_EQ(bytes.size(), static_cast<std::size_t>(old.st_size));
       writeBytes(path, bytes);
       struct ::timespec later = old.st_mtim;
       later.tv_sec += 1;
       setModified(path, later);
       ASSERT_EQ(statOf(path).st_ino, old.st_ino);
     },
     -1, true},
    {"replaced behind the program's back by a copy that kept the old modification time",
     [](SeasonCacheTest& t) {
       const std::string path = t.gamePath(2);
       const std::string bytes = t.withAdamsHits(2, 8);
       const struct ::stat old = statOf(path);
       ASSERT_EQ(bytes.size(), static_cast<std::size_t>(old.st_size));
       writeBytes(t.dir.file("restored.tmp"), bytes);
       setModified(t.dir.file("restored.tmp"), old.st_mtim);
       std::filesystem::rename(t.dir.file("restored.tmp"), path);
       ASSERT_EQ(statOf(path).st_mtim.tv_nsec, old.st_mtim.tv_nsec);
     },
     -1, true},
};

INSTANTIATE_TEST_SUITE_P(Changes, SeasonCacheChangeTest, ::testing::ValuesIn(changeCases),
                         [](const ::testing::TestParamInfo<ChangeCase>& test) {
                           std::string name;
                           for (const char* c = test.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// File times come from a coarse clock: a file rewritten in place within the
// same tick, its modification time put back, can keep its whole identity. So
// a file that changed just before it was read is read again at each use.
TEST_F(SeasonCacheTest, AFileChangedJustBeforeItWasReadIsReadAgain) {
  const std::string path = gamePath(1);
  const std::string bytes = withAdamsHits(1, 7);
  const Figures before = figuresOf(mgr());
  EXPECT_EQ(mgr().cachedGames(), 0u) << "all three files were written a moment ago";

  const struct ::stat old = statOf(path);
  writeBytes(path, bytes);
  setModified(path, old.st_mtim);

  const Figures after = figuresOf(mgr());
  EXPECT_NE(after, before);
  EXPECT_EQ(after, freshFigures());
}

TEST_F(SeasonCacheTest, AGameIsKeptOnceItsFileHasSettled) {
  // The clock stands at the moment the newest of the three files changed.
  std::int64_t newest = 0;
  for (int number = 1; number <= 3; ++number) {
    fileIdentity identity;
    ASSERT_TRUE(identifyFile(gamePath(number), identity));
    newest = std::max(newest, identity.changedAt());
  }
  FailingFileOps clock;
  clock.freezeClock(newest);
  ScopedFileOps guard(clock);

  const Figures before = figuresOf(mgr());
  EXPECT_EQ(mgr().cachedGames(), 0u);
  clock.advanceClock(seasonCache::settleTime() - 1ns);
  EXPECT_EQ(figuresOf(mgr()), before);
  EXPECT_LT(mgr().cachedGames(), 3u) << "the newest file has not stood long enough";
  clock.advanceClock(1ns);
  EXPECT_EQ(figuresOf(mgr()), before);
  EXPECT_EQ(mgr().cachedGames(), 3u);
}

// Reads of each game file through the file seam during one report: the scan
// and every season figure after it.
std::map<std::string, int> readsOf(const FailingFileOps& ops) {
  std::map<std::string, int> reads;
  for (const std::string& line : ops.log())
    if (line.rfind("read ", 0) == 0) ++reads[line.substr(line.rfind('/') + 1)];
  return reads;
}

TEST_F(SeasonCacheTest, AReportReadsEachGameFileOnceAndAKeptOneNotAgain) {
  const std::map<std::string, int> once = {{"T001G001.SLG", 1}, {"T001G002.SLG", 1}, {"T001G003.SLG", 1}};
  FailingFileOps ops;
  ScopedFileOps guard(ops);
  auto report = [](gameFileMgr& scanned) {
    gameFileMgr::reportScope scope(scanned);
    return figuresOf(scanned);
  };
  // The scan when the team is opened counts for the first report.
  gameFileMgr scanned(team.getDirectory(), team.getTeamFileName(), team, current);
  const Figures first = report(scanned);
  EXPECT_EQ(readsOf(ops), once);
  // Written a moment ago: too young to keep past a report.
  ops.reset();
  EXPECT_EQ(report(scanned), first);
  EXPECT_EQ(readsOf(ops), once) << "young files are read again by the next report, once";

  ScopedSettleTime keepAtOnce(0ns);
  ops.reset();
  EXPECT_EQ(report(scanned), first);
  EXPECT_EQ(readsOf(ops), once);
  ops.reset();
  EXPECT_EQ(report(scanned), first);
  EXPECT_EQ(readsOf(ops), (std::map<std::string, int>{})) << "settled files are kept";

  // Saving one game reads only that one again.
  gameScores won{};
  won[scoreIndex::teamScore] = 1;
  ASSERT_EQ(current->setScores(won), StoreResult::ok);
  ops.reset();
  EXPECT_NE(report(scanned), first);
  EXPECT_EQ(readsOf(ops), (std::map<std::string, int>{{"T001G003.SLG", 1}}));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// The scan when a team is selected counts for a report only when that report
// follows at once; a report begun later sees a change made in between.
TEST_F(SeasonCacheTest, AScanLongBeforeTheReportIsExaminedAgain) {
  const std::string changed = withAdamsHits(1, 7);
  for (bool settled : {true, false}) {
    SCOPED_TRACE(settled ? "settled files" : "young files");
    ScopedSettleTime settle(settled ? 0ns : seasonCache::defaultSettleTime);
    FailingFileOps clock;
    clock.freezeClock();
    ScopedFileOps guard(clock);
    gameFileMgr scanned(team.getDirectory(), team.getTeamFileName(), team, current);
    const Figures before = figuresOf(scanned);
    clock.advanceClock(seasonCache::betweenReportsWindow + 1ns);
    const std::string old = readBytes(gamePath(1));
    writeBytes(gamePath(1), changed);  // behind the program's back
    {
      gameFileMgr::reportScope report(scanned);
      const Figures after = figuresOf(scanned);
      EXPECT_NE(after, before);
      EXPECT_EQ(after, freshFigures());
    }
    writeBytes(gamePath(1), old);
  }
}

TEST_F(SeasonCacheTest, AKeptGameWhoseFileCannotBeReadAnyMoreIsReportedAtEachUse) {
  ScopedSettleTime keepAtOnce(0ns);
  figuresOf(mgr());
  ASSERT_EQ(mgr().cachedGames(), 3u);
  std::filesystem::remove(gamePath(1));
  std::filesystem::create_directory(gamePath(1));

  for (int round = 0; round < 2; ++round) {
    messages.clear();
    gameScores scores;
    teamTotalsRecord totals;
    winLossRecord record;
    EXPECT_EQ(mgr().getScrRec(scores, totals, record), 3);
    EXPECT_EQ(record, (winLossRecord{.tournament = {.lost = 1}, .season = {.lost = 1}})) << "only the lost game counts";
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to access game information.  Check the disk."});
  }
}

TEST_F(SeasonCacheTest, AtMostTwoMegabytesOfFilesAreKeptHoweverManyGames) {
  ScopedSettleTime keepAtOnce(0ns);
  std::string zeros53 = "0";
  for (int i = 1; i < 53; ++i) zeros53 += " 0";
  std::string padding;
  for (int i = 0; padding.size() < 900'000; ++i)
    padding += "Z" + std::to_string(i) + "\r\n\r\n1 0 0 0 0 0 0 0\r\n" + zeros53 + "\r\n";
  // Games placed by hand (the program stops at 40).
  auto place = [&](int number, bool large) {
    std::string text = gameFile::newGameText(
        scheduleItem("5/1/26", ("Opponent " + std::to_string(number)).c_str(), locHome, gameConference),
        team.getPlayerList());
    writeBytes(gamePath(number), large ? text + padding : text);
  };

  // Three games of nearly a megabyte each: only two fit beside the small ones.
  for (int n = 4; n <= 6; ++n) place(n, true);
  mgr().markListsStale();
  Figures figures = figuresOf(mgr());
  EXPECT_EQ(figures, freshFigures());
  EXPECT_EQ(mgr().cachedGames(), 5u);

  // 45 games: all but the large one that did not fit are kept.
  for (int n = 7; n <= 45; ++n) place(n, false);
  mgr().markListsStale();
  figures = figuresOf(mgr());
  EXPECT_EQ(figures.games, 45);
  EXPECT_EQ(figures, freshFigures());
  EXPECT_EQ(mgr().cachedGames(), 44u);
  EXPECT_EQ(figuresOf(mgr()), figures);
}

}  // namespace
