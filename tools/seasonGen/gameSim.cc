#include "gameSim.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace {

constexpr int kNobody = -1;

// A runner on a base: who he is (a roster index for us, a lineup slot for
// them) and whether he reached on an error or a passed ball (his run is
// then unearned).
struct runner {
  int who = kNobody;
  bool unearned = false;
};

class gameSim {
 public:
  gameSim(const simGameSpec& spec, std::mt19937& random, simGameResult& result)
      : spec_(spec), random_(random), result_(result) {
    result_ = simGameResult{};
    result_.players.assign(static_cast<std::size_t>(spec.rosterSize), statRecord{});
    for (int i = 0; i < 9; ++i) theirSkill_[i] = spec.opponentSkill * between(0.85, 1.15);
    stints_.push_back({spec.pitchers.front(), 0, 0, 0, between(12, 21)});
  }

  bool play();

 private:
  struct stint {
    int pitcher;
    int outs;
    int runs;
    int leadAtEntry;
    int targetOuts;
  };

  double between(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); }
  int between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(random_); }
  bool chance(double p) { return between(0.0, 1.0) < p; }

  bool usBatting() const { return (half_ == 0) == spec_.weBatFirst; }
  int usRuns() const { return result_.scores[scoreIndex::teamScore]; }
  int themRuns() const { return result_.scores[scoreIndex::opntScore]; }
  int homeRuns() const { return spec_.weBatFirst ? themRuns() : usRuns(); }
  int visitorRuns() const { return spec_.weBatFirst ? usRuns() : themRuns(); }

  void ours(int player, std::size_t slot, int n = 1) {
    result_.players[static_cast<std::size_t>(player)][slot] =
        static_cast<std::uint16_t>(result_.players[static_cast<std::size_t>(player)][slot] + n);
  }
  void theirs(std::size_t slot, int n = 1) {
    result_.opponent[slot] = static_cast<std::uint16_t>(result_.opponent[slot] + n);
  }
  int pitcher() const { return stints_.back().pitcher; }
  int fielder(fieldSpot spot) const {
    if (spot == fieldSpot::pitcher) return pitcher();
    for (const simLineupSlot& slot : spec_.lineup)
      if (slot.spot == spot) return slot.player;
    return pitcher();
  }

  void halfInning();
  void maybeChangePitcher();
  void plateAppearance(runner bases[3], int& outs);
  void score(const runner& r, int batter, bool rbi);
  void forceAdvance(runner bases[3], const runner& batter);
  void advanceAll(runner bases[3], int batter, bool rbi, bool unearned);
  void outRecorded();
  void putOut(fieldSpot spot) {
    if (usBatting()) theirs(opntSlot::opPutOuts);
    else ours(fielder(spot), statSlot::putOuts);
  }
  void assist(fieldSpot spot, bool doublePlay = false) {
    if (usBatting()) {
      theirs(opntSlot::opAssists);
    } else {
      ours(fielder(spot), spot == fieldSpot::left || spot == fieldSpot::centre || spot == fieldSpot::right
                              ? statSlot::outfieldAssists
                              : statSlot::infieldAssists);
      if (doublePlay) ours(fielder(spot), statSlot::doublePlayAssists);
    }
  }
  void groundOut(runner bases[3], int& outs, int batter);
  void flyOut(runner bases[3], int& outs, int batter);
  void lapsesAndGems();
  void decide();

  const simGameSpec& spec_;
  std::mt19937& random_;
  simGameResult& result_;
  double theirSkill_[9] = {};
  int ourNext_ = 0, theirNext_ = 0;
  int inning_ = 1, half_ = 0;
  int usOuts_ = 0, themOuts_ = 0;  // outs made by our batters, by theirs
  std::vector<stint> stints_;
  int winCandidate_ = kNobody, lossCandidate_ = kNobody, goAheadBatter_ = kNobody;
  bool firstBatterOfInning_ = true;
};

void gameSim::outRecorded() {
  if (usBatting()) {
    ++usOuts_;
  } else {
    ++themOuts_;
    ++stints_.back().outs;
  }
}

