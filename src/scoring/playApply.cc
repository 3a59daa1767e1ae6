// The play record: its inning, side and batter checked, the play worked
// out and every refusal found before anything changes (playPlan.cc), then
// the pitches, the figures the play gives (playCredits.cc) and the state it
// leaves: the bases, the outs, the end of a half inning and of the game.
#include <algorithm>

#include "scoring/playPlan.h"
#include "scoring/replaySteps.h"

namespace {

using namespace notation;
using namespace playReplay;

// Whether the count field gives balls and strikes ("32"; "??" gives none).
bool countGiven(const std::string& count) {
  return count.size() == 2 && count[0] >= '0' && count[0] <= '3' && count[1] >= '0' && count[1] <= '2';
}

// The pitches of the record not counted yet (the sequence repeats those of
// the time at bat's earlier records), for the pitcher now on the mound, and
// the count they leave: the count field's where the pitches do not tell it
// (none given, or some of no kind given).
void countNewPitches(gameState& state, const std::string& pitches, const std::string& count) {
  gamePlayer& pitcher = state.at(state.fielding()).players[state.at(state.fielding()).pitcher()];
  if (pitches.size() > state.appearancePitches) {
    const std::string_view added = std::string_view(pitches).substr(state.appearancePitches);
    pitcher.pitches += countPitches(added);
    for (char c : added) state.count = countAfter(state.count, c);
    state.appearancePitches = static_cast<std::uint8_t>(pitches.size() > 255 ? 255 : pitches.size());
  }
  const bool kindsKnown = !pitches.empty() && pitches.find('U') == std::string::npos;
  if (!kindsKnown && countGiven(count))
    state.count = {static_cast<std::uint8_t>(count[0] - '0'), static_cast<std::uint8_t>(count[1] - '0')};
}

// The bases after the play.
void moveRunners(gameState& state, const playEvent& event, const playPlan& plan, playerIndex walkCharge) {
  std::array<baseRunner, 4> after{};
  for (std::uint8_t from = 1; from <= 3; ++from) {
    const fate& f = plan.fates[from];
    if (!f.present || f.out || f.to == home) continue;
    after[f.to] = state.bases[from];
    if (f.savedByError) after[f.to].unearned = true;
  }
  const fate& b = plan.fates[batter];
  if (b.present && !b.out && b.to >= 1 && b.to <= 3) after[b.to] = batterAsRunner(state, event, plan, walkCharge);
  state.bases = after;
}

// Whether the runner from |from| was put out without the batter's action:
// caught stealing, picked off, or on a play that is not the batter's.
bool outWithoutBatter(const playEvent& event, std::uint8_t from) {
  if (event.play == batterPlay::none) return true;
  for (std::uint8_t i = 0; i < event.runnerEventCount; ++i) {
    const runnerEvent& ev = event.runnerEvents[i];
    const bool onRunner = ev.kind == runnerPlay::caughtStealing || ev.kind == runnerPlay::pickoff ||
                          ev.kind == runnerPlay::pickoffCaughtStealing;
    if (onRunner && ev.base != 0 && startOf(ev) == from) return true;
  }
  return false;
}

// The runs the relieved pitchers keep to answer for: those of the runners
// they left on base whom the batter's play put out, but for the one whose
// place the batter takes (he reaches on the play that put the runner out).
void holdRunsOfRunnersOut(gameState& state, const playEvent& event, const playPlan& plan) {
  const playerIndex pitcher = state.at(state.fielding()).pitcher();
  const fate& b = plan.fates[batter];
  bool batterTakesPlace = b.present && !b.out && b.to != 0 &&
                          (event.play == batterPlay::fieldedOut || event.play == batterPlay::fieldersChoice);
  for (std::uint8_t from = 1; from <= 3; ++from) {
    const fate& f = plan.fates[from];
    const playerIndex left = state.bases[from].pitcher;
    if (!f.present || !f.out || left == pitcher || left == nobody || outWithoutBatter(event, from)) continue;
    if (batterTakesPlace) {
      batterTakesPlace = false;
      continue;
    }
    if (state.heldRunCount < state.heldRuns.size()) state.heldRuns[state.heldRunCount++] = left;
  }
}

// The runners on base answer, the lead runner first, to the pitchers in
// the order they pitched: the first relieved answers for the first runs.
void orderResponsibility(gameState& state) {
  std::array<playerIndex, 3> pitchers{};
  std::uint8_t count = 0;
  for (std::uint8_t b = 3; b >= 1; --b)
    if (!state.bases[b].empty()) pitchers[count++] = state.bases[b].pitcher;
  std::stable_sort(pitchers.begin(), pitchers.begin() + count,
                   [&](playerIndex x, playerIndex y) { return pitchingOrder(state, x) < pitchingOrder(state, y); });
  std::uint8_t next = 0;
  for (std::uint8_t b = 3; b >= 1; --b)
    if (!state.bases[b].empty()) state.bases[b].pitcher = pitchers[next++];
}

// The chances for outs an error took away when the batter reaches: on an
// error, after a dropped foul fly, or on a strikeout the catcher missed or
// threw away.
std::uint8_t batterChances(const gameState& state, const playEvent& event, const playPlan& plan) {
  const fate& b = plan.fates[batter];
  if (!b.present || b.out || b.to == 0) return 0;
  return event.play == batterPlay::reachedOnError || state.prolongedByError || strikeoutMissed(event, b) ? 1 : 0;
}

// Outs, or chances for outs, for the team and every pitcher of the half.
void addChances(gameState& state, std::uint8_t chances) {
  state.teamChances = static_cast<std::uint8_t>(state.teamChances + chances);
  for (std::uint8_t i = 0; i < state.halfPitcherCount; ++i)
    state.halfPitchers[i].chances = static_cast<std::uint8_t>(state.halfPitchers[i].chances + chances);
}

// What belongs to one time at bat starts anew: the pitches and the count,
// the pitcher charged with a walk, the batter charged with a strikeout, an
// error that prolonged it. At the end of a time at bat and of a half (a
// half may end during one, as on a caught stealing).
void clearAppearance(gameState& state) {
  state.appearancePitches = 0;
  state.count = {};
  state.walkPitcher = nobody;
  state.strikeoutBatter = nobody;
  state.prolongedByError = false;
}

void endHalf(gameState& state) {
  state.bases = {};
  state.outs = 0;
  state.teamChances = 0;
  clearAppearance(state);
  state.firstBatterOfHalf = true;
  state.halfPitcherCount = 0;
  state.heldRunCount = 0;
  // The game ends with a half inning from the last scheduled one on: the
  // top half when the side batting second leads, the bottom half when
  // either leads. The state then stays at that half.
  const sideState& first = state.at(state.battedFirst());
  const sideState& second = state.at(otherSide(state.battedFirst()));
  if (state.inning >= state.info.innings && (state.bottom ? second.runs != first.runs : second.runs > first.runs)) {
    state.over = true;
    return;
  }
  if (state.bottom) ++state.inning;
  state.bottom = !state.bottom;
}

// Whether the record is the play due now: the inning and half being
// played, the batter due up. The sentence of refusal, or "".
std::string checkTurn(const gameState& state, const eventRecord& record) {
  if (state.inning > scoreIndex::maxInnings)
    return "a game file keeps at most " + std::to_string(scoreIndex::maxInnings) + " innings.";
  const unsigned inning = record.number(0);
  const side marked = record.number(1) == 1 ? side::home : side::visitors;
  if (inning != state.inning || marked != state.batting())
    return "the play is marked for inning " + std::to_string(inning) +
           (marked == state.battedFirst() ? ", top." : ", bottom.");
  const playerIndex due = state.batterDue();
  const sideState& batting = state.at(state.batting());
  if (due == nobody)
    return sideWords(state.batting()) + " have no batter in slot " + std::to_string(batting.due + 1) + ".";
  if (record.field(2) != batting.players[due].id) {
    // The batter by his name when he is one of the side's players, else by the id the record gives.
    const playerIndex batter = batting.find(record.field(2));
    const std::string who = batter == nobody ? record.field(2) : nameOf(batting.players[batter]);
    return who + " bats out of turn; " + nameOf(batting.players[due]) + " is due up.";
  }
  return {};
}

// The pitcher's first play: his side's lead and whether the tying run was
// near when he came in (for the save rule).
void noteEntry(gameState& state, sideState& fielding) {
  gamePlayer& pitcher = fielding.players[fielding.pitcher()];
  if (pitcher.entryNoted) return;
  int onBase = 0;
  for (std::uint8_t b = 1; b <= 3; ++b) onBase += state.bases[b].empty() ? 0 : 1;
  pitcher.entryNoted = true;
  pitcher.leadAtEntry = static_cast<std::int16_t>(fielding.runs - state.at(state.batting()).runs);
  pitcher.tyingRunNearAtEntry = pitcher.leadAtEntry > 0 && pitcher.leadAtEntry <= onBase + 2;
}

// The batter's time at bat is over: the next one is due, with a new count.
void endAppearance(gameState& state) {
  sideState& bat = state.at(state.batting());
  bat.due = static_cast<std::uint8_t>((bat.due + 1) % 9);
  clearAppearance(state);
  state.firstBatterOfHalf = false;
}

}  // namespace

