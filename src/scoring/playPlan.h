#pragma once
// Inside the replay of a play record: what becomes of the batter and each
// runner, worked out and checked against the state before anything is
// changed (playPlan.cc), and the figures the play then gives
// (playCredits.cc). Shared by the files of the play's replay alone.

#include <array>
#include <cstdint>
#include <string>

#include "scoring/gameState.h"
#include "scoring/playNotation.h"

namespace playReplay {

// What becomes of the batter (0) or the runner on a base (1 to 3).
struct fate {
  bool present = false;
  bool out = false;
  std::uint8_t to = 0;                      // where he ends: 1 to 3, 4 home; the batter 0 while he is still at bat
  const notation::advance* move = nullptr;  // his advance in the play's text, if it has one
  bool savedByError = false;                // an error took away the out he would have made
};

// Fielders handled the ball: the last makes the out when `out` is set;
// before an error every fielder who threw has an assist.
struct chainCredit {
  const notation::fielderChain* chain = nullptr;
  bool out = false;
  bool basic = false;  // the batter's play: its /TH marks the error as a throw
};

struct errorCredit {
  std::uint8_t position = 0;
  bool throwing = false;
};

// The play worked out against the state, before it is applied.
struct playPlan {
  std::array<fate, 4> fates{};
  std::uint8_t outs = 0;
  std::uint8_t chances = 0;  // outs that errors took away
  bool batterOut = false;    // put out by his own batted ball or strikeout
  std::array<chainCredit, 16> chains{};
  std::uint8_t chainCount = 0;
  std::array<errorCredit, 8> errors{};
  std::uint8_t errorCount = 0;

  void addChain(const notation::fielderChain& chain, bool out, bool basic = false) {
    if (chainCount < chains.size()) chains[chainCount++] = {&chain, out, basic};
  }
  void addError(std::uint8_t position, bool throwing) {
    if (position != 0 && errorCount < errors.size()) errors[errorCount++] = {position, throwing};
  }
};

// Works the play out against the state: the sentence of refusal, or ""
// with `plan` filled in. Changes nothing.
std::string planPlay(const gameState& state, const notation::playEvent& event, playPlan& plan);

// The base a steal, a caught stealing or a pickoff starts from.
std::uint8_t startOf(const notation::runnerEvent& event);
bool isHit(notation::batterPlay play);
// A walk, a hit batter or interference: first base is the batter's.
bool awardsFirst(notation::batterPlay play);
// A batter safe on a third strike the catcher missed (a passed ball) or
// that an error let him reach on.
bool strikeoutMissed(const notation::playEvent& event, const fate& b);
// The batter as a runner once he reaches (the state before the play).
baseRunner batterAsRunner(const gameState& state, const notation::playEvent& event, const playPlan& plan,
                          playerIndex walkCharge);

// The place of a pitcher among those who pitched in the half inning, in the
// order they came in; -1 for one who has not.
int pitchingOrder(const gameState& state, playerIndex pitcher);

// The figures of a planned play: the fielders', the runners', the
// pitcher's, the batter's, and the runs with the line score and a lead
// taken. The bases and outs are not moved yet.
void creditPlay(gameState& state, const notation::playEvent& event, const playPlan& plan, playerIndex walkCharge,
                const std::string& pitches);

}  // namespace playReplay
