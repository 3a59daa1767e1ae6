// One line of a published major-league game log: a game's line score and
// both teams' batting, pitching and fielding totals, as comma-separated
// fields (strings quoted, numbers bare). Only the fields the season files
// need are kept.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The batting totals, in the log's order.
namespace gameLogBatting {
enum : std::size_t {
  atBats,
  hits,
  doubles,
  triples,
  homeRuns,
  runsBattedIn,
  sacrificeHits,
  sacrificeFlies,
  hitByPitch,
  walks,
  intentionalWalks,
  strikeOuts,
  stolenBases,
  caughtStealing,
  groundedIntoDoublePlays,
  catchersInterference,
  leftOnBase,
  count
};
}
// The pitching totals, in the log's order.
namespace gameLogPitching {
enum : std::size_t { pitchersUsed, individualEarnedRuns, teamEarnedRuns, wildPitches, balks, count };
}
// The fielding totals, in the log's order.
namespace gameLogFielding {
enum : std::size_t { putOuts, assists, errors, passedBalls, doublePlays, triplePlays, count };
}

struct gameLogSide {
  std::string team;    // "LAN"
  std::string league;  // "NL"
  unsigned score = 0;
  // Runs in each inning the side had; -1 for an inning it did not need to
  // bat (the x of the line score).
  std::vector<int> innings;
  // Unknown figures (an empty field or -1) read as 0.
  std::array<unsigned, gameLogBatting::count> batting{};
  std::array<unsigned, gameLogPitching::count> pitching{};
  std::array<unsigned, gameLogFielding::count> fielding{};
  // Whether the line knows any of them: the logs of some early seasons give
  // only the line score.
  bool figuresKnown = false;
};

struct gameLogGame {
  int year = 0, month = 0, day = 0;
  gameLogSide visitor, home;
  unsigned outs = 0;  // the length of the game in outs, both sides together
  bool outsKnown = false;
  bool homeBattedFirst = false;
  std::string winningPitcher, losingPitcher, savingPitcher;  // player ids, "" for none
  // How the game's account was got: "Y" play by play, "D" pieced together
  // from box scores (its team earned runs are not known), "P" partly, "N"
  // none; "" when the line does not say.
  std::string acquisition;
};

// Reads one line. False, with the reason in |error|, when it is not a
// game-log line (too few fields, a bad date, number or line score).
bool parseGameLogLine(std::string_view line, gameLogGame& game, std::string& error);

// "010000(10)0x": the runs of each inning, -1 for the x. False when the
// text is not a line score.
bool parseLineScore(std::string_view text, std::vector<int>& innings);
