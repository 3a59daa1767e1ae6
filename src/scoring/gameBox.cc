#include "scoring/gameBox.h"

#include <cstddef>

namespace {

namespace ss = statSlot;
namespace os = opntSlot;

// The outs a starter needs for a win.
unsigned outsForStarterWin(unsigned innings) { return innings <= 6 ? 12 : 15; }

playerIndex givenPitcher(const sideState& team, const std::string& id) {
  const playerIndex who = id.empty() ? nobody : team.find(id);
  return who != nobody && team.players[who].pitched ? who : nobody;
}

playerIndex ruleWinner(const gameState& state, side winner) {
  const sideState& team = state.at(winner);
  const goAhead& lead = state.goAheads[static_cast<std::size_t>(winner)];
  playerIndex pitcher = lead.pitcherOfRecord != nobody ? lead.pitcherOfRecord : team.starter;
  if (pitcher == nobody || pitcher != team.starter ||
      team.players[pitcher].outsRecorded >= outsForStarterWin(state.inningsPlayed))
    return pitcher;
  playerIndex best = nobody;
  for (std::size_t i = 0; i < team.players.size(); ++i) {
    const gamePlayer& p = team.players[i];
    if (!p.pitched || static_cast<playerIndex>(i) == team.starter) continue;
    if (best == nobody || p.outsRecorded > team.players[best].outsRecorded) best = static_cast<playerIndex>(i);
  }
  return best == nobody ? pitcher : best;
}

playerIndex ruleSaver(const sideState& team, playerIndex winner) {
  const playerIndex last = team.pitcherOfRecord;
  if (last == nobody || last == winner || last == team.starter) return nobody;
  const gamePlayer& p = team.players[last];
  if (p.outsRecorded == 0 || p.leadAtEntry <= 0) return nobody;
  const bool saved = (p.leadAtEntry <= 3 && p.outsRecorded >= 3) || p.tyingRunNearAtEntry || p.outsRecorded >= 9;
  return saved ? last : nobody;
}

void addInto(statRecord& sum, const statRecord& stats) {
  for (std::size_t slot = 0; slot < sum.size(); ++slot) sum[slot] = static_cast<std::uint16_t>(sum[slot] + stats[slot]);
}

// One side's players as the box lists them, with the earned runs the file
// gives and the complete game of a side that used one pitcher; the totals
// are added once the decisions are in.
void fillSide(sideBox& out, const sideState& team) {
  out.teamEarnedRuns = team.teamEarnedRuns;
  out.unknownPutOuts = team.unknownPutOuts;
  out.inningRuns = team.inningRuns;
  out.runs = team.runs;
  int pitchers = 0;
  for (const gamePlayer& p : team.players) {
    out.players.push_back({p.id, p.name, p.stats, p.pitches, p.started, p.firstPosition});
    if (p.givenEarnedRuns >= 0)
      out.players.back().stats[ss::earnedRuns] = static_cast<std::uint16_t>(p.givenEarnedRuns);
    pitchers += p.pitched ? 1 : 0;
  }
  if (pitchers == 1 && team.starter != nobody && team.players[team.starter].outsRecorded > 0)
    out.players[team.starter].stats[ss::completeGame] = 1;
}

// The pitchers given the win, the loss and the save; nobody for none.
struct decisions {
  playerIndex win = nobody, loss = nobody, save = nobody;
};

// The decisions the rules give when `winner` wins: the loss goes to the
// pitcher who gave up the lead that held, or else to the losers' starter.
decisions ruleDecisions(const gameState& state, side winner) {
  const goAhead& lead = state.goAheads[static_cast<std::size_t>(winner)];
  decisions d;
  d.win = ruleWinner(state, winner);
  d.loss = lead.losingPitcher != nobody ? lead.losingPitcher : state.at(otherSide(winner)).starter;
  d.save = ruleSaver(state.at(winner), d.win);
  return d;
}

// The file's decisions over the rules' ones. A win or a loss it does not
// give to a pitcher of the right side leaves the rules' one. The save is
// the file's alone: none when it names no pitcher of the winning side, or
// names the winner.
void takeGivenDecisions(const gameState& state, side winner, decisions& d) {
  const sideState& wins = state.at(winner);
  const sideState& loses = state.at(otherSide(winner));
  const playerIndex givenWin = givenPitcher(wins, state.info.winningPitcher);
  const playerIndex givenLoss = givenPitcher(loses, state.info.losingPitcher);
  if (givenWin != nobody) d.win = givenWin;
  if (givenLoss != nobody) d.loss = givenLoss;
  d.save = givenPitcher(wins, state.info.savingPitcher);
  if (d.save == d.win) d.save = nobody;
}

// The win, loss, save and game-winning hit of a game one side leads.
void markDecisions(gameBox& box, const gameState& state) {
  const sideState& visitors = state.at(side::visitors);
  const sideState& home = state.at(side::home);
  if (visitors.runs == home.runs) return;
  const side winner = visitors.runs > home.runs ? side::visitors : side::home;
  const side loser = otherSide(winner);
  decisions d = ruleDecisions(state, winner);
  if (state.info.decisionsGiven) takeGivenDecisions(state, winner, d);
  std::vector<boxPlayer>& winners = box.sides[static_cast<std::size_t>(winner)].players;
  if (d.win != nobody) winners[d.win].stats[ss::win] = 1;
  if (d.save != nobody) winners[d.save].stats[ss::save] = 1;
  if (d.loss != nobody) box.sides[static_cast<std::size_t>(loser)].players[d.loss].stats[ss::loss] = 1;
  const goAhead& lead = state.goAheads[static_cast<std::size_t>(winner)];
  if (lead.hitter != nobody) winners[lead.hitter].stats[ss::gameWinningHit] = 1;
}

// A side's totals: the sum of its players' figures, with the thirds of an
// inning carried into whole innings.
void addTotals(sideBox& out) {
  for (const boxPlayer& p : out.players) addInto(out.totals, p.stats);
  out.totals[ss::fullInnings] =
      static_cast<std::uint16_t>(out.totals[ss::fullInnings] + out.totals[ss::thirdInnings] / 3);
  out.totals[ss::thirdInnings] = static_cast<std::uint16_t>(out.totals[ss::thirdInnings] % 3);
}

}  // namespace

