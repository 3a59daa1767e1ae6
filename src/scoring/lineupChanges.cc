// The start and sub records: who bats where and who plays which position,
// the pinch hitters and runners, defensive changes, the designated hitter
// and a pitcher who bats, and the pitching changes with what the rules
// carry over from the pitcher and the batter replaced.
#include "scoring/replaySteps.h"

namespace {

constexpr std::uint8_t kPinchHitter = 11, kPinchRunner = 12;

struct lineupRecord {
  std::string id, name;
  side team = side::visitors;
  std::uint8_t slot = 0, position = 0;
};

lineupRecord fieldsOf(const eventRecord& record) {
  return {record.field(0), record.field(1), record.number(2) == 1 ? side::home : side::visitors,
          static_cast<std::uint8_t>(record.number(3)), static_cast<std::uint8_t>(record.number(4))};
}

std::string positionWords(std::uint8_t position) { return "position " + std::to_string(position); }

// Refusals that start and sub records share: a player of the other side,
// and a slot without a batter of the lineup.
std::string checkSides(const gameState& state, const lineupRecord& r) {
  const sideState& other = state.at(otherSide(r.team));
  if (other.find(r.id) != nobody) return r.id + " plays for " + sideWords(otherSide(r.team)) + ".";
  if (r.slot == 0 && (r.position == kPinchHitter || r.position == kPinchRunner))
    return "a pinch " + std::string(r.position == kPinchHitter ? "hitter" : "runner") + " needs a batting slot.";
  return {};
}

playerIndex addPlayer(sideState& team, const lineupRecord& r, bool started) {
  gamePlayer player;
  player.id = r.id;
  player.name = r.name;
  player.started = started;
  player.firstPosition = r.position;
  team.players.push_back(std::move(player));
  return static_cast<playerIndex>(team.players.size() - 1);
}

// A player replaced: out of the game, out of his slot and his positions.
void takeOut(sideState& team, playerIndex who) {
  gamePlayer& player = team.players[who];
  player.inGame = false;
  player.slot = 0;
  for (playerIndex& fielder : team.fielders)
    if (fielder == who) fielder = nobody;
}

// A sub record against the game as it stands before any change.
struct substitution {
  lineupRecord r;
  playerIndex who = nobody;       // the player coming in; nobody for one new to the game
  playerIndex replaced = nobody;  // the batter of the slot he takes
  playerIndex oldPitcher = nobody;
  bool batting = false;  // his side is at bat
  int runnerBase = 0;    // the base the batter he replaces is on, 0 for none
};

// Reads a sub record against the game, changing nothing: who comes in, whom
// he replaces, the pitcher now, and the base of a runner he would replace.
substitution substitutionOf(const gameState& state, const lineupRecord& r) {
  const sideState& team = state.at(r.team);
  substitution sub;
  sub.r = r;
  sub.who = team.find(r.id);
  sub.replaced = r.slot != 0 ? team.lineup[r.slot - 1] : nobody;
  sub.oldPitcher = team.pitcher();
  sub.batting = r.team == state.batting();
  if (sub.replaced != nobody && sub.replaced != sub.who && sub.batting)
    for (int b = 1; b <= 3; ++b)
      if (state.bases[b].player == sub.replaced) sub.runnerBase = b;
  return sub;
}

// The refusals only a sub record has; with checkSides, every one of them
// comes before the first change.
std::string checkSub(const sideState& team, const substitution& sub) {
  const lineupRecord& r = sub.r;
  const playerIndex who = sub.who;
  if (who != nobody && !team.players[who].inGame)
    return nameOf(team.players[who]) + " has left the game and cannot come back.";
  if (who != nobody && r.slot != 0 && team.players[who].slot != 0 && team.players[who].slot != r.slot)
    return nameOf(team.players[who]) + " bats in slot " + std::to_string(team.players[who].slot) + ", not " +
           std::to_string(r.slot) + ".";
  if (r.position == kPinchRunner && sub.replaced != who && sub.runnerBase == 0) {
    if (sub.replaced == nobody) return sideWords(r.team) + " have no batter in slot " + std::to_string(r.slot) + ".";
    return nameOf(team.players[sub.replaced]) + " is not on base, so no one can run for him.";
  }
  return {};
}

// The player coming in takes the slot. The batter he replaces leaves the
// game, and when that batter is on base the substitute takes his place there.
void takeSlot(gameState& state, const substitution& sub) {
  sideState& team = state.at(sub.r.team);
  const playerIndex replaced = sub.replaced;
  if (replaced != nobody) {
    // A batter replaced with two strikes answers for a strikeout that his
    // substitute completes.
    if (sub.batting && replaced == state.batterDue() && state.count.strikes == 2 && state.strikeoutBatter == nobody)
      state.strikeoutBatter = replaced;
    if (sub.runnerBase != 0) state.bases[sub.runnerBase].player = sub.who;
    takeOut(team, replaced);
  }
  team.lineup[sub.r.slot - 1] = sub.who;
  team.players[sub.who].slot = sub.r.slot;
}

// A new pitcher. One who relieves once the game has begun is one of the
// pitchers of the half inning from the outs it has now.
void takeMound(gameState& state, const substitution& sub) {
  state.at(sub.r.team).players[sub.who].pitched = true;
  if (sub.batting || !state.started) return;
  // A relief pitcher who comes in with the count at 2-0, 2-1, 3-0, 3-1 or
  // 3-2 does not answer for the batter's walk.
  const ballStrikeCount count = state.count;
  const bool batterAhead = count.balls >= 2 && count.balls > count.strikes;
  if (!batterAhead) state.walkPitcher = nobody;
  else if (state.walkPitcher == nobody) state.walkPitcher = sub.oldPitcher;
  if (state.halfPitcherCount < state.halfPitchers.size())
    state.halfPitchers[state.halfPitcherCount++] = {sub.who, state.outs};
}

// The player coming in takes a position (1 to 10), and leaves any other
// he held.
void takePosition(gameState& state, const substitution& sub) {
  sideState& team = state.at(sub.r.team);
  const playerIndex who = sub.who;
  const playerIndex before = team.fielders[sub.r.position];
  for (playerIndex& fielder : team.fielders)
    if (fielder == who) fielder = nobody;
  // A fielder without a batting slot (a pitcher under the designated
  // hitter rule) leaves the game when his position is taken.
  if (before != nobody && before != who && team.players[before].slot == 0) takeOut(team, before);
  team.fielders[sub.r.position] = who;
  if (sub.r.position == 1 && sub.oldPitcher != who) takeMound(state, sub);
}

}  // namespace

