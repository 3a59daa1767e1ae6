// The figures a play gives: the fielders' putouts, assists and errors,
// the runners' steals and pickoffs, the catcher's and the pitcher's part,
// the batter's, and the runs with the earned runs, the runs batted in and
// the lead taken.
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

void creditFielding(gameState& state, const playEvent& event, const playPlan& plan) {
  sideState& fielding = state.at(state.fielding());
  const auto player = [&](std::uint8_t position) -> gamePlayer& {
    return fielding.players[fielding.fielders[position]];
  };
  const bool doublePlay = (plan.outs >= 2 || event.has(modifier::doublePlay) || event.has(modifier::triplePlay)) &&
                          !event.has(modifier::noDoublePlay);
  std::array<playerIndex, 16> assisted{};
  std::uint8_t assistedCount = 0;
  for (std::uint8_t i = 0; i < plan.chainCount; ++i) {
    const fielderChain& chain = *plan.chains[i].chain;
    if (plan.chains[i].out) add(player(chain.fielders[chain.count - 1]).stats, statSlot::putOuts);
    const std::uint8_t throwers = chain.hasError()     ? chain.errorAt
                                  : plan.chains[i].out ? static_cast<std::uint8_t>(chain.count - 1)
                                                       : 0;
    for (std::uint8_t j = 0; j < throwers; ++j) {
      const std::uint8_t position = chain.fielders[j];
      const playerIndex who = fielding.fielders[position];
      bool already = false;
      for (std::uint8_t k = 0; k < assistedCount; ++k) already = already || assisted[k] == who;
      if (already || assistedCount == assisted.size()) continue;
      assisted[assistedCount++] = who;
      add(fielding.players[who].stats, doublePlay      ? statSlot::doublePlayAssists
                                       : position <= 6 ? statSlot::infieldAssists
                                                       : statSlot::outfieldAssists);
    }
  }
  for (std::uint8_t i = 0; i < plan.errorCount; ++i)
    add(player(plan.errors[i].position).stats,
        plan.errors[i].throwing ? statSlot::throwingErrors : statSlot::fieldingErrors);

  // Pickoffs: the pitcher's and the catcher's assists on them.
  for (std::uint8_t i = 0; i < event.runnerEventCount; ++i) {
    const runnerEvent& ev = event.runnerEvents[i];
    if (ev.kind != runnerPlay::pickoff && ev.kind != runnerPlay::pickoffCaughtStealing) continue;
    const std::uint8_t throwers = ev.chain.hasError()  ? ev.chain.errorAt
                                  : ev.chain.count > 0 ? static_cast<std::uint8_t>(ev.chain.count - 1)
                                                       : 0;
    bool pitcher = false, catcher = false;
    for (std::uint8_t j = 0; j < throwers; ++j) {
      pitcher = pitcher || ev.chain.fielders[j] == 1;
      catcher = catcher || ev.chain.fielders[j] == 2;
    }
    if (pitcher) add(player(1).stats, statSlot::pitchPickoffAssists);
    if (catcher) add(player(2).stats, statSlot::pickoffAssists);
  }
}

