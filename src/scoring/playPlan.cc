// A play worked out before it is applied: what becomes of the batter and
// each runner, every refusal, the fielders to credit and the chances for
// outs that errors took away; and the batter as a runner once he reaches.
#include "scoring/playPlan.h"

namespace playReplay {

using namespace notation;

namespace {

std::string baseWords(std::uint8_t base) { return std::string(baseName(base)); }

const fielderChain kCatcher = [] {
  fielderChain chain;
  chain.fielders[0] = 2;
  chain.count = 1;
  return chain;
}();

// Whether the part of a play that made an out is the one to credit: not
// when the runner's own advance says otherwise (he was safe, or it names
// the fielders of the out itself).
bool basicOutStands(const fate& f) {
  if (!f.out) return false;
  return f.move == nullptr || !f.move->out || f.move->chain.empty();
}

}  // namespace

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

namespace {

std::string missing(std::uint8_t base) { return "there is no runner on " + baseWords(base) + "."; }

// Where the batter's own play takes him, and the runners it puts out.
std::string planBatter(const playEvent& event, playPlan& plan) {
  auto& fates = plan.fates;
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
  return {};
}

// The steals, caught stealing and pickoffs: the runner's base or his out.
std::string planRunnerEvents(const playEvent& event, playPlan& plan) {
  for (std::uint8_t i = 0; i < event.runnerEventCount; ++i) {
    const runnerEvent& ev = event.runnerEvents[i];
    if (ev.base == 0) continue;
    const std::uint8_t from = startOf(ev);
    fate& f = plan.fates[from];
    if (!f.present) return missing(from);
    if (ev.kind == runnerPlay::stolenBase) {
      f.to = ev.base;
    } else if (ev.chain.hasError()) {
      if (ev.kind != runnerPlay::pickoff) f.to = ev.base;
      // An out the error took away: a throw the fielder at the base dropped,
      // or a caught stealing the scorer charged though the runner was safe.
      if (ev.chain.errorAt > 0 || ev.kind != runnerPlay::pickoff) f.savedByError = true;
    } else {
      f.out = true;
    }
  }
  return {};
}

// The advances the text gives, which have the last word.
std::string planAdvances(const playEvent& event, playPlan& plan) {
  for (std::uint8_t i = 0; i < event.advanceCount; ++i) {
    const advance& move = event.advances[i];
    fate& f = plan.fates[move.from];
    if (!f.present) return move.from == batter ? std::string("the batter is still at bat.") : missing(move.from);
    if (!move.isOut() && move.from != batter && move.to < move.from)
      return "the runner on " + baseWords(move.from) + " cannot go back to " + baseWords(move.to) + ".";
    f.move = &move;
    f.to = move.to;
    f.out = move.isOut();
    if (move.out && move.errors()) f.savedByError = true;
    if (move.from == batter && !f.out) plan.batterOut = false;
  }
  return {};
}

// The moves the files leave out: every runner up a base on a balk, and a
// runner forced up when the man behind him takes his base.
void planUnwrittenMoves(const playEvent& event, playPlan& plan) {
  auto& fates = plan.fates;
  if (event.has(runnerPlay::balk))
    for (std::uint8_t b = 1; b <= 3; ++b)
      if (fates[b].present && fates[b].move == nullptr) fates[b].to = static_cast<std::uint8_t>(b + 1);
  for (std::uint8_t b = 1; b <= 3 && fates[batter].present && !fates[batter].out && fates[b].present; ++b) {
    const fate& behind = fates[b - 1];
    fate& f = fates[b];
    if (!behind.out && behind.to == b && !f.out && f.move == nullptr && f.to == b)
      f.to = static_cast<std::uint8_t>(b + 1);
  }
}

// Two runners who would end on one base, or one who passes another.
std::string checkOrder(const playPlan& plan) {
  const auto& fates = plan.fates;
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
  return {};
}

// The play's outs counted, and what the bases after it cannot be.
std::string checkBases(const gameState& state, playPlan& plan) {
  bool scores = false;
  for (const fate& f : plan.fates) {
    if (f.present && f.out) ++plan.outs;
    if (f.present && !f.out && f.to == home) scores = true;
  }
  if (state.outs + plan.outs > 3) return "the play makes a fourth out.";
  if (std::string refusal = checkOrder(plan); !refusal.empty()) return refusal;
  if (state.outs == 2 && plan.batterOut && scores) return "no run scores when the batter makes the third out.";
  return {};
}

// The fielders to credit with the outs and the assists.
void planChains(const playEvent& event, playPlan& plan) {
  const auto& fates = plan.fates;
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
    if (ev.chain.empty()) continue;
    if (ev.chain.hasError()) plan.addChain(ev.chain, false);
    else if (ev.base != 0 && basicOutStands(fates[startOf(ev)])) plan.addChain(ev.chain, true);
  }
  for (std::uint8_t i = 0; i < event.advanceCount; ++i) {
    const advance& move = event.advances[i];
    if (move.chain.empty()) continue;
    plan.addChain(move.chain, move.isOut());
  }
}

// The errors: those in the chains credited, and those the play names.
void planErrors(const playEvent& event, playPlan& plan) {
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
}

// Every position credited must have a fielder.
std::string checkFielders(const gameState& state, const playEvent& event, const playPlan& plan) {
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
  return {};
}

}  // namespace

std::string planPlay(const gameState& state, const playEvent& event, playPlan& plan) {
  for (std::uint8_t b = 1; b <= 3; ++b)
    if (!state.bases[b].empty()) plan.fates[b] = {true, false, b};
  plan.fates[0].present = event.endsAppearance();
  if (std::string refusal = planBatter(event, plan); !refusal.empty()) return refusal;
  if (std::string refusal = planRunnerEvents(event, plan); !refusal.empty()) return refusal;
  if (std::string refusal = planAdvances(event, plan); !refusal.empty()) return refusal;
  planUnwrittenMoves(event, plan);
  if (std::string refusal = checkBases(state, plan); !refusal.empty()) return refusal;
  planChains(event, plan);
  planErrors(event, plan);
  if (std::string refusal = checkFielders(state, event, plan); !refusal.empty()) return refusal;
  // Outs that errors took away: the batter safe on an error (or after a
  // dropped foul fly, or on a third strike the catcher missed or threw
  // away), and runners whose out an error undid.
  for (const fate& f : plan.fates)
    if (f.present && f.savedByError) ++plan.chances;
  return {};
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

}  // namespace playReplay
