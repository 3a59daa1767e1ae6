#pragma once
// A game scored in a test as a scorer would score it: records added one at
// a time through the replay, each play made for the batter due up in the
// half inning being played. The records accepted are kept, so that a test
// can replay them again or hand the game to the consistency check; a record
// refused is not kept.
//
// The two sides are made up: the visitors' v1 to v9 and the home side's h1
// to h9; each bats in the slot and plays the position of his number (v1 and
// h1 pitch and bat first). With designated hitters, v10 and h10 bat first
// instead and the pitchers do not bat. Substitutes are any other id.

#include <string>
#include <string_view>
#include <vector>

#include "scoring/eventRecord.h"
#include "scoring/gameState.h"

class scorebook {
 public:
  // The id, info and start records of a game of `innings` innings; `extra`
  // are more record lines put before the starting lineups (info,wp, ...).
  explicit scorebook(unsigned innings = 9, std::vector<std::string> extra = {}, bool designatedHitters = false);

  // Applies one record line: the sentence of refusal, or "".
  std::string add(std::string_view line);
  // A play by the batter due up, in the inning and half being played.
  std::string play(std::string_view event, std::string_view pitches = "", std::string_view count = "??");
  // Plays every event in turn; the first refusal, or "".
  std::string plays(std::initializer_list<std::string_view> events);
  // Strikes out batters until the half inning is over.
  void retireSide();
  // Retires the sides until the game is in `inning`, `bottom` half.
  void skipTo(unsigned inning, bool bottom);
  // A substitution for `team` (0 visitors, 1 home).
  std::string sub(std::string_view id, int team, int slot, int position);

  const gameState& state() const { return state_; }
  const std::vector<eventRecord>& records() const { return records_; }
  // The figures of a player so far, as printStatRecord shows them
  // ("atBats=1 hits=1"), or "no such player".
  std::string figures(std::string_view id) const;
  // The runners on base: "1:v2 3:v1", "" when the bases are empty.
  std::string bases() const;

 private:
  gameState state_;
  std::vector<eventRecord> records_;
};

// The figures one play gave a player: those of |after| less those of
// |before|, as printStatRecord shows them, with a pitcher's innings shown as
// the outs he recorded ("outs=1").
std::string playFigures(const scorebook& before, const scorebook& after, std::string_view id);
