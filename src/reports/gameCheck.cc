#include "reports/gameCheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace {

namespace ss = statSlot;
namespace os = opntSlot;

const char* const kLocationWords[] = {"Home", "Away", "Neutral"};

unsigned outsOf(unsigned whole, unsigned thirds) { return whole * 3 + thirds; }
unsigned ourOuts(const statRecord& s) { return outsOf(s[ss::fullInnings], s[ss::thirdInnings]); }
unsigned theirOuts(const opntStatRecord& o) { return outsOf(o[os::opFullInnings], o[os::opThirdInnings]); }

// "1 hit", "7 hits".
std::string count(unsigned n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The sums and what was entered of our side of the game.
struct ourSide {
  statRecord sum{};
  bool batting = false, fielding = false, pitching = false;
  unsigned outs = 0, pitchers = 0;

  explicit ourSide(const gameFigures& game) {
    for (const playerFigures& player : game.players) {
      const statRecord& s = player.stats;
      for (std::size_t slot = 0; slot < s.size(); ++slot) sum[slot] = static_cast<std::uint16_t>(sum[slot] + s[slot]);
      batting = batting || std::any_of(s.begin() + ss::atBats, s.begin() + ss::infieldAssists, nonZero);
      fielding = fielding || std::any_of(s.begin() + ss::infieldAssists, s.begin() + ss::passedBalls, nonZero);
      pitching = pitching || std::any_of(s.begin() + ss::fullInnings, s.end(), nonZero);
      outs += ourOuts(s);
      if (ourOuts(s) != 0) ++pitchers;
    }
  }
  static bool nonZero(std::uint16_t n) { return n != 0; }
};

bool anyOf(const opntStatRecord& o, std::size_t first, std::size_t last) {
  return std::any_of(o.begin() + static_cast<std::ptrdiff_t>(first), o.begin() + static_cast<std::ptrdiff_t>(last),
                     [](std::uint16_t n) { return n != 0; });
}

// What the rules found: the sentences in order, and the comparisons of two
// totals they made on the way.
struct findings {
  std::vector<std::string> texts;
  std::vector<figureComparison> compared;
  void push_back(std::string text) { texts.push_back(std::move(text)); }
  // Notes a comparison of `figure` (now `value`) with `against`, which asks
  // for least..most, and its finding when the two disagree.
  void compare(figureRef figure, unsigned value, figureRef against, unsigned least, unsigned most,
               std::string finding) {
    if (!finding.empty()) texts.push_back(finding);
    compared.push_back({figure, value, against, least, most, std::move(finding)});
  }
};

void lineScore(const gameFigures& g, const ourSide&, findings& out) {
  const unsigned innings = std::min<unsigned>(g.scores[scoreIndex::innings], 18);
  unsigned ours = 0, theirs = 0;
  for (unsigned i = 0; i < innings; ++i) {
    ours += g.scores[scoreIndex::teamInning1 + i];
    theirs += g.scores[scoreIndex::opntInning1 + i];
  }
  const unsigned ourFinal = g.scores[scoreIndex::teamScore], theirFinal = g.scores[scoreIndex::opntScore];
  if (ours != ourFinal && ours != 0)
    out.push_back("our inning runs add up to " + std::to_string(ours) + ", the team scored " +
                  std::to_string(ourFinal) + ".");
  if (theirs != theirFinal && theirs != 0)
    out.push_back("the opponent's inning runs add up to " + std::to_string(theirs) + ", it scored " +
                  std::to_string(theirFinal) + ".");
}

void playersRuns(const gameFigures& g, const ourSide& us, findings& out) {
  const unsigned runs = us.sum[ss::runs], final = g.scores[scoreIndex::teamScore];
  if (!us.batting) return;
  out.compare({figureSide::ours, ss::runs}, runs, {figureSide::lineScore, scoreIndex::teamScore}, final, final,
              runs == final ? std::string()
                            : "players' runs add up to " + std::to_string(runs) + ", the team scored " +
                                  std::to_string(final) + ".");
}

struct pairedFigure {
  std::size_t batting;   // the batting side's slot
  std::size_t pitching;  // the other side's pitching slot
  const char* one;
  const char* many;
};

void opponentBattingAgainstOurPitching(const gameFigures& g, const ourSide& us, findings& out) {
  if (!us.pitching || !anyOf(g.opponent, os::opAtBats, os::opAssists)) return;
  static const pairedFigure pairs[] = {{os::opHits, ss::hitsAllowed, "hit", "hits"},
                                       {os::opRuns, ss::runsAllowed, "run", "runs"},
                                       {os::opWalks, ss::walksAllowed, "walk", "walks"},
                                       {os::opStrikeOuts, ss::pitchStrikeOuts, "strikeout", "strikeouts"}};
  for (const pairedFigure& p : pairs) {
    const unsigned theirs = g.opponent[p.batting], ours = us.sum[p.pitching];
    out.compare({figureSide::theirs, p.batting}, theirs, {figureSide::ours, p.pitching}, ours, ours,
                theirs == ours ? std::string()
                               : "the opponent's batting has " + count(theirs, p.one, p.many) +
                                     ", our pitchers allowed " + std::to_string(ours) + ".");
  }
}

void ourBattingAgainstTheirPitching(const gameFigures& g, const ourSide& us, findings& out) {
  if (!us.batting || !anyOf(g.opponent, os::opFullInnings, os::count)) return;
  static const pairedFigure pairs[] = {{ss::hits, os::opHitsAllowed, "hit", "hits"},
                                       {ss::walks, os::opWalksAllowed, "walk", "walks"},
                                       {ss::strikeOuts, os::opPitchStrikeOuts, "strikeout", "strikeouts"}};
  for (const pairedFigure& p : pairs) {
    const unsigned ours = us.sum[p.batting], theirs = g.opponent[p.pitching];
    out.compare({figureSide::ours, p.batting}, ours, {figureSide::theirs, p.pitching}, theirs, theirs,
                ours == theirs ? std::string()
                               : "our batting has " + count(ours, p.one, p.many) +
                                     ", the opponent's pitchers allowed " + std::to_string(theirs) + ".");
  }
}

// The outs our pitchers must have recorded: every inning in full when the
// opponent batted first (the home side pitches them all). When we batted
// first, the home side bats its last inning only as far as it needs: not
// at all when it was ahead already, and until the winning run when it won
// in its last turn at bat.
void outsAgainstLineScore(const gameFigures& g, const ourSide& us, findings& out) {
  if (!us.pitching) return;
  const unsigned innings = std::min<unsigned>(g.scores[scoreIndex::innings], 18);
  unsigned least = innings * 3, most = least;
  const bool theyWon = g.scores[scoreIndex::opntScore] > g.scores[scoreIndex::teamScore];
  if (g.scores[scoreIndex::battedFirst] && theyWon && innings > 0) {
    least = (innings - 1) * 3;
    most = g.scores[scoreIndex::opntInning1 + innings - 1] == 0 ? least : least + 2;
  }
  const bool fits = us.outs >= least && us.outs <= most;
  out.compare(
      {figureSide::ours, ss::fullInnings}, us.outs, {figureSide::lineScore, scoreIndex::innings}, least, most,
      fits ? std::string()
           : "our pitchers recorded " + count(us.outs, "out", "outs") + ", the line score calls for " +
                 (least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most)) + ".");
}

