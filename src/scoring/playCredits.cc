// The figures a play gives: the fielders' putouts, assists and errors,
// the runners' steals and pickoffs, the catcher's and the pitcher's part,
// the batter's, and the runs with the earned runs, the runs batted in and
// the lead taken.
#include <algorithm>

#include "scoring/playPlan.h"

namespace playReplay {

using namespace notation;

namespace {

void add(statRecord& stats, std::size_t slot, unsigned n = 1) {
  stats[slot] = static_cast<std::uint16_t>(stats[slot] + n);
}

void addOuts(gamePlayer& pitcher, unsigned outs) {
  pitcher.outsRecorded = static_cast<std::uint16_t>(pitcher.outsRecorded + outs);
  pitcher.stats[statSlot::fullInnings] = static_cast<std::uint16_t>(pitcher.outsRecorded / 3);
  pitcher.stats[statSlot::thirdInnings] = static_cast<std::uint16_t>(pitcher.outsRecorded % 3);
}

// The pitcher charged with a run of |runner|: a relieved pitcher who pitched
// before the one the runner answers to and still has a run to answer for
// takes it, and the runner's pitcher, if relieved, keeps one in its stead.
playerIndex chargedWith(gameState& state, const baseRunner& runner) {
  int earliest = pitchingOrder(state, runner.pitcher);
  int taken = -1;
  for (std::uint8_t i = 0; i < state.heldRunCount; ++i) {
    const int order = pitchingOrder(state, state.heldRuns[i]);
    if (order < earliest) earliest = order, taken = i;
  }
  if (taken < 0) return runner.pitcher;
  const playerIndex charged = state.heldRuns[taken];
  if (runner.pitcher != state.at(state.fielding()).pitcher()) {
    state.heldRuns[taken] = runner.pitcher;
  } else {
    for (auto i = static_cast<std::uint8_t>(taken); i + 1 < state.heldRunCount; ++i)
      state.heldRuns[i] = state.heldRuns[i + 1];
    --state.heldRunCount;
  }
  return charged;
}

std::uint8_t chancesOf(const gameState& state, playerIndex pitcher) {
  for (std::uint8_t i = 0; i < state.halfPitcherCount; ++i)
    if (state.halfPitchers[i].pitcher == pitcher) return state.halfPitchers[i].chances;
  return state.teamChances;
}

// Whether a run scoring on this play is batted in by the batter.
bool battedIn(const playEvent& event, const fate& f, std::uint8_t from, const gameState& state) {
  if (f.move != nullptr && f.move->noRbi) return false;
  if (f.move != nullptr && f.move->rbi) return true;
  if (f.move != nullptr && f.move->errors()) return false;
  switch (event.play) {
    case batterPlay::reachedOnError:
      // An error on a play on which the runner from third would have scored
      // anyway, before two are out.
      return from == 3 && state.outs < 2;
    case batterPlay::single:
    case batterPlay::doubled:
    case batterPlay::tripled:
    case batterPlay::homeRun:
    case batterPlay::fieldersChoice: return true;
    case batterPlay::fieldedOut: return !event.has(modifier::groundDoublePlay);
    case batterPlay::walk:
    case batterPlay::intentionalWalk:
    case batterPlay::hitByPitch:
    case batterPlay::interference:
      // Only the run forced home by the award.
      return from == 3 && !state.bases[1].empty() && !state.bases[2].empty();
    default: return false;
  }
}

// The fielders who threw before the out or the error of a chain.
std::uint8_t throwersOf(const fielderChain& chain, bool out) {
  if (chain.hasError()) return chain.errorAt;
  return out && chain.count > 0 ? static_cast<std::uint8_t>(chain.count - 1) : 0;
}

// The putouts and assists of the chains credited: one assist a fielder on a
// play, a double-play assist on a double or triple play.
void creditChains(gameState& state, const playEvent& event, const playPlan& plan) {
  sideState& fielding = state.at(state.fielding());
  const bool doublePlay = (plan.outs >= 2 || event.has(modifier::doublePlay) || event.has(modifier::triplePlay)) &&
                          !event.has(modifier::noDoublePlay);
  std::array<playerIndex, 16> assisted{};
  std::uint8_t assistedCount = 0;
  for (std::uint8_t i = 0; i < plan.chainCount; ++i) {
    const fielderChain& chain = *plan.chains[i].chain;
    const bool out = plan.chains[i].out;
    if (out && chain.unknown) ++fielding.unknownPutOuts;
    else if (out) add(fielding.players[fielding.fielders[chain.fielders[chain.count - 1]]].stats, statSlot::putOuts);
    const std::uint8_t throwers = throwersOf(chain, out);
    for (std::uint8_t j = 0; j < throwers; ++j) {
      const std::uint8_t position = chain.fielders[j];
      const playerIndex who = fielding.fielders[position];
      if (std::find(assisted.begin(), assisted.begin() + assistedCount, who) != assisted.begin() + assistedCount ||
          assistedCount == assisted.size())
        continue;
      assisted[assistedCount++] = who;
      add(fielding.players[who].stats, doublePlay      ? statSlot::doublePlayAssists
                                       : position <= 6 ? statSlot::infieldAssists
                                                       : statSlot::outfieldAssists);
    }
  }
}

// Pickoffs: the pitcher's and the catcher's assists on them.
void creditPickoffAssists(gameState& state, const playEvent& event) {
  sideState& fielding = state.at(state.fielding());
  for (std::uint8_t i = 0; i < event.runnerEventCount; ++i) {
    const runnerEvent& ev = event.runnerEvents[i];
    if (ev.kind != runnerPlay::pickoff && ev.kind != runnerPlay::pickoffCaughtStealing) continue;
    const std::uint8_t throwers = throwersOf(ev.chain, true);
    bool pitcher = false, catcher = false;
    for (std::uint8_t j = 0; j < throwers; ++j) {
      pitcher = pitcher || ev.chain.fielders[j] == 1;
      catcher = catcher || ev.chain.fielders[j] == 2;
    }
    if (pitcher) add(fielding.players[fielding.fielders[1]].stats, statSlot::pitchPickoffAssists);
    if (catcher) add(fielding.players[fielding.fielders[2]].stats, statSlot::pickoffAssists);
  }
}

void creditFielding(gameState& state, const playEvent& event, const playPlan& plan) {
  creditChains(state, event, plan);
  sideState& fielding = state.at(state.fielding());
  for (std::uint8_t i = 0; i < plan.errorCount; ++i)
    add(fielding.players[fielding.fielders[plan.errors[i].position]].stats,
        plan.errors[i].throwing ? statSlot::throwingErrors : statSlot::fieldingErrors);
  creditPickoffAssists(state, event);
}

// The catcher's part in a caught stealing: a steal attempted against him,
// and a runner caught when he threw.
void creditCatcherOnCaughtStealing(statRecord& catcher, const runnerEvent& ev) {
  add(catcher, statSlot::stealAttempts);
  bool threw = false;
  const std::uint8_t throwers = ev.chain.hasError() ? ev.chain.errorAt : ev.chain.count;
  for (std::uint8_t j = 0; j < throwers; ++j) threw = threw || ev.chain.fielders[j] == 2;
  if (threw) add(catcher, statSlot::runnersCaught);
}

// One play on a runner: his steal, caught stealing or pickoff, and the
// catcher's part in it (|catcher| is null when no one catches).
void creditRunnerEvent(const runnerEvent& ev, bool out, statRecord& runner, statRecord* catcher) {
  switch (ev.kind) {
    case runnerPlay::stolenBase:
      add(runner, statSlot::stolenBases);
      add(runner, statSlot::stolenBaseAttempts);
      if (catcher) add(*catcher, statSlot::stealAttempts);
      break;
    case runnerPlay::caughtStealing:
      // Charged when he is put out, or would have been but for an error.
      if (!out && !ev.chain.hasError()) break;
      add(runner, statSlot::stolenBaseAttempts);
      if (catcher) creditCatcherOnCaughtStealing(*catcher, ev);
      break;
    case runnerPlay::pickoffCaughtStealing:
      if (!out && !ev.chain.hasError()) break;
      add(runner, statSlot::stolenBaseAttempts);
      if (out) add(runner, statSlot::pickedOffBase);
      break;
    case runnerPlay::pickoff:
      if (out) add(runner, statSlot::pickedOffBase);
      break;
    default: break;
  }
}

// The runners' own figures: steals, caught stealing and pickoffs, and the
// catcher's steal attempts against him and runners caught.
void creditRunnerPlays(gameState& state, const playEvent& event, const playPlan& plan) {
  sideState& batting = state.at(state.batting());
  sideState& fielding = state.at(state.fielding());
  statRecord* catcher = fielding.fielders[2] == nobody ? nullptr : &fielding.players[fielding.fielders[2]].stats;
  for (std::uint8_t i = 0; i < event.runnerEventCount; ++i) {
    const runnerEvent& ev = event.runnerEvents[i];
    if (ev.base == 0) continue;
    const std::uint8_t from = startOf(ev);
    creditRunnerEvent(ev, plan.fates[from].out, batting.players[state.bases[from].player].stats, catcher);
  }
}

void creditPitcher(gameState& state, const playEvent& event, const playPlan& plan, playerIndex walkCharge) {
  sideState& fielding = state.at(state.fielding());
  gamePlayer& pitcher = fielding.players[fielding.pitcher()];
  addOuts(pitcher, plan.outs);
  if (isHit(event.play)) add(pitcher.stats, statSlot::hitsAllowed);
  if (event.play == batterPlay::walk || event.play == batterPlay::intentionalWalk) {
    gamePlayer& charged = fielding.players[walkCharge];
    add(charged.stats, statSlot::walksAllowed);
    if (state.firstBatterOfHalf) add(charged.stats, statSlot::firstBatterWalks);
  }
  if (event.play == batterPlay::hitByPitch) add(pitcher.stats, statSlot::hitBatters);
  if (event.play == batterPlay::strikeout) add(pitcher.stats, statSlot::pitchStrikeOuts);
  bool wild = event.has(runnerPlay::wildPitch), passed = event.has(runnerPlay::passedBall);
  for (std::uint8_t i = 0; i < event.advanceCount; ++i) {
    wild = wild || event.advances[i].wildPitch;
    passed = passed || event.advances[i].passedBall;
  }
  if (wild) add(pitcher.stats, statSlot::wildPitches);
  if (passed) add(fielding.players[fielding.fielders[2]].stats, statSlot::passedBalls);
  if (event.has(runnerPlay::balk)) add(pitcher.stats, statSlot::balks);
}

void creditBatter(gameState& state, const playEvent& event, const std::string& pitches) {
  sideState& batting = state.at(state.batting());
  statRecord& b = batting.players[state.batterDue()].stats;
  const bool sacrifice = event.has(modifier::sacrificeHit) || event.has(modifier::sacrificeFly);
  if (event.play == batterPlay::strikeout) {
    // A strikeout completed by a batter who came in with two strikes is the
    // first batter's.
    statRecord& k = state.strikeoutBatter == nobody ? b : batting.players[state.strikeoutBatter].stats;
    add(k, statSlot::atBats);
    add(k, statSlot::strikeOuts);
    if (lastPitch(pitches) == 'C') add(k, statSlot::calledThirdStrikes);
    return;
  }
  if (!awardsFirst(event.play) && !sacrifice) add(b, statSlot::atBats);
  if (isHit(event.play)) add(b, statSlot::hits);
  if (event.play == batterPlay::doubled) add(b, statSlot::doubles);
  if (event.play == batterPlay::tripled) add(b, statSlot::triples);
  if (event.play == batterPlay::homeRun) add(b, statSlot::homeRuns);
  if (event.play == batterPlay::walk || event.play == batterPlay::intentionalWalk) add(b, statSlot::walks);
  if (event.play == batterPlay::hitByPitch) add(b, statSlot::hitByPitch);
  if (event.play == batterPlay::reachedOnError) add(b, statSlot::reachedOnError);
  if (sacrifice) add(b, statSlot::sacrifices);
}

// The notation's marks on a run: (UR) unearned, (TUR) unearned for the team.
struct runMarks {
  bool unearned = false, team = false;
};

runMarks marksOf(const playEvent& event, const fate& f, int from) {
  runMarks marks{f.move != nullptr && f.move->unearned, f.move != nullptr && f.move->teamUnearned};
  for (std::uint8_t i = 0; i < event.runnerEventCount; ++i) {
    const runnerEvent& ev = event.runnerEvents[i];
    if (ev.base == home && startOf(ev) == from && f.move == nullptr) {
      marks.unearned = marks.unearned || ev.unearned;
      marks.team = marks.team || ev.teamUnearned;
    }
  }
  return marks;
}

// The run charged to its pitcher, earned or unearned for him and for the
// team. Returns the pitcher charged.
playerIndex chargeRun(gameState& state, const baseRunner& runner, runMarks marks) {
  sideState& fielding = state.at(state.fielding());
  const playerIndex pitcher = chargedWith(state, runner);
  // (TUR) is earned for the pitcher though unearned for the team.
  const bool pitcherUnearned = marks.unearned || (!marks.team && (runner.unearned || chancesOf(state, pitcher) >= 3));
  const bool teamUnearned = marks.unearned || marks.team || runner.unearned || state.teamChances >= 3;
  gamePlayer& charged = fielding.players[pitcher];
  add(charged.stats, statSlot::runsAllowed);
  if (!pitcherUnearned) add(charged.stats, statSlot::earnedRuns);
  if (!teamUnearned) ++fielding.teamEarnedRuns;
  return pitcher;
}

// The runs of the play, lead runner first: the runner's, the batter's RBI,
// the pitcher charged with the runner's earned or unearned run, the team's
// earned runs, the line score, and a lead taken.
void scoreRuns(gameState& state, const playEvent& event, const playPlan& plan, playerIndex walkCharge) {
  const side bat = state.batting();
  sideState& batting = state.at(bat);
  const sideState& fielding = state.at(state.fielding());
  const playerIndex batterNow = state.batterDue();
  for (int from = 3; from >= 0; --from) {
    const fate& f = plan.fates[static_cast<std::size_t>(from)];
    if (!f.present || f.out || f.to != home) continue;
    const baseRunner runner =
        from == batter ? batterAsRunner(state, event, plan, walkCharge) : state.bases[static_cast<std::size_t>(from)];
    add(batting.players[runner.player].stats, statSlot::runs);
    const bool rbi = event.endsAppearance() && battedIn(event, f, static_cast<std::uint8_t>(from), state);
    if (rbi) add(batting.players[batterNow].stats, statSlot::runsBattedIn);
    const playerIndex pitcher = chargeRun(state, runner, marksOf(event, f, from));

    const bool wasAhead = batting.runs > fielding.runs;
    ++batting.runs;
    ++batting.inningRuns[state.inning - 1];
    if (!wasAhead && batting.runs > fielding.runs)
      state.goAheads[static_cast<std::size_t>(bat)] = {true, pitcher, batting.pitcherOfRecord,
                                                       rbi && isHit(event.play) ? batterNow : nobody};
  }
}

}  // namespace

int pitchingOrder(const gameState& state, playerIndex pitcher) {
  for (std::uint8_t i = 0; i < state.halfPitcherCount; ++i)
    if (state.halfPitchers[i].pitcher == pitcher) return i;
  return -1;
}

void creditPlay(gameState& state, const playEvent& event, const playPlan& plan, playerIndex walkCharge,
                const std::string& pitches) {
  creditFielding(state, event, plan);
  creditRunnerPlays(state, event, plan);
  creditPitcher(state, event, plan, walkCharge);
  if (event.endsAppearance()) creditBatter(state, event, pitches);
  scoreRuns(state, event, plan, walkCharge);
}

}  // namespace playReplay