void gameSim::score(const runner& r, int batter, bool rbi) {
  const int before = usRuns() - themRuns();
  const std::size_t inningSlot = static_cast<std::size_t>(inning_ - 1);
  if (usBatting()) {
    ours(r.who, statSlot::runs);
    if (rbi && batter != kNobody) ours(batter, statSlot::runsBattedIn);
    result_.scores[scoreIndex::teamInning1 + inningSlot]++;
    result_.scores[scoreIndex::teamScore]++;
    theirs(opntSlot::opRunsAllowed);
    if (!r.unearned) theirs(opntSlot::opEarnedRuns);
  } else {
    theirs(opntSlot::opRuns);
    if (rbi) theirs(opntSlot::opRunsBattedIn);
    result_.scores[scoreIndex::opntInning1 + inningSlot]++;
    result_.scores[scoreIndex::opntScore]++;
    ours(pitcher(), statSlot::runsAllowed);
    if (!r.unearned) ours(pitcher(), statSlot::earnedRuns);
    ++stints_.back().runs;
  }
  const int after = usRuns() - themRuns();
  if (before <= 0 && after > 0) {
    winCandidate_ = pitcher();
    goAheadBatter_ = rbi ? batter : kNobody;
  }
  if (before >= 0 && after < 0) lossCandidate_ = pitcher();
}

void gameSim::forceAdvance(runner bases[3], const runner& batter) {
  if (bases[0].who != kNobody) {
    if (bases[1].who != kNobody) {
      if (bases[2].who != kNobody) score(bases[2], usBatting() ? batter.who : 0, true);
      bases[2] = bases[1];
    }
    bases[1] = bases[0];
  }
  bases[0] = batter;
}

void gameSim::advanceAll(runner bases[3], int batter, bool rbi, bool unearned) {
  if (bases[2].who != kNobody) {
    runner r = bases[2];
    r.unearned = r.unearned || unearned;
    score(r, batter, rbi);
  }
  bases[2] = bases[1];
  bases[1] = bases[0];
  bases[0] = runner{};
}

void gameSim::maybeChangePitcher() {
  stint& now = stints_.back();
  std::size_t next = stints_.size();
  if (next >= spec_.pitchers.size()) return;
  if (now.outs < now.targetOuts && now.runs < 6) return;
  stints_.push_back({spec_.pitchers[next], 0, 0, usRuns() - themRuns(), between(4, 9)});
}

void gameSim::groundOut(runner bases[3], int& outs, int batter) {
  static const fieldSpot infield[] = {fieldSpot::shortstop, fieldSpot::second, fieldSpot::third,
                                      fieldSpot::pitcher};
  if (bases[0].who != kNobody && outs < 2 && chance(0.35)) {
    // A double play: the runner from first at second, the batter at first.
    fieldSpot pivot = chance(0.5) ? fieldSpot::second : fieldSpot::shortstop;
    fieldSpot starter = pivot == fieldSpot::second ? fieldSpot::shortstop : fieldSpot::second;
    assist(starter, true);
    assist(pivot, true);
    putOut(pivot);
    putOut(fieldSpot::first);
    bases[0] = runner{};
    outs += 2;
    outRecorded();
    outRecorded();
    if (outs < 3) {
      if (bases[2].who != kNobody) {
        score(bases[2], batter, false);
        bases[2] = runner{};
      }
      if (bases[1].who != kNobody) {
        bases[2] = bases[1];
        bases[1] = runner{};
      }
    }
    return;
  }
  if (chance(0.15)) {
    putOut(fieldSpot::first);
  } else {
    assist(infield[between(0, 3)]);
    putOut(fieldSpot::first);
  }
  ++outs;
  outRecorded();
  if (outs >= 3) return;
  if (bases[2].who != kNobody && chance(0.5)) {
    score(bases[2], batter, true);
    bases[2] = runner{};
  }
  if (bases[1].who != kNobody && bases[2].who == kNobody && chance(0.5)) {
    bases[2] = bases[1];
    bases[1] = runner{};
    if (usBatting()) ours(batter, statSlot::advancedRunner);
  }
  if (bases[0].who != kNobody && bases[1].who == kNobody) {
    bases[1] = bases[0];
    bases[0] = runner{};
  }
}