void putOuts(const gameFigures& g, const ourSide& us, findings& out) {
  if (us.fielding && us.pitching) {
    const unsigned putOuts = us.sum[ss::putOuts];
    out.compare({figureSide::ours, ss::putOuts}, putOuts, {figureSide::ours, ss::fullInnings}, us.outs, us.outs,
                putOuts == us.outs ? std::string()
                                   : "our putouts add up to " + std::to_string(putOuts) + ", our pitchers recorded " +
                                         count(us.outs, "out", "outs") + ".");
  }
  const unsigned theirPutOuts = g.opponent[os::opPutOuts], outs = theirOuts(g.opponent);
  if (theirPutOuts != 0 && outs != 0)
    out.compare({figureSide::theirs, os::opPutOuts}, theirPutOuts, {figureSide::theirs, os::opFullInnings}, outs, outs,
                theirPutOuts == outs ? std::string()
                                     : "the opponent's putouts add up to " + std::to_string(theirPutOuts) +
                                           ", its pitchers recorded " + count(outs, "out", "outs") + ".");
}

// "no win", "a win", "2 wins".
std::string have(unsigned n, const char* one, const char* many) {
  return n == 0 ? std::string("no ") + one : n == 1 ? std::string("a ") + one : count(n, one, many);
}

// The wins, losses and saves of our pitchers against the final score.
void decisions(const gameFigures& g, const ourSide& us, findings& out) {
  if (!us.pitching) return;
  const unsigned ours = g.scores[scoreIndex::teamScore], theirs = g.scores[scoreIndex::opntScore];
  const unsigned wins = us.sum[ss::win], losses = us.sum[ss::loss], saves = us.sum[ss::save];
  if (ours > theirs) {
    if (wins != 1) out.push_back("we won, but our pitchers have " + have(wins, "win", "wins") + ".");
    if (losses != 0) out.push_back("we won, but our pitchers have " + have(losses, "loss", "losses") + ".");
  } else if (ours < theirs) {
    if (losses != 1) out.push_back("we lost, but our pitchers have " + have(losses, "loss", "losses") + ".");
    if (wins != 0) out.push_back("we lost, but our pitchers have " + have(wins, "win", "wins") + ".");
  } else if (wins != 0 || losses != 0) {
    out.push_back("the game was tied, but our pitchers have " +
                  (wins != 0 ? have(wins, "win", "wins") : have(losses, "loss", "losses")) + ".");
  }
  if (saves > 1) out.push_back("our pitchers have " + count(saves, "save", "saves") + "; a game has at most one.");
  if (saves != 0 && ours <= theirs) out.push_back("a save is only for a game we won.");
}