std::string applyStart(gameState& state, const eventRecord& record) {
  const lineupRecord r = fieldsOf(record);
  if (state.started) return "the game has begun; a player who comes in now is a substitute.";
  if (r.position > 10) return "a starter plays a position from 1 to 10, not " + std::to_string(r.position) + ".";
  if (std::string refusal = checkSides(state, r); !refusal.empty()) return refusal;
  sideState& team = state.at(r.team);
  playerIndex who = team.find(r.id);
  if (r.slot != 0 && team.lineup[r.slot - 1] != nobody)
    return sideWords(r.team) + " have a batter in slot " + std::to_string(r.slot) + " already.";
  if (team.fielders[r.position] != nobody)
    return sideWords(r.team) + " have a player at " + positionWords(r.position) + " already.";
  if (who != nobody && r.slot != 0 && team.players[who].slot != 0)
    return nameOf(team.players[who]) + " bats in slot " + std::to_string(team.players[who].slot) + " already.";
  if (who == nobody) who = addPlayer(team, r, true);
  if (r.slot != 0) {
    team.lineup[r.slot - 1] = who;
    team.players[who].slot = r.slot;
  }
  team.fielders[r.position] = who;
  if (r.position == 1) {
    team.starter = who;
    team.pitcherOfRecord = who;
    team.players[who].pitched = true;
    team.players[who].entryNoted = true;
  }
  return {};
}

std::string applySub(gameState& state, const eventRecord& record) {
  const lineupRecord r = fieldsOf(record);
  if (std::string refusal = checkSides(state, r); !refusal.empty()) return refusal;
  substitution sub = substitutionOf(state, r);
  sideState& team = state.at(r.team);
  if (std::string refusal = checkSub(team, sub); !refusal.empty()) return refusal;
  if (sub.who == nobody) sub.who = addPlayer(team, r, false);
  if (r.slot != 0 && sub.replaced != sub.who) takeSlot(state, sub);
  if (r.position >= 1 && r.position <= 10) takePosition(state, sub);
  return {};
}