void gameSim::flyOut(runner bases[3], int& outs, int batter) {
  static const fieldSpot outfield[] = {fieldSpot::left, fieldSpot::centre, fieldSpot::centre, fieldSpot::right};
  static const fieldSpot popUp[] = {fieldSpot::shortstop, fieldSpot::second, fieldSpot::third, fieldSpot::first,
                                    fieldSpot::catcher};
  putOut(chance(0.8) ? outfield[between(0, 3)] : popUp[between(0, 4)]);
  ++outs;
  outRecorded();
  if (outs < 3 && bases[2].who != kNobody && chance(0.45)) {
    // A sacrifice fly: no time at bat.
    if (usBatting()) {
      ours(batter, statSlot::atBats, -1);
      ours(batter, statSlot::sacrifices);
    } else {
      theirs(opntSlot::opAtBats, -1);
      theirs(opntSlot::opSacrifices);
    }
    score(bases[2], batter, true);
    bases[2] = runner{};
  }
}

void gameSim::plateAppearance(runner bases[3], int& outs) {
  const bool us = usBatting();
  int batter = kNobody;
  double skill;
  if (us) {
    const simLineupSlot& slot = spec_.lineup[static_cast<std::size_t>(ourNext_)];
    ourNext_ = (ourNext_ + 1) % 9;
    batter = slot.player;
    skill = slot.skill;
  } else {
    skill = theirSkill_[theirNext_];
    theirNext_ = (theirNext_ + 1) % 9;
  }
  auto bat = [&](std::size_t ourSlot, std::size_t theirSlot, int n = 1) {
    if (us) ours(batter, ourSlot, n);
    else theirs(theirSlot, n);
  };
  auto allowed = [&](std::size_t ourPitching, std::size_t theirPitching) {
    if (us) theirs(theirPitching);
    else ours(pitcher(), ourPitching);
  };
  const runner self{us ? batter : 0, false};

  // A sacrifice bunt with a runner to move and nobody out.
  if (outs == 0 && bases[2].who == kNobody && (bases[0].who != kNobody || bases[1].who != kNobody) &&
      skill < 1.0 && chance(0.3)) {
    bat(statSlot::sacrifices, opntSlot::opSacrifices);
    if (us) ours(batter, statSlot::qualityAtBats);
    assist(chance(0.5) ? fieldSpot::pitcher : fieldSpot::third);
    putOut(fieldSpot::first);
    ++outs;
    outRecorded();
    bases[2] = bases[1];
    bases[1] = bases[0];
    bases[0] = runner{};
    return;
  }

  const double kStrikeOut = 0.20 / skill, kWalk = 0.09, kHitBatter = 0.012, kSingle = 0.155 * skill,
               kDouble = 0.045 * skill, kTriple = 0.007 * skill, kHomeRun = 0.013 * skill, kError = 0.025;
  double roll = between(0.0, 1.0);
  auto take = [&](double p) {
    roll -= p;
    return roll < 0;
  };

  if (take(kStrikeOut)) {
    bat(statSlot::atBats, opntSlot::opAtBats);
    bat(statSlot::strikeOuts, opntSlot::opStrikeOuts);
    if (us && chance(0.3)) ours(batter, statSlot::calledThirdStrikes);
    allowed(statSlot::pitchStrikeOuts, opntSlot::opPitchStrikeOuts);
    putOut(fieldSpot::catcher);
    ++outs;
    outRecorded();
  } else if (take(kWalk)) {
    bat(statSlot::walks, opntSlot::opWalks);
    if (us) ours(batter, statSlot::qualityAtBats);
    allowed(statSlot::walksAllowed, opntSlot::opWalksAllowed);
    if (!us && firstBatterOfInning_) ours(pitcher(), statSlot::firstBatterWalks);
    forceAdvance(bases, self);
  } else if (take(kHitBatter)) {
    bat(statSlot::hitByPitch, opntSlot::opHitByPitch);
    allowed(statSlot::hitBatters, opntSlot::opHitBatters);
    forceAdvance(bases, self);
  } else if (roll < kSingle + kDouble + kTriple + kHomeRun) {
    const int bases_ = roll < kSingle                     ? 1
                       : roll < kSingle + kDouble           ? 2
                       : roll < kSingle + kDouble + kTriple ? 3
                                                            : 4;
    bat(statSlot::atBats, opntSlot::opAtBats);
    bat(statSlot::hits, opntSlot::opHits);
    if (us) ours(batter, statSlot::qualityAtBats);
    allowed(statSlot::hitsAllowed, opntSlot::opHitsAllowed);
    if (bases_ == 2) bat(statSlot::doubles, opntSlot::opDoubles);
    if (bases_ == 3) bat(statSlot::triples, opntSlot::opTriples);
    if (bases_ == 4) bat(statSlot::homeRuns, opntSlot::opHomeRuns);
    if (bases_ == 1) {
      if (bases[2].who != kNobody) score(bases[2], batter, true);
      bases[2] = runner{};
      if (bases[1].who != kNobody) {
        if (outs < 2 && chance(0.12)) {
          // The runner from second thrown out at the plate.
          assist(chance(0.5) ? fieldSpot::left : fieldSpot::centre);
          putOut(fieldSpot::catcher);
          ++outs;
          outRecorded();
        } else if (chance(0.6)) {
          score(bases[1], batter, true);
        } else {
          bases[2] = bases[1];
        }
      }
      bases[1] = bases[0];
      bases[0] = self;
    } else if (bases_ == 2) {
      for (int b = 2; b >= 1; --b)
        if (bases[b].who != kNobody) score(bases[b], batter, true);
      bases[2] = runner{};
      if (bases[0].who != kNobody) {
        if (chance(0.45)) score(bases[0], batter, true);
        else bases[2] = bases[0];
      }
      bases[1] = self;
      bases[0] = runner{};
    } else {
      for (int b = 2; b >= 0; --b)
        if (bases[b].who != kNobody) score(bases[b], batter, true);
      bases[0] = bases[1] = bases[2] = runner{};
      if (bases_ == 3) bases[2] = self;
      else score(self, batter, true);
    }
  } else if (roll < kSingle + kDouble + kTriple + kHomeRun + kError) {
    bat(statSlot::atBats, opntSlot::opAtBats);
    if (us) {
      ours(batter, statSlot::reachedOnError);
      theirs(opntSlot::opFieldingErrors);
    } else {
      static const fieldSpot anyone[] = {fieldSpot::shortstop, fieldSpot::second, fieldSpot::third,
                                         fieldSpot::first, fieldSpot::left, fieldSpot::centre, fieldSpot::right};
      ours(fielder(anyone[between(0, 6)]), statSlot::fieldingErrors);
    }
    advanceAll(bases, batter, false, true);
    bases[0] = runner{self.who, true};
  } else {
    bat(statSlot::atBats, opntSlot::opAtBats);
    if (us && chance(0.2)) ours(batter, statSlot::qualityAtBats);
    if (chance(0.55)) groundOut(bases, outs, batter);
    else flyOut(bases, outs, batter);
  }
}

