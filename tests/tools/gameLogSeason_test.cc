// A real major-league season, from its published game log: the log is read
// as it stands, the season is kept in the program's files with the log's
// team totals, and the consistency check finds nothing in it from either
// side of any game, while a figure changed by one is found.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "batch/batchCheck.h"
#include "batch/batchReport.h"
#include "gameLogSeason.h"
#include "seasonGen.h"
#include "storage/gameFile.h"
#include "support/scratchDir.h"

namespace {

// The log is opened and read afresh for each caller. EXPECT_TRUE is used because an ASSERT cannot
// return from a function that has a result; after a failure the caller gets whatever games were
// read.
std::vector<gameLogGame> realSeason() {
  std::ifstream in(SCORELOFT_REAL_GAME_LOG);
  std::vector<gameLogGame> games;
  std::string error;
  EXPECT_TRUE(in && readGameLog(in, games, error)) << error;
  return games;
}

struct checkRun {
  int status;
  std::string out, err;
};

// The check is given only a team name, so it has to run inside the season's directory. The guard
// goes back when the function returns, before the caller's ScratchDir is removed.
checkRun check(const ScratchDir& dir, const std::string& team) {
  ScopedWorkingDir here(dir.path());
  std::ostringstream out, err;
  const int status = runBatchCheck({"--team", team}, out, err);
  return {status, out.str(), err.str()};
}

// A digit is one inning, parentheses hold an inning of more than one digit, and x is an inning not
// batted, kept as -1. So "010000(10)0x" gives nine entries, with 10 in the seventh and -1 in the
// ninth. The refused texts are an empty one, an unclosed or empty parenthesis, a letter inside
// one, and a dash.
TEST(GameLogLine, LineScores) {
  const struct {
    const char* text;
    bool ok;
    std::vector<int> innings;
  } cases[] = {
      {"010000(10)0x", true, {0, 1, 0, 0, 0, 0, 10, 0, -1}},
      {"0000010001", true, {0, 0, 0, 0, 0, 1, 0, 0, 0, 1}},
      {"1004002", true, {1, 0, 0, 4, 0, 0, 2}},
      {"", false, {}},
      {"01(", false, {}},
      {"0()", false, {}},
      {"0(1a)", false, {}},
      {"01-0", false, {}},
  };
  for (const auto& c : cases) {
    std::vector<int> innings;
    EXPECT_EQ(parseLineScore(c.text, innings), c.ok) << c.text;
    // After a refusal the contents of |innings| are left unchecked.
    if (c.ok) {
      EXPECT_EQ(innings, c.innings) << c.text;
    }
  }
}

TEST(GameLogLine, ReadsTheFiguresOfAGame) {
  std::ifstream in(SCORELOFT_REAL_GAME_LOG);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  gameLogGame g;
  std::string error;
  ASSERT_TRUE(parseGameLogLine(line, g, error)) << error;
  EXPECT_EQ(g.year * 10000 + g.month * 100 + g.day, 20200723);
  EXPECT_EQ(g.visitor.team, "SFN");
  EXPECT_EQ(g.home.team, "LAN");
  EXPECT_EQ(g.visitor.score, 1u);
  EXPECT_EQ(g.home.score, 8u);
  EXPECT_EQ(g.outs, 51u);
  EXPECT_EQ(g.home.innings, (std::vector<int>{0, 0, 0, 1, 0, 0, 5, 2, -1}));
  EXPECT_FALSE(g.homeBattedFirst);
  EXPECT_EQ(g.visitor.fielding[gameLogFielding::putOuts], 24u);
  EXPECT_EQ(g.home.fielding[gameLogFielding::putOuts], 27u);
  EXPECT_TRUE(g.outsKnown);
  EXPECT_TRUE(g.visitor.figuresKnown && g.home.figuresKnown);

  // The log of an early season may give only the line score: its figures
  // and the game's length are not known (and read as 0).
  std::vector<std::string> fields;
  for (std::size_t from = 0, comma = 0; comma != std::string::npos; from = comma + 1)
    fields.push_back(line.substr(from, (comma = line.find(',', from)) - from));
  fields[11] = "";
  for (std::size_t f = 21; f < 77; ++f) fields[f] = f < 49 ? "-1" : "";
  std::string bare;
  for (const std::string& f : fields) bare += (bare.empty() ? "" : ",") + f;
  ASSERT_TRUE(parseGameLogLine(bare, g, error)) << error;
  EXPECT_FALSE(g.outsKnown);
  EXPECT_FALSE(g.visitor.figuresKnown || g.home.figuresKnown);
  EXPECT_EQ(g.outs, 0u);
  EXPECT_EQ(g.home.batting[gameLogBatting::atBats], 0u);
  EXPECT_EQ(g.home.score, 8u);

  // A comma inside quotes stays in its field, and the home team may bat first.
  const std::size_t info = line.rfind(",\"\",\"Y\"");
  ASSERT_NE(info, std::string::npos);
  std::string changed = line.substr(0, info) + ",\"umpchange,2,umphome,HTBF\",\"Y\"";
  ASSERT_TRUE(parseGameLogLine(changed, g, error)) << error;
  EXPECT_TRUE(g.homeBattedFirst);

  const struct {
    std::string text;
    std::string error;
  } bad[] = {
      {"\"20200723\",\"0\"", "the line has 2 fields, a game has at least 160"},
      {"\"2020072\"" + line.substr(10), "the date \"2020072\" is not YYYYMMDD"},
      {"\"20201323\"" + line.substr(10), "the date \"20201323\" is not YYYYMMDD"},
  };
  for (const auto& b : bad) {
    EXPECT_FALSE(parseGameLogLine(b.text, g, error)) << b.text;
    EXPECT_EQ(error, b.error);
  }
}

TEST(RealSeason, TheLogIsTheDodgersWholeSeason) {
  const std::vector<gameLogGame> games = realSeason();
  ScratchDir dir;
  std::string error;
  ASSERT_EQ(makeGameLogSeason(dir.path(), games, "LAN", error), 0) << error;
  // 43 won and 17 lost, 349 runs scored and 213 allowed.
  unsigned won = 0, lost = 0, scored = 0, allowed = 0;
  // The 60 games are the 43 won and 17 lost; a tie would add to neither count and make one of them
  // fall short.
  for (int g = 1; g <= 60; ++g) {
    gameFile game(dir.file(seasonGameFileName(g)));
    ASSERT_EQ(game.needsRead(), 0) << g;
    scored += game.getTeamScore();
    allowed += game.getOpntScore();
    won += game.getTeamScore() > game.getOpntScore();
    lost += game.getTeamScore() < game.getOpntScore();
  }
  EXPECT_EQ(won, 43u);
  EXPECT_EQ(lost, 17u);
  EXPECT_EQ(scored, 349u);
  EXPECT_EQ(allowed, 213u);
  // The season by player takes each game once, the two of the doubleheader
  // of Aug 27 among them: its totals are the line score's 349 runs and 523 hits.
  {
    ScopedWorkingDir here(dir.path());
    std::ostringstream out, err;
    ASSERT_EQ(runBatchReport({"season-players", "--team", "Los Angeles Dodgers"}, out, err, false), 0) << err.str();
    std::istringstream lines(out.str());
    std::string line;
    // Skips the report's lines up to the totals. The 6 below is the length of "Totals", so reading
    // starts at the figures: at bats, runs, hits.
    while (std::getline(lines, line) && line.find("Team Totals") == std::string::npos) {}
    std::istringstream words(line.substr(line.find("Totals") + 6));
    unsigned atBats = 0, runs = 0, hits = 0;
    words >> atBats >> runs >> hits;
    EXPECT_EQ(runs, 349u) << line;
    EXPECT_EQ(hits, 523u) << line;
  }
  // A team that is not in the log is refused with 1 and a message that names it.
  EXPECT_EQ(makeGameLogSeason(dir.path(), games, "NYA", error), 1);
  EXPECT_EQ(error, "the game log has no game of NYA");
}

TEST(RealSeason, TheCheckFindsNothingFromEitherSide) {
  const std::vector<gameLogGame> games = realSeason();
  // Each team gets a season of its own in a fresh directory, so the same game is checked once as
  // ours and once as the opponent's when both its teams are listed.
  for (const char* team : {"LAN", "SFN", "HOU", "ARI", "SDN", "ANA", "SEA", "COL", "TEX", "OAK"}) {
    ScratchDir dir;
    std::string error;
    ASSERT_EQ(makeGameLogSeason(dir.path(), games, team, error), 0) << team << ": " << error;
    // The season is made by the log's short code, but the check looks the team up by its full
    // name.
    const checkRun run = check(dir, gameLogTeamName(team));
    EXPECT_EQ(run.status, 0) << team << "\n" << run.out << run.err;
    EXPECT_EQ(run.out, "") << team;
    EXPECT_EQ(run.err, "") << team;
  }
}

TEST(RealSeason, AFigureChangedByOneIsFound) {
  const std::vector<gameLogGame> games = realSeason();
  ScratchDir dir;
  std::string error;
  ASSERT_EQ(makeGameLogSeason(dir.path(), games, "LAN", error), 0) << error;
  {
    // The 13-inning game at Houston: one putout too few.
    gameFile game(dir.file(seasonGameFileName(6)));
    const playerName fielding("Fielding", "Team");
    playerRecord* record = game.getPlayerRec(fielding);
    ASSERT_NE(record, nullptr);
    statRecord stats = record->getStats();
    stats[statSlot::putOuts] = static_cast<std::uint16_t>(stats[statSlot::putOuts] - 1);
    ASSERT_EQ(game.setPlayerRec(fielding, stats), StoreResult::ok);
  }
  const checkRun run = check(dir, "Los Angeles Dodgers");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "Game 6, Jul 29 Houston Astros (Away): our putouts add up to 38, our pitchers recorded 39 outs.\n");
}

}  // namespace
