#include "scoring/boxScoreFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

namespace ss = statSlot;

// A figure of a box score; -1, the box score's "not known", counts as 0.
// False when the text is not a number.
bool readFigure(const std::string& text, std::uint16_t& value) {
  value = 0;
  if (text == "-1") return true;
  const char* end = text.data() + text.size();
  auto [stop, status] = std::from_chars(text.data(), end, value);
  return !text.empty() && status == std::errc() && stop == end;
}

// The figures of a record from field `first` on, in order; the refusal of
// the first that is not a number, else "".
template <std::size_t n>
std::string readFigures(const eventRecord& record, std::size_t first, std::array<std::uint16_t, n>& figures) {
  for (std::size_t i = 0; i < n; ++i)
    if (!readFigure(record.field(first + i), figures[i]))
      return "the figure \"" + record.field(first + i) + "\" of a stat," + record.field(0) + " record is not a number.";
  return {};
}

void add(statRecord& stats, std::size_t slot, unsigned value) {
  stats[slot] = static_cast<std::uint16_t>(stats[slot] + value);
}

// What the reading has met of a player who did not start: how he came in.
struct entry {
  bool pinchHit = false, pinchRan = false;
  std::uint8_t firstField = 0;  // the position of his first fielding line
};

struct boxReading {
  gameState state;
  std::array<std::vector<entry>, 2> entries;  // by side, as the side's players
  std::array<std::size_t, 2> lineInnings{};   // the innings of each side's line score
  std::array<bool, 2> lastInningBatted{};     // and whether it batted in its last one
  std::array<bool, 2> lineRead{};
};

// The side's player with this id, added when he is not in the game yet.
playerIndex playerFor(boxReading& r, std::size_t s, const std::string& id) {
  sideState& team = r.state.sides[s];
  playerIndex who = team.find(id);
  if (who == nobody) {
    gamePlayer player;
    player.id = id;
    team.players.push_back(player);
    who = static_cast<playerIndex>(team.players.size() - 1);
  }
  if (r.entries[s].size() < team.players.size()) r.entries[s].resize(team.players.size());
  return who;
}

// stat,bline,id,side,slot,seq then ab,r,h,2b,3b,hr,rbi,sh,sf,hbp,bb,ibb,k,
// sb,cs,gidp,int.
std::string readBatting(boxReading& r, const eventRecord& record) {
  std::array<std::uint16_t, 17> f{};
  if (std::string refusal = readFigures(record, 5, f); !refusal.empty()) return refusal;
  enum { ab, runs, h, d, t, hr, rbi, sh, sf, hbp, bb, ibb, k, sb, cs };
  const std::size_t s = record.number(2);
  statRecord& stats = r.state.sides[s].players[playerFor(r, s, record.field(1))].stats;
  static constexpr std::pair<std::size_t, int> same[] = {
      {ss::atBats, ab}, {ss::runs, runs},    {ss::hits, h},           {ss::doubles, d},
      {ss::triples, t}, {ss::homeRuns, hr},  {ss::runsBattedIn, rbi}, {ss::hitByPitch, hbp},
      {ss::walks, bb},  {ss::strikeOuts, k}, {ss::stolenBases, sb},
  };
  for (const auto& [slot, figure] : same) add(stats, slot, f[figure]);
  add(stats, ss::sacrifices, f[sh] + f[sf]);
  add(stats, ss::stolenBaseAttempts, f[sb] + f[cs]);
  return {};
}

// stat,dline,id,side,seq,position,outs in the field,po,a,e,dp,tp,pb.
std::string readFielding(boxReading& r, const eventRecord& record) {
  std::array<std::uint16_t, 8> f{};
  if (std::string refusal = readFigures(record, 4, f); !refusal.empty()) return refusal;
  enum { position, outs, po, a, e, dp, tp, pb };
  if (f[position] < 1 || f[position] > 9)
    return "a fielder plays a position from 1 to 9, not \"" + record.field(4) + "\".";
  const std::size_t s = record.number(2);
  const playerIndex who = playerFor(r, s, record.field(1));
  statRecord& stats = r.state.sides[s].players[who].stats;
  add(stats, ss::putOuts, f[po]);
  add(stats, f[position] <= 6 ? ss::infieldAssists : ss::outfieldAssists, f[a]);
  add(stats, ss::fieldingErrors, f[e]);
  add(stats, ss::passedBalls, f[pb]);
  entry& came = r.entries[s][static_cast<std::size_t>(who)];
  if (came.firstField == 0) came.firstField = static_cast<std::uint8_t>(f[position]);
  return {};
}

// stat,pline,id,side,seq then outs,batters faced in the last inning without
// an out,bfp,h,2b,3b,hr,r,er,bb,ibb,k,hbp,wp,bk,sh,sf.
std::string readPitching(boxReading& r, const eventRecord& record) {
  std::array<std::uint16_t, 17> f{};
  if (std::string refusal = readFigures(record, 4, f); !refusal.empty()) return refusal;
  enum { outs, noOut, bfp, h, d, t, hr, runs, er, bb, ibb, k, hbp, wp, bk };
  const std::size_t s = record.number(2);
  sideState& team = r.state.sides[s];
  const playerIndex who = playerFor(r, s, record.field(1));
  gamePlayer& pitcher = team.players[static_cast<std::size_t>(who)];
  pitcher.pitched = true;
  pitcher.outsRecorded = static_cast<std::uint16_t>(pitcher.outsRecorded + f[outs]);
  pitcher.stats[ss::fullInnings] = static_cast<std::uint16_t>(pitcher.outsRecorded / 3);
  pitcher.stats[ss::thirdInnings] = static_cast<std::uint16_t>(pitcher.outsRecorded % 3);
  static constexpr std::pair<std::size_t, int> same[] = {
      {ss::hitsAllowed, h},     {ss::runsAllowed, runs}, {ss::earnedRuns, er},  {ss::walksAllowed, bb},
      {ss::pitchStrikeOuts, k}, {ss::hitBatters, hbp},   {ss::wildPitches, wp}, {ss::balks, bk},
  };
  for (const auto& [slot, figure] : same) add(pitcher.stats, slot, f[figure]);
  if (record.field(3) == "1") team.starter = who;
  team.pitcherOfRecord = who;  // the lines come in the order the pitchers came in
  return {};
}

