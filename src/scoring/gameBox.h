#pragma once
// A game's score and figures as its replay leaves them: the line score,
// every player's figures on both sides with the decisions (win, loss, save),
// complete games, the game-winning hit and the earned runs the file gives,
// and each side's totals. Also the forms the game file keeps: its 40 score
// numbers for one side, and one side's totals as the opponent's record.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/gameScores.h"
#include "records/statRecord.h"
#include "scoring/gameState.h"
#include "scoring/pitchSequence.h"

struct boxPlayer {
  std::string id, name;
  statRecord stats{};
  pitchTally pitches;
  bool started = false;
  std::uint8_t firstPosition = 0;  // 1 to 10, 11 a pinch hitter, 12 a pinch runner
};

struct sideBox {
  std::vector<boxPlayer> players;  // in the order they came in
  statRecord totals{};             // the players' figures added up, thirds of innings carried into innings
  std::uint16_t teamEarnedRuns = 0;
  // Outs whose fielders the file does not know (99): no player has their
  // putouts, nor the assists they may have had.
  std::uint16_t unknownPutOuts = 0;
  std::array<std::uint16_t, scoreIndex::maxInnings> inningRuns{};
  std::uint16_t runs = 0;
};

struct gameBox {
  unsigned innings = 0;  // innings played; a game won in its last half inning counts that inning
  side battedFirst = side::visitors;
  bool lastHalfPlayed = false;  // the side that batted second batted in the last inning (no x)
  std::array<sideBox, 2> sides;
  const sideBox& at(side s) const { return sides[static_cast<std::size_t>(s)]; }
};

// The box of a game as far as it has been replayed. When one side leads,
// the decisions are given: the file's info,wp, info,lp and info,save where
// it has them (each one for a pitcher of the right side), else the rules:
//  - win: the winning side's pitcher of record when it took the lead it
//    never lost; a starter needs 15 outs for it (12 in a game of six
//    innings or fewer), and when he has not recorded them the win goes to
//    the reliever of his side who recorded the most outs (the first of
//    them on a tie): the simple form of "the most effective reliever";
//  - loss: the pitcher charged with the run that gave the winner that lead;
//  - save: the winner's last pitcher, when he is not the winner, recorded
//    an out, came in with a lead, and either came in with a lead of three
//    runs or fewer and pitched an inning, or came in with the tying run on
//    base, at bat or on deck, or pitched three innings.
// A pitcher who pitched all of his side's game has a complete game. The
// batter whose hit drove in the run of the lead never lost has the
// game-winning hit. Earned runs the file gives (data,er) replace those of
// the replay.
[[nodiscard]] gameBox boxScore(const gameState& state);

// The game file's 40 score numbers for the side `ours`.
gameScores scoresFor(const gameBox& box, side ours);

// One side's totals as the opponent's record of the game file.
opntStatRecord opponentFigures(const statRecord& totals);
