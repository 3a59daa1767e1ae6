#pragma once
// Where a game stands after some of its records: a plain value, so that a
// game is replayed as a fold (state = apply(state, record), replay.h), a
// copy keeps the game as it was after any play, and undo is a replay of
// all records but the last.
//
// It holds the inning, the half, the outs, the runners and the pitcher
// charged with each, the score by inning, each side's players (batting
// order, fielders, substitutes, each one's figures so far and each
// pitcher's pitches), and what the rules of earned runs, pitchers of record
// and the game's end need to know as the game goes on.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/gameScores.h"
#include "records/statRecord.h"
#include "scoring/pitchSequence.h"

// The side numbers of the event files: the visitors are 0, the home side 1.
enum class side : std::uint8_t { visitors = 0, home = 1 };
inline side otherSide(side s) { return s == side::visitors ? side::home : side::visitors; }

// The game's info records that the replay reads.
struct gameInfo {
  std::string gameId;                  // the id record: "LAN202007230"
  std::string visitingTeam, homeTeam;  // "SFN", "LAN"
  std::string date;                    // "2020/07/23"
  unsigned number = 0;                 // 0 a single game, 1 or 2 a doubleheader's
  unsigned innings = 9;                // the innings scheduled
  bool homeBattedFirst = false;        // info,htbf,true
  // info,wp, info,lp and info,save: the decisions the file gives; when the
  // file gives none of them the replay finds them by the rules.
  std::string winningPitcher, losingPitcher, savingPitcher;
  bool decisionsGiven = false;
  friend bool operator==(const gameInfo&, const gameInfo&) = default;
};

// A player index within a side's players; none for an empty place.
using playerIndex = std::int16_t;
inline constexpr playerIndex nobody = -1;

struct gamePlayer {
  std::string id;    // "muncm001"
  std::string name;  // "Max Muncy", as the file gives it (may be empty)
  statRecord stats{};
  pitchTally pitches;              // the pitches he threw
  std::uint8_t slot = 0;           // the batting slot he holds now, 1 to 9; 0 none
  std::uint8_t firstPosition = 0;  // his position when he came in (11 a pinch hitter, 12 a pinch runner)
  bool started = false;
  bool inGame = true;                 // false once he has been replaced
  bool pitched = false;               // he has taken the mound
  std::int16_t givenEarnedRuns = -1;  // data,er; -1 when the file gives none
  std::uint16_t outsRecorded = 0;     // while he pitched
  // When he took the mound in relief: his side's lead and whether the tying
  // run was on base, at bat or on deck (for the save rule).
  std::int16_t leadAtEntry = 0;
  bool tyingRunNearAtEntry = false;
  bool entryNoted = false;
  friend bool operator==(const gamePlayer&, const gamePlayer&) = default;
};

struct sideState {
  std::vector<gamePlayer> players;       // in the order they came in
  std::array<playerIndex, 9> lineup;     // the batting order, slots 1 to 9 at 0 to 8
  std::array<playerIndex, 11> fielders;  // by position 1 to 10 (10 the designated hitter); 0 unused
  std::uint8_t due = 0;                  // the slot due to bat next, 0 to 8
  std::array<std::uint16_t, scoreIndex::maxInnings> inningRuns{};
  std::uint16_t runs = 0;
  std::uint16_t teamEarnedRuns = 0;      // earned runs as if one pitcher had pitched the whole game
  std::uint16_t unknownPutOuts = 0;      // outs made by fielders the file does not name (99)
  playerIndex starter = nobody;          // the starting pitcher
  playerIndex pitcherOfRecord = nobody;  // the last pitcher to have pitched to a batter

  sideState() {
    lineup.fill(nobody);
    fielders.fill(nobody);
  }
  playerIndex pitcher() const { return fielders[1]; }
  // The player with this id, or nobody.
  playerIndex find(const std::string& id) const;
  friend bool operator==(const sideState&, const sideState&) = default;
};

// A runner on base and who answers for him.
struct baseRunner {
  playerIndex player = nobody;   // of the batting side
  playerIndex pitcher = nobody;  // of the fielding side: charged with him if he scores
  bool unearned = false;         // he reached by an error, interference or a placed runner's rule
  bool empty() const { return player == nobody; }
  friend bool operator==(const baseRunner&, const baseRunner&) = default;
};

// The moment a side went ahead; the last one of the winner is the lead it
// never lost.
struct goAhead {
  bool happened = false;
  playerIndex losingPitcher = nobody;    // of the other side: charged with the run
  playerIndex pitcherOfRecord = nobody;  // of the side that went ahead
  playerIndex hitter = nobody;           // the batter whose hit drove in the run, if it came so
  friend bool operator==(const goAhead&, const goAhead&) = default;
};

// Each pitcher who pitched in the half inning, with the outs and the chances
// for outs that errors took away since he came in: the inning as he
// answers for it when its earned runs are reckoned.
struct pitcherChances {
  playerIndex pitcher = nobody;
  std::uint8_t chances = 0;
  friend bool operator==(const pitcherChances&, const pitcherChances&) = default;
};

struct gameState {
  gameInfo info;
  std::array<sideState, 2> sides;

  unsigned inning = 1;
  bool bottom = false;  // the second half of the inning
  std::uint8_t outs = 0;
  std::array<baseRunner, 4> bases;  // 1 to 3; 0 unused
  bool started = false;             // a play has been replayed
  bool over = false;                // the game has ended: no play may follow
  unsigned inningsPlayed = 0;       // the last inning a play was made in
  bool lastPlayBottom = false;      // and whether that play was in its bottom half

  // The time at bat now going on.
  std::uint8_t appearancePitches = 0;  // how much of its pitch sequence has been counted
  ballStrikeCount count;
  playerIndex walkPitcher = nobody;      // a pitcher replaced on a count that favoured the batter
  playerIndex strikeoutBatter = nobody;  // a batter replaced with two strikes
  bool prolongedByError = false;         // a dropped foul fly gave him another chance
  bool firstBatterOfHalf = true;         // no time at bat has ended in this half yet

  std::uint8_t teamChances = 0;  // outs and chances for outs taken away by errors, this half
  std::array<pitcherChances, 8> halfPitchers{};
  std::uint8_t halfPitcherCount = 0;
  // A relieved pitcher answers for as many runs as he left runners on base,
  // not for those runners: one he left who was put out by a batter's play
  // (and whose place the batter did not take) leaves him a run to answer
  // for, the next to score. These are such runs, this half.
  std::array<playerIndex, 8> heldRuns{};
  std::uint8_t heldRunCount = 0;

  std::array<goAhead, 2> goAheads;

  sideState& at(side s) { return sides[static_cast<std::size_t>(s)]; }
  const sideState& at(side s) const { return sides[static_cast<std::size_t>(s)]; }
  // The side batting now.
  side batting() const { return (bottom != info.homeBattedFirst) ? side::home : side::visitors; }
  side fielding() const { return otherSide(batting()); }
  side battedFirst() const { return info.homeBattedFirst ? side::home : side::visitors; }
  // The player due to bat, or nobody.
  playerIndex batterDue() const;
  // "Inning 3, bottom: "
  std::string where() const;
  friend bool operator==(const gameState&, const gameState&) = default;
};