// Each pitcher's own decisions: not both the win and the save, and a
// complete game only by the pitcher who recorded every out.
void pitcherDecisions(const gameFigures& g, const ourSide& us, findings& out) {
  if (!us.pitching) return;
  for (const playerFigures& p : g.players) {
    const statRecord& s = p.stats;
    if (s[ss::win] && s[ss::save]) out.push_back(p.name + " has both the win and the save.");
    if (s[ss::completeGame] && ourOuts(s) != us.outs)
      out.push_back(p.name + " has a complete game, but recorded " + std::to_string(ourOuts(s)) + " of our pitchers' " +
                    count(us.outs, "out", "outs") + ".");
  }
}

// "more A than B": figures of one record that the entry dialogs refuse.
template <typename Record>
struct mostRule {
  std::initializer_list<std::size_t> left;  // added up
  unsigned (*right)(const Record&);
  const char* leftWords;
  const char* rightWords;
};

template <std::size_t slot>
unsigned ourSlot(const statRecord& s) {
  return s[slot];
}
template <std::size_t slot>
unsigned theirSlot(const opntStatRecord& o) {
  return o[slot];
}

const mostRule<statRecord> playerRules[] = {
    {{ss::hits}, ourSlot<ss::atBats>, "hits", "at bats"},
    {{ss::doubles, ss::triples, ss::homeRuns}, ourSlot<ss::hits>, "doubles, triples and home runs", "hits"},
    {{ss::hits, ss::strikeOuts}, ourSlot<ss::atBats>, "hits and strikeouts", "at bats"},
    {{ss::calledThirdStrikes}, ourSlot<ss::strikeOuts>, "called third strikes", "strikeouts"},
    {{ss::reachedOnError}, ourSlot<ss::atBats>, "times reached on error", "at bats"},
    {{ss::stolenBases}, ourSlot<ss::stolenBaseAttempts>, "stolen bases", "stolen base attempts"},
    {{ss::runnersCaught}, ourSlot<ss::stealAttempts>, "runners caught", "steal attempts"},
    {{ss::earnedRuns}, ourSlot<ss::runsAllowed>, "earned runs", "runs allowed"},
    {{ss::firstBatterWalks}, ourSlot<ss::walksAllowed>, "first batters walked", "walks allowed"},
    {{ss::pitchStrikeOuts}, ourOuts, "strikeouts pitched", "outs pitched"},
};