void gameSim::halfInning() {
  runner bases[3];
  int outs = 0;
  firstBatterOfInning_ = true;
  const bool canWalkOff = half_ == 1 && inning_ >= spec_.regulationInnings;
  while (outs < 3) {
    if (canWalkOff && homeRuns() > visitorRuns()) return;
    if (!usBatting()) maybeChangePitcher();
    // A steal of second.
    if (bases[0].who != kNobody && bases[1].who == kNobody && outs < 2 && chance(0.08)) {
      const bool us = usBatting();
      if (us) {
        ours(bases[0].who, statSlot::stolenBaseAttempts);
        theirs(opntSlot::opStealAttempts);
      } else {
        theirs(opntSlot::opStolenBaseAttempts);
        ours(fielder(fieldSpot::catcher), statSlot::stealAttempts);
      }
      if (chance(0.7)) {
        if (us) ours(bases[0].who, statSlot::stolenBases);
        else theirs(opntSlot::opStolenBases);
        bases[1] = bases[0];
      } else {
        if (us) theirs(opntSlot::opRunnersCaught);
        else ours(fielder(fieldSpot::catcher), statSlot::runnersCaught);
        putOut(chance(0.5) ? fieldSpot::shortstop : fieldSpot::second);
        ++outs;
        outRecorded();
      }
      bases[0] = runner{};
      continue;
    }
    // A wild pitch or a passed ball moves every runner up a base.
    if ((bases[0].who != kNobody || bases[1].who != kNobody || bases[2].who != kNobody) && chance(0.04)) {
      const bool passedBall = chance(0.4);
      if (usBatting()) theirs(passedBall ? opntSlot::opPassedBalls : opntSlot::opWildPitches);
      else if (passedBall) ours(fielder(fieldSpot::catcher), statSlot::passedBalls);
      else ours(pitcher(), statSlot::wildPitches);
      advanceAll(bases, kNobody, false, passedBall);
      continue;
    }
    plateAppearance(bases, outs);
    firstBatterOfInning_ = false;
  }
}