std::string applyPlay(gameState& state, const eventRecord& record) {
  const std::string& text = record.field(5);
  if (state.over) return text == "NP" ? std::string() : std::string("the game is over.");
  if (std::string refusal = checkTurn(state, record); !refusal.empty()) return refusal;
  const parsedEvent parsed = parseEvent(text);
  if (!parsed.ok()) return parsed.error;
  const playEvent& event = parsed.event;
  const bool noPlay = event.play == batterPlay::none && event.runnerEventCount == 1 &&
                      event.runnerEvents[0].kind == runnerPlay::noPlay && event.advanceCount == 0;

  playPlan plan;
  if (!noPlay) {
    if (std::string refusal = planPlay(state, event, plan); !refusal.empty()) return refusal;
  }

  // Applied from here on: nothing below refuses.
  sideState& fielding = state.at(state.fielding());
  if (noPlay && fielding.pitcher() == nobody) {
    // The record before a change of players: the pitcher's place is empty
    // when a pinch hitter batted for him, until his relief comes in.
    state.started = true;
    return {};
  }
  if (state.halfPitcherCount == 0) state.halfPitchers[state.halfPitcherCount++] = {fielding.pitcher(), state.outs};
  countNewPitches(state, record.field(4), record.field(3));
  state.started = true;
  if (noPlay) return {};

  noteEntry(state, fielding);
  fielding.pitcherOfRecord = fielding.pitcher();
  state.inningsPlayed = state.inning;
  state.lastPlayBottom = state.bottom;

  const playerIndex walkCharge = state.walkPitcher == nobody ? fielding.pitcher() : state.walkPitcher;
  // The runs of the play are judged with the chances for outs that its
  // errors took away, but before its own outs: a run may score before the
  // out that ends the inning.
  addChances(state, static_cast<std::uint8_t>(plan.chances + batterChances(state, event, plan)));
  holdRunsOfRunnersOut(state, event, plan);
  creditPlay(state, event, plan, walkCharge, record.field(4));
  addChances(state, plan.outs);
  moveRunners(state, event, plan, walkCharge);
  orderResponsibility(state);
  state.outs = static_cast<std::uint8_t>(state.outs + plan.outs);

  if (event.play == batterPlay::foulError) state.prolongedByError = true;
  if (event.endsAppearance()) endAppearance(state);

  const sideState& first = state.at(state.battedFirst());
  const sideState& second = state.at(otherSide(state.battedFirst()));
  if (state.outs == 3) endHalf(state);
  else if (state.bottom && state.inning >= state.info.innings && second.runs > first.runs)
    state.over = true;  // the winning run in the last half inning ends the game
  return {};
}