const mostRule<opntStatRecord> opponentRules[] = {
    {{os::opHits}, theirSlot<os::opAtBats>, "hits", "at bats"},
    {{os::opDoubles, os::opTriples, os::opHomeRuns}, theirSlot<os::opHits>, "doubles, triples and home runs", "hits"},
    {{os::opStolenBases}, theirSlot<os::opStolenBaseAttempts>, "stolen bases", "stolen base attempts"},
    {{os::opRunnersCaught}, theirSlot<os::opStealAttempts>, "runners caught", "steal attempts"},
    {{os::opEarnedRuns}, theirSlot<os::opRunsAllowed>, "earned runs", "runs allowed"},
    {{os::opPitchStrikeOuts}, theirOuts, "strikeouts pitched", "outs pitched"},
};

template <typename Record, std::size_t n>
void applyMostRules(const std::string& who, const Record& r, const mostRule<Record> (&rules)[n], findings& out) {
  for (const mostRule<Record>& rule : rules) {
    unsigned left = 0;
    for (std::size_t slot : rule.left) left += r[slot];
    const unsigned right = rule.right(r);
    if (left > right)
      out.push_back(who + " has more " + rule.leftWords + " (" + std::to_string(left) + ") than " + rule.rightWords +
                    " (" + std::to_string(right) + ").");
  }
}

// "At Bats" of the dialog's "At Bats:".
std::string withoutColon(std::string text) {
  if (!text.empty() && text.back() == ':') text.pop_back();
  return text;
}

void recordFigures(const gameFigures& g, const ourSide&, findings& out) {
  for (const playerFigures& p : g.players) {
    for (std::size_t slot = 0; slot < p.stats.size(); ++slot)
      if (p.stats[slot] > statSlotInfoOf(slot).maxValue)
        out.push_back(p.name + " has " + std::to_string(p.stats[slot]) + " in " + statSlotInfoOf(slot).abbreviation +
                      ", more than a game takes (" + std::to_string(statSlotInfoOf(slot).maxValue) + ").");
    applyMostRules(p.name, p.stats, playerRules, out);
  }
  for (std::size_t slot = 0; slot < g.opponent.size(); ++slot)
    if (g.opponent[slot] > opntSlotInfoOf(slot).maxValue)
      out.push_back("the opponent has " + std::to_string(g.opponent[slot]) + " in " +
                    withoutColon(opntSlotInfoOf(slot).label) + " (" + withoutColon(opntSlotInfoOf(slot).group) +
                    "), more than a game takes (" + std::to_string(opntSlotInfoOf(slot).maxValue) + ").");
  applyMostRules("the opponent", g.opponent, opponentRules, out);
}

using rule = void (*)(const gameFigures&, const ourSide&, findings&);
const rule kRules[] = {lineScore,
                       playersRuns,
                       opponentBattingAgainstOurPitching,
                       ourBattingAgainstTheirPitching,
                       outsAgainstLineScore,
                       putOuts,
                       decisions,
                       pitcherDecisions,
                       recordFigures};

}  // namespace

std::string gameLabel(const scheduleItem& item) {
  std::string date = item.getSDateStr();
  // "Apr  5" as the schedule aligns it; one blank is enough in a sentence.
  date.erase(std::unique(date.begin(), date.end(), [](char a, char b) { return a == ' ' && b == ' '; }), date.end());
  const std::uint16_t location = item.getLocation();
  return date + " " + item.getOpponent() + " (" + (location < 3 ? kLocationWords[location] : "?") + ")";
}

namespace {

findings runRules(const gameFigures& game) {
  findings out;
  if (game.scores[scoreIndex::innings] == 0) return out;
  const ourSide us(game);
  for (rule check : kRules) check(game, us, out);
  return out;
}

}  // namespace

std::vector<std::string> gameFindings(const gameFigures& game) { return runRules(game).texts; }

std::vector<figureComparison> gameComparisons(const gameFigures& game) { return runRules(game).compared; }