// The runners' own figures: steals, caught stealing and pickoffs, and the
// catcher's steal attempts against him and runners caught.
void creditRunnerPlays(gameState& state, const playEvent& event, const playPlan& plan) {
  sideState& batting = state.at(state.batting());
  sideState& fielding = state.at(state.fielding());
  for (std::uint8_t i = 0; i < event.runnerEventCount; ++i) {
    const runnerEvent& ev = event.runnerEvents[i];
    if (ev.base == 0) continue;
    const std::uint8_t from = startOf(ev);
    statRecord& runner = batting.players[state.bases[from].player].stats;
    const bool out = plan.fates[from].out;
    statRecord* catcher = fielding.fielders[2] == nobody ? nullptr : &fielding.players[fielding.fielders[2]].stats;
    switch (ev.kind) {
      case runnerPlay::stolenBase:
        add(runner, statSlot::stolenBases);
        add(runner, statSlot::stolenBaseAttempts);
        if (catcher) add(*catcher, statSlot::stealAttempts);
        break;
      case runnerPlay::caughtStealing:
        if (!out) break;
        add(runner, statSlot::stolenBaseAttempts);
        if (catcher) {
          add(*catcher, statSlot::stealAttempts);
          bool threw = false;
          for (std::uint8_t j = 0; j < ev.chain.count; ++j) threw = threw || ev.chain.fielders[j] == 2;
          if (threw) add(*catcher, statSlot::runnersCaught);
        }
        break;
      case runnerPlay::pickoffCaughtStealing:
        if (!out) break;
        add(runner, statSlot::stolenBaseAttempts);
        add(runner, statSlot::pickedOffBase);
        break;
      case runnerPlay::pickoff:
        if (out) add(runner, statSlot::pickedOffBase);
        break;
      default: break;
    }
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

// The runs of the play, lead runner first: the runner's, the batter's RBI,
// the pitcher charged with the runner's earned or unearned run, the team's
// earned runs, the line score, and a lead taken.
void scoreRuns(gameState& state, const playEvent& event, const playPlan& plan, playerIndex walkCharge) {
  const side bat = state.batting(), field = state.fielding();
  sideState& batting = state.at(bat);
  sideState& fielding = state.at(field);
  const playerIndex batterNow = state.batterDue();
  for (int from = 3; from >= 0; --from) {
    const fate& f = plan.fates[static_cast<std::size_t>(from)];
    if (!f.present || f.out || f.to != home) continue;
    const baseRunner runner =
        from == batter ? batterAsRunner(state, event, plan, walkCharge) : state.bases[static_cast<std::size_t>(from)];
    add(batting.players[runner.player].stats, statSlot::runs);
    const bool rbi = event.endsAppearance() && battedIn(event, f, static_cast<std::uint8_t>(from), state);
    if (rbi) add(batting.players[batterNow].stats, statSlot::runsBattedIn);

    bool markUnearned = f.move != nullptr && f.move->unearned, markTeam = f.move != nullptr && f.move->teamUnearned;
    for (std::uint8_t i = 0; i < event.runnerEventCount; ++i) {
      const runnerEvent& ev = event.runnerEvents[i];
      if (ev.base == home && startOf(ev) == from && f.move == nullptr) {
        markUnearned = markUnearned || ev.unearned;
        markTeam = markTeam || ev.teamUnearned;
      }
    }
    const bool pitcherUnearned = runner.unearned || markUnearned || chancesOf(state, runner.pitcher) >= 3;
    const bool teamUnearned = pitcherUnearned || markTeam || state.teamChances >= 3;
    gamePlayer& charged = fielding.players[runner.pitcher];
    add(charged.stats, statSlot::runsAllowed);
    if (!pitcherUnearned) add(charged.stats, statSlot::earnedRuns);
    if (!teamUnearned) ++fielding.teamEarnedRuns;

    const bool wasAhead = batting.runs > fielding.runs;
    ++batting.runs;
    ++batting.inningRuns[state.inning - 1];
    if (!wasAhead && batting.runs > fielding.runs)
      state.goAheads[static_cast<std::size_t>(bat)] = {true, runner.pitcher, batting.pitcherOfRecord,
                                                       rbi && isHit(event.play) ? batterNow : nobody};
  }
}

}  // namespace

void creditPlay(gameState& state, const playEvent& event, const playPlan& plan, playerIndex walkCharge,
                const std::string& pitches) {
  creditFielding(state, event, plan);
  creditRunnerPlays(state, event, plan);
  creditPitcher(state, event, plan, walkCharge);
  if (event.endsAppearance()) creditBatter(state, event, pitches);
  scoreRuns(state, event, plan, walkCharge);
}

}  // namespace playReplay