gameBox boxScore(const gameState& state) {
  gameBox box;
  box.innings = state.inningsPlayed;
  box.battedFirst = state.battedFirst();
  box.lastHalfPlayed = state.lastPlayBottom;
  for (std::size_t s = 0; s < 2; ++s) fillSide(box.sides[s], state.sides[s]);
  markDecisions(box, state);
  for (sideBox& out : box.sides) addTotals(out);
  return box;
}

gameScores scoresFor(const gameBox& box, side ours) {
  gameScores scores{};
  const sideBox& us = box.at(ours);
  const sideBox& them = box.at(otherSide(ours));
  const std::size_t innings = box.innings < scoreIndex::maxInnings ? box.innings : scoreIndex::maxInnings;
  scores[scoreIndex::innings] = static_cast<std::uint16_t>(innings);
  scores[scoreIndex::battedFirst] = box.battedFirst == ours ? 1 : 0;
  for (std::size_t i = 0; i < innings; ++i) {
    scores[scoreIndex::teamInning1 + i] = us.inningRuns[i];
    scores[scoreIndex::opntInning1 + i] = them.inningRuns[i];
  }
  scores[scoreIndex::teamScore] = us.runs;
  scores[scoreIndex::opntScore] = them.runs;
  return scores;
}

opntStatRecord opponentFigures(const statRecord& t) {
  opntStatRecord o{};
  static constexpr std::pair<std::size_t, std::size_t> same[] = {
      {os::opAtBats, ss::atBats},
      {os::opRuns, ss::runs},
      {os::opHits, ss::hits},
      {os::opDoubles, ss::doubles},
      {os::opTriples, ss::triples},
      {os::opHomeRuns, ss::homeRuns},
      {os::opWalks, ss::walks},
      {os::opRunsBattedIn, ss::runsBattedIn},
      {os::opSacrifices, ss::sacrifices},
      {os::opStrikeOuts, ss::strikeOuts},
      {os::opHitByPitch, ss::hitByPitch},
      {os::opStolenBaseAttempts, ss::stolenBaseAttempts},
      {os::opStolenBases, ss::stolenBases},
      {os::opPutOuts, ss::putOuts},
      {os::opFieldingErrors, ss::fieldingErrors},
      {os::opThrowingErrors, ss::throwingErrors},
      {os::opPassedBalls, ss::passedBalls},
      {os::opStealAttempts, ss::stealAttempts},
      {os::opRunnersCaught, ss::runnersCaught},
      {os::opFullInnings, ss::fullInnings},
      {os::opThirdInnings, ss::thirdInnings},
      {os::opHitsAllowed, ss::hitsAllowed},
      {os::opRunsAllowed, ss::runsAllowed},
      {os::opEarnedRuns, ss::earnedRuns},
      {os::opWalksAllowed, ss::walksAllowed},
      {os::opWildPitches, ss::wildPitches},
      {os::opHitBatters, ss::hitBatters},
      {os::opPitchStrikeOuts, ss::pitchStrikeOuts},
      {os::opBalks, ss::balks},
  };
  for (const auto& [op, slot] : same) o[op] = t[slot];
  o[os::opAssists] =
      static_cast<std::uint16_t>(t[ss::infieldAssists] + t[ss::outfieldAssists] + t[ss::doublePlayAssists]);
  return o;
}