void gameSim::lapsesAndGems() {
  // The figures a coach notes beside the play by play: the odd heads-up or
  // careless moment on the bases and in the field.
  for (const simLineupSlot& slot : spec_.lineup) {
    const int p = slot.player;
    if (chance(0.06)) ours(p, statSlot::headsUpRunning);
    if (chance(0.03)) ours(p, statSlot::doublePlayBreakups);
    if (chance(0.02)) ours(p, statSlot::pickedOffBase);
    if (chance(0.02)) ours(p, statSlot::failureToSlide);
    if (chance(0.03)) ours(p, statSlot::missedSignal);
    if (chance(0.04)) ours(p, statSlot::mentalMistakes);
    if (slot.spot == fieldSpot::dh) continue;
    if (chance(0.05)) ours(p, statSlot::outstandingPlays);
    if (chance(0.02)) ours(p, statSlot::failureToBackup);
    if (chance(0.02)) ours(p, statSlot::missedCutoff);
  }
}

void gameSim::decide() {
  // Who pitched, in order, and for how long.
  const stint& last = stints_.back();
  if (stints_.size() == 1) ours(last.pitcher, statSlot::completeGame);
  if (usRuns() > themRuns()) {
    int winner = winCandidate_;
    // A starter needs four innings for the win; else it goes to the first reliever.
    if (winner == stints_.front().pitcher && stints_.front().outs < 12 && stints_.size() > 1)
      winner = stints_[1].pitcher;
    ours(winner, statSlot::win);
    if (last.pitcher != winner && last.leadAtEntry > 0 && last.leadAtEntry <= 3 && last.outs >= 3)
      ours(last.pitcher, statSlot::save);
    if (goAheadBatter_ != kNobody) ours(goAheadBatter_, statSlot::gameWinningHit);
  } else if (usRuns() < themRuns()) {
    ours(lossCandidate_, statSlot::loss);
  }
  for (const stint& s : stints_) {
    ours(s.pitcher, statSlot::fullInnings, s.outs / 3);
    ours(s.pitcher, statSlot::thirdInnings, s.outs % 3);
  }
  theirs(opntSlot::opFullInnings, usOuts_ / 3);
  theirs(opntSlot::opThirdInnings, usOuts_ % 3);
}

bool gameSim::play() {
  const int reg = spec_.regulationInnings;
  const int lastInning = spec_.outcome == simOutcome::regulation ? reg
                         : spec_.outcome == simOutcome::tie     ? reg + 1
                                                                : reg + 3;
  for (inning_ = 1;; ++inning_) {
    half_ = 0;
    halfInning();
    if (!(inning_ >= reg && homeRuns() > visitorRuns())) {
      half_ = 1;
      halfInning();
    }
    const bool decided = usRuns() != themRuns();
    if (inning_ >= reg && decided) break;
    if (inning_ == lastInning) break;
  }
  const int innings = inning_;
  const bool tied = usRuns() == themRuns();
  switch (spec_.outcome) {
    case simOutcome::regulation:
      if (tied || innings != reg) return false;
      break;
    case simOutcome::extraInnings:
      if (tied || innings <= reg) return false;
      break;
    case simOutcome::tie:
      if (!tied || innings != reg + 1) return false;
      break;
  }
  if (std::abs(usRuns() - themRuns()) > 10) return false;
  result_.scores[scoreIndex::innings] = static_cast<std::uint16_t>(innings);
  result_.scores[scoreIndex::battedFirst] = spec_.weBatFirst ? 1 : 0;
  decide();
  lapsesAndGems();
  for (const statRecord& s : result_.players)
    for (std::size_t slot = 0; slot < s.size(); ++slot)
      if (s[slot] > statSlotInfoOf(slot).maxValue) return false;
  return true;
}

}  // namespace

bool playGame(const simGameSpec& spec, std::mt19937& random, simGameResult& result) {
  gameSim sim(spec, random, result);
  return sim.play();
}
