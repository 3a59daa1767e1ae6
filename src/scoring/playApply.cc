// The play record: what becomes of the batter and each runner, every
// refusal checked before anything changes, then the figures the play gives
// and the state it leaves (outs, bases, score, the end of a half inning and
// of the game).
#include "scoring/playNotation.h"
#include "scoring/replaySteps.h"

namespace {

using namespace notation;

std::string baseWords(std::uint8_t base) { return std::string(baseName(base)); }

// What becomes of the batter (0) or the runner on a base (1 to 3).
struct fate {
  bool present = false;
  bool out = false;
  std::uint8_t to = 0;            // where he ends: 1 to 3, 4 home; the batter 0 while he is still at bat
  const advance* move = nullptr;  // his advance in the play's text, if it has one
  bool savedByError = false;      // an error took away the out he would have made
};

// Fielders handled the ball: the last makes the out when `out` is set;
// before an error every fielder who threw has an assist.
struct chainCredit {
  const fielderChain* chain = nullptr;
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

  void addChain(const fielderChain& chain, bool out, bool basic = false) {
    if (chainCount < chains.size()) chains[chainCount++] = {&chain, out, basic};
  }
  void addError(std::uint8_t position, bool throwing) {
    if (position != 0 && errorCount < errors.size()) errors[errorCount++] = {position, throwing};
  }
};

const fielderChain kCatcher = [] {
  fielderChain chain;
  chain.fielders[0] = 2;
  chain.count = 1;
  return chain;
}();

// The base a steal or a caught stealing starts from.
std::uint8_t startOf(const runnerEvent& event) {
  return event.kind == runnerPlay::pickoff ? event.base : static_cast<std::uint8_t>(event.base - 1);
}

bool isHit(batterPlay play) {
  return play == batterPlay::single || play == batterPlay::doubled || play == batterPlay::tripled ||
         play == batterPlay::homeRun;
}

bool awardsFirst(batterPlay play) {
  return play == batterPlay::walk || play == batterPlay::intentionalWalk || play == batterPlay::hitByPitch ||
         play == batterPlay::interference;
}

// Whether the part of a play that made an out is the one to credit: not
// when the runner's own advance says otherwise (he was safe, or it names
// the fielders of the out itself).
bool basicOutStands(const fate& f) {
  if (!f.out) return false;
  return f.move == nullptr || !f.move->out || f.move->chain.count == 0;
}

std::string planPlay(const gameState& state, const playEvent& event, playPlan& plan) {
  auto& fates = plan.fates;
  for (std::uint8_t b = 1; b <= 3; ++b)
    if (!state.bases[b].empty()) fates[b] = {true, false, b};
  fates[0].present = event.endsAppearance();
  const auto missing = [](std::uint8_t base) { return "there is no runner on " + baseWords(base) + "."; };

  switch (event.play) {
    case batterPlay::single: fates[0].to = 1; break;
    case batterPlay::doubled: fates[0].to = 2; break;
    case batterPlay::tripled: fates[0].to = 3; break;
    case batterPlay::homeRun: fates[0].to = home; break;
    case batterPlay::reachedOnError:
    case batterPlay::fieldersChoice: fates[0].to = 1; break;
    case batterPlay::walk:
    case batterPlay::intentionalWalk:
    case batterPlay::hitByPitch:
    case batterPlay::interference: fates[0].to = 1; break;
    case batterPlay::fieldedOut:
    case batterPlay::strikeout:
      for (std::uint8_t i = 0; i < event.outCount; ++i) {
        const outPart& part = event.outs[i];
        if (part.chain.hasError()) continue;
        if (!fates[part.runner].present) return missing(part.runner);
        fates[part.runner].out = true;
      }
      if (event.play == batterPlay::strikeout) fates[0].out = true;
      plan.batterOut = fates[0].out;
      if (!fates[0].out) fates[0].to = 1;
      break;
    case batterPlay::foulError:
    case batterPlay::none: break;
  }

  for (std::uint8_t i = 0; i < event.runnerEventCount; ++i) {
    const runnerEvent& ev = event.runnerEvents[i];
    if (ev.base == 0) continue;
    const std::uint8_t from = startOf(ev);
    if (!fates[from].present) return missing(from);
    fate& f = fates[from];
    if (ev.kind == runnerPlay::stolenBase) {
      f.to = ev.base;
    } else if (ev.chain.hasError()) {
      if (ev.kind != runnerPlay::pickoff) f.to = ev.base;
      if (ev.chain.errorAt > 0) f.savedByError = true;
    } else {
      f.out = true;
    }
  }

  for (std::uint8_t i = 0; i < event.advanceCount; ++i) {
    const advance& move = event.advances[i];
    fate& f = fates[move.from];
    if (!f.present) return move.from == batter ? std::string("the batter is still at bat.") : missing(move.from);
    if (!move.isOut() && move.from != batter && move.to < move.from)
      return "the runner on " + baseWords(move.from) + " cannot go back to " + baseWords(move.to) + ".";
    f.move = &move;
    f.to = move.to;
    f.out = move.isOut();
    if (move.out && move.errors()) f.savedByError = true;
    if (move.from == batter && !f.out) plan.batterOut = false;
  }
  if (event.has(runnerPlay::balk))
    for (std::uint8_t b = 1; b <= 3; ++b)
      if (fates[b].present && fates[b].move == nullptr) fates[b].to = static_cast<std::uint8_t>(b + 1);
  // When the batter reaches, a runner the text leaves where he was moves up
  // if the man behind him takes his base: he is forced (the files leave
  // such moves out).
  for (std::uint8_t b = 1; b <= 3 && fates[batter].present && !fates[batter].out && fates[b].present; ++b) {
    const fate& behind = fates[b - 1];
    fate& f = fates[b];
    if (!behind.out && behind.to == b && !f.out && f.move == nullptr && f.to == b)
      f.to = static_cast<std::uint8_t>(b + 1);
  }

  bool scores = false;
  for (const fate& f : fates) {
    if (f.present && f.out) ++plan.outs;
    if (f.present && !f.out && f.to == home) scores = true;
  }
  if (state.outs + plan.outs > 3) return "the play makes a fourth out.";
  for (std::uint8_t a = 0; a < 4; ++a) {
    if (!fates[a].present || fates[a].out || (a == batter && fates[a].to == 0)) continue;
    for (std::uint8_t b = static_cast<std::uint8_t>(a + 1); b < 4; ++b) {
      if (!fates[b].present || fates[b].out) continue;
      if (fates[a].to == fates[b].to && fates[a].to < home)
        return "two runners would be on " + baseWords(fates[a].to) + ".";
      if (fates[a].to > fates[b].to)
        return (a == batter ? std::string("the batter") : "the runner from " + baseWords(a)) +
               " passes the runner from " + baseWords(b) + ".";
    }
  }
  if (state.outs == 2 && plan.batterOut && scores) return "no run scores when the batter makes the third out.";

  // The fielders to credit, and the chances for outs that errors took away.
  for (std::uint8_t i = 0; i < event.outCount; ++i) {
    const outPart& part = event.outs[i];
    if (part.chain.hasError()) plan.addChain(part.chain, false, true);
    else if (basicOutStands(fates[part.runner])) plan.addChain(part.chain, true, true);
  }
  if (event.play == batterPlay::strikeout && event.outCount == 0 && basicOutStands(fates[0])) {
    plan.addChain(kCatcher, true);
  }
  for (std::uint8_t i = 0; i < event.runnerEventCount; ++i) {
    const runnerEvent& ev = event.runnerEvents[i];
    if (ev.chain.count == 0) continue;
    if (ev.chain.hasError()) plan.addChain(ev.chain, false);
    else if (ev.base != 0 && basicOutStands(fates[startOf(ev)])) plan.addChain(ev.chain, true);
  }
  for (std::uint8_t i = 0; i < event.advanceCount; ++i) {
    const advance& move = event.advances[i];
    if (move.chain.count == 0) continue;
    plan.addChain(move.chain, move.isOut());
  }
  for (std::uint8_t i = 0; i < plan.chainCount; ++i) {
    const chainCredit& c = plan.chains[i];
    if (c.chain->hasError())
      plan.addError(c.chain->fielders[c.chain->errorAt],
                    c.chain->throwingError || (c.basic && event.has(modifier::throwingError)));
  }
  const bool throwMark = event.has(modifier::throwingError);
  if (event.play == batterPlay::reachedOnError && event.outCount == 0) plan.addError(event.fielder, throwMark);
  if (event.play == batterPlay::foulError) plan.addError(event.fielder, throwMark);
  if (event.play == batterPlay::interference) plan.addError(event.fielder == 0 ? 2 : event.fielder, false);
  for (std::uint8_t i = 0; i < event.runnerEventCount; ++i)
    if (event.runnerEvents[i].kind == runnerPlay::error) plan.addError(event.runnerEvents[i].fielder, throwMark);

  // Every position credited must have a fielder.
  const sideState& fielding = state.at(state.fielding());
  const auto noFielder = [&](std::uint8_t position) { return fielding.fielders[position] == nobody; };
  const auto noFielderWords = [](std::uint8_t position) {
    return "there is no fielder at position " + std::to_string(position) + ".";
  };
  if (noFielder(1)) return noFielderWords(1);
  const bool catcherNeeded =
      event.has(runnerPlay::stolenBase) || event.has(runnerPlay::caughtStealing) || event.has(runnerPlay::passedBall);
  if (catcherNeeded && noFielder(2)) return noFielderWords(2);
  for (std::uint8_t i = 0; i < plan.chainCount; ++i)
    for (std::uint8_t j = 0; j < plan.chains[i].chain->count; ++j)
      if (noFielder(plan.chains[i].chain->fielders[j])) return noFielderWords(plan.chains[i].chain->fielders[j]);
  for (std::uint8_t i = 0; i < plan.errorCount; ++i)
    if (noFielder(plan.errors[i].position)) return noFielderWords(plan.errors[i].position);

  // Outs that errors took away: the batter safe on an error (or after a
  // dropped foul fly, or on a third strike the catcher missed or threw
  // away), and runners whose out an error undid.
  for (const fate& f : fates)
    if (f.present && f.savedByError) ++plan.chances;
  return {};
}

void add(statRecord& stats, std::size_t slot, unsigned n = 1) {
  stats[slot] = static_cast<std::uint16_t>(stats[slot] + n);
}

void addOuts(gamePlayer& pitcher, unsigned outs) {
  pitcher.outsRecorded = static_cast<std::uint16_t>(pitcher.outsRecorded + outs);
  pitcher.stats[statSlot::fullInnings] = static_cast<std::uint16_t>(pitcher.outsRecorded / 3);
  pitcher.stats[statSlot::thirdInnings] = static_cast<std::uint16_t>(pitcher.outsRecorded % 3);
}

// The pitches of the record not counted yet (the sequence repeats those of
// the time at bat's earlier records), for the pitcher now on the mound, and
// the count they leave.
void countNewPitches(gameState& state, const std::string& pitches, const std::string& count) {
  gamePlayer& pitcher = state.at(state.fielding()).players[state.at(state.fielding()).pitcher()];
  if (pitches.size() > state.appearancePitches) {
    const std::string_view added = std::string_view(pitches).substr(state.appearancePitches);
    pitcher.pitches += countPitches(added);
    for (char c : added) state.count = countAfter(state.count, c);
    state.appearancePitches = static_cast<std::uint8_t>(pitches.size() > 255 ? 255 : pitches.size());
  } else if (pitches.empty() && count.size() == 2 && count[0] >= '0' && count[0] <= '3' && count[1] >= '0' &&
             count[1] <= '2') {
    state.count = {static_cast<std::uint8_t>(count[0] - '0'), static_cast<std::uint8_t>(count[1] - '0')};
  }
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

// A batter safe on a third strike the catcher missed (a passed ball) or
// that an error let him reach on.
bool strikeoutMissed(const playEvent& event, const fate& b) {
  return event.play == batterPlay::strikeout &&
         (event.has(runnerPlay::passedBall) || event.has(runnerPlay::error) || (b.move != nullptr && b.move->errors()));
}

// The batter as a runner once he reaches: he answers to the pitcher he
// faced, or to the one who walked him; if his batted ball put out a runner
// a pitcher before left on base, he takes that runner's place in that
// pitcher's account. His run is unearned when he reached by an error,
// interference, after a dropped foul fly or on a third strike the catcher
// missed or threw away.
baseRunner batterAsRunner(const gameState& state, const playEvent& event, const playPlan& plan,
                          playerIndex walkCharge) {
  const playerIndex pitcher = state.at(state.fielding()).pitcher();
  baseRunner runner{state.batterDue(), pitcher, false};
  if (event.play == batterPlay::walk || event.play == batterPlay::intentionalWalk) runner.pitcher = walkCharge;
  if (event.play == batterPlay::fieldedOut || event.play == batterPlay::fieldersChoice) {
    for (std::uint8_t from = 1; from <= 3; ++from) {
      const fate& f = plan.fates[from];
      if (f.present && f.out && state.bases[from].pitcher != pitcher) {
        runner.pitcher = state.bases[from].pitcher;
        break;
      }
    }
  }
  const fate& b = plan.fates[batter];
  runner.unearned = event.play == batterPlay::reachedOnError || event.play == batterPlay::interference ||
                    b.savedByError || state.prolongedByError || strikeoutMissed(event, b);
  return runner;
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

void endHalf(gameState& state) {
  state.bases = {};
  state.outs = 0;
  state.teamChances = 0;
  state.appearancePitches = 0;
  state.count = {};
  state.walkPitcher = nobody;
  state.strikeoutBatter = nobody;
  state.prolongedByError = false;
  state.firstBatterOfHalf = true;
  state.halfPitcherCount = 0;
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

}  // namespace

std::string applyPlay(gameState& state, const eventRecord& record) {
  const std::string& text = record.field(5);
  if (state.over) return text == "NP" ? std::string() : std::string("the game is over.");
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
  if (record.field(2) != batting.players[due].id)
    return record.field(2) + " bats out of turn; " + nameOf(batting.players[due]) + " is due up.";
  const parsedEvent parsed = parseEvent(text);
  if (!parsed.ok()) return parsed.error;
  const playEvent& event = parsed.event;
  const bool noPlay = event.play == batterPlay::none && event.runnerEventCount == 1 &&
                      event.runnerEvents[0].kind == runnerPlay::noPlay && event.advanceCount == 0;

  playPlan plan;
  if (!noPlay) {
    if (std::string refusal = planPlay(state, event, plan); !refusal.empty()) return refusal;
  } else if (state.at(state.fielding()).pitcher() == nobody) {
    return "there is no fielder at position 1.";
  }

  // Applied from here on: nothing below refuses.
  sideState& fielding = state.at(state.fielding());
  if (state.halfPitcherCount == 0) state.halfPitchers[state.halfPitcherCount++] = {fielding.pitcher(), state.outs};
  countNewPitches(state, record.field(4), record.field(3));
  state.started = true;
  if (noPlay) return {};

  gamePlayer& pitcher = fielding.players[fielding.pitcher()];
  if (!pitcher.entryNoted) {
    int onBase = 0;
    for (std::uint8_t b = 1; b <= 3; ++b) onBase += state.bases[b].empty() ? 0 : 1;
    pitcher.entryNoted = true;
    pitcher.leadAtEntry = static_cast<std::int16_t>(fielding.runs - state.at(state.batting()).runs);
    pitcher.tyingRunNearAtEntry = pitcher.leadAtEntry > 0 && pitcher.leadAtEntry <= onBase + 2;
  }
  fielding.pitcherOfRecord = fielding.pitcher();
  state.inningsPlayed = state.inning;
  state.lastPlayBottom = state.bottom;

  const playerIndex walkCharge = state.walkPitcher == nobody ? fielding.pitcher() : state.walkPitcher;
  // The runs of the play are judged with the chances for outs that its
  // errors took away, but before its own outs: a run may score before the
  // out that ends the inning.
  addChances(state, static_cast<std::uint8_t>(plan.chances + batterChances(state, event, plan)));
  creditFielding(state, event, plan);
  creditRunnerPlays(state, event, plan);
  creditPitcher(state, event, plan, walkCharge);
  if (event.endsAppearance()) creditBatter(state, event, record.field(4));
  scoreRuns(state, event, plan, walkCharge);
  addChances(state, plan.outs);
  moveRunners(state, event, plan, walkCharge);
  state.outs = static_cast<std::uint8_t>(state.outs + plan.outs);

  if (event.play == batterPlay::foulError) state.prolongedByError = true;
  if (event.endsAppearance()) {
    sideState& bat = state.at(state.batting());
    bat.due = static_cast<std::uint8_t>((bat.due + 1) % 9);
    state.appearancePitches = 0;
    state.count = {};
    state.walkPitcher = nobody;
    state.strikeoutBatter = nobody;
    state.prolongedByError = false;
    state.firstBatterOfHalf = false;
  }

  const sideState& first = state.at(state.battedFirst());
  const sideState& second = state.at(otherSide(state.battedFirst()));
  if (state.outs == 3) endHalf(state);
  else if (state.bottom && state.inning >= state.info.innings && second.runs > first.runs)
    state.over = true;  // the winning run in the last half inning ends the game
  return {};
}