// stat,tline,side,left on base,team earned runs,dp,tp: the earned runs of
// the side's pitchers as if one had pitched the whole game.
std::string readTotals(boxReading& r, const eventRecord& record) {
  std::array<std::uint16_t, 4> f{};
  if (std::string refusal = readFigures(record, 2, f); !refusal.empty()) return refusal;
  r.state.sides[record.number(1)].teamEarnedRuns = f[1];
  return {};
}

std::string readStat(boxReading& r, const eventRecord& record) {
  const std::string& kind = record.field(0);
  if (kind == "bline") return readBatting(r, record);
  if (kind == "dline") return readFielding(r, record);
  if (kind == "pline") return readPitching(r, record);
  if (kind == "tline") return readTotals(r, record);
  // A pinch hitter's or runner's line repeats what his batting line has; it
  // tells how he came in.
  const std::size_t s = record.number(3);
  entry& came = r.entries[s][static_cast<std::size_t>(playerFor(r, s, record.field(1)))];
  (kind == "phline" ? came.pinchHit : came.pinchRan) = true;
  return {};
}

// line,side and the runs of each inning; "x" for a last inning the side
// did not need to bat.
std::string readLineScore(boxReading& r, const eventRecord& record) {
  const std::size_t s = record.number(0);
  const std::size_t innings = record.fields.size() - 1;
  if (innings > scoreIndex::maxInnings)
    return "the line score has " + std::to_string(innings) + " innings; a game file keeps at most " +
           std::to_string(scoreIndex::maxInnings) + ".";
  sideState& team = r.state.sides[s];
  team.runs = 0;
  for (std::size_t i = 0; i < innings; ++i) {
    const std::string& text = record.fields[i + 1];
    std::uint16_t runs = 0;
    const bool notBatted = (text == "x" || text == "X") && i + 1 == innings;
    if (!notBatted && (!readFigure(text, runs) || text == "-1"))
      return "the runs \"" + text + "\" of inning " + std::to_string(i + 1) + " are not a number.";
    team.inningRuns[i] = runs;
    team.runs = static_cast<std::uint16_t>(team.runs + runs);
    r.lastInningBatted[s] = !notBatted;
  }
  r.lineInnings[s] = innings;
  r.lineRead[s] = true;
  return {};
}

std::string readRecord(boxReading& r, const eventRecord& record) {
  if (std::string fault = recordFault(record); !fault.empty()) return fault;
  switch (record.type) {
    case recordType::stat: return readStat(r, record);
    case recordType::line: return readLineScore(r, record);
    case recordType::event: return {};
    case recordType::sub:
    case recordType::play:
    case recordType::ladj:
    case recordType::radj:
    case recordType::presadj:
      return "\"" + std::string(recordTypeName(record.type)) + "\" is a record of plays; a box score's game has none.";
    default: {
      stepResult step = applyRecord(r.state, record);
      return step.refusal;
    }
  }
}

// The innings played, who batted in the last one, and how each player who
// did not start came in.
std::string finish(boxReading& r) {
  if (!r.lineRead[0] || !r.lineRead[1]) return "a box score's game needs the line score of both sides.";
  gameState& state = r.state;
  state.inningsPlayed = static_cast<unsigned>(std::max(r.lineInnings[0], r.lineInnings[1]));
  const std::size_t second = state.info.homeBattedFirst ? 0 : 1;
  state.lastPlayBottom = r.lineInnings[second] == state.inningsPlayed && r.lastInningBatted[second];
  state.started = true;
  state.over = true;
  for (std::size_t s = 0; s < 2; ++s) {
    std::vector<gamePlayer>& players = state.sides[s].players;
    r.entries[s].resize(players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
      if (players[i].started) continue;
      const entry& came = r.entries[s][i];
      players[i].firstPosition = came.pinchHit ? 11 : came.pinchRan ? 12 : came.firstField;
    }
  }
  return {};
}

}  // namespace

bool isBoxScoreGame(std::span<const eventRecord> records) {
  return std::any_of(records.begin(), records.end(), [](const eventRecord& record) {
    return record.type == recordType::stat || record.type == recordType::line || record.type == recordType::event;
  });
}

replayResult readBoxScore(std::span<const eventRecord> records) {
  boxReading reading;
  replayResult result;
  for (const eventRecord& record : records) {
    std::string refusal = readRecord(reading, record);
    if (!refusal.empty()) {
      result.state = std::move(reading.state);
      result.line = record.line;
      result.refusal = std::move(refusal);
      return result;
    }
  }
  result.refusal = finish(reading);
  if (!result.ok() && !records.empty()) result.line = records.back().line;
  result.state = std::move(reading.state);
  return result;
}
