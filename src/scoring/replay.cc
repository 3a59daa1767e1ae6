#include "scoring/replay.h"

#include "scoring/playNotation.h"
#include "scoring/replaySteps.h"

namespace {

std::string applyId(gameState& state, const eventRecord& record) {
  if (!state.info.gameId.empty() || state.started) return "a second game begins here; replay one game at a time.";
  state.info.gameId = record.field(0);
  return {};
}

std::string applyInfo(gameState& state, const eventRecord& record) {
  const std::string& key = record.field(0);
  const std::string& value = record.field(1);
  gameInfo& info = state.info;
  if (key == "visteam") info.visitingTeam = value;
  if (key == "hometeam") info.homeTeam = value;
  if (key == "date") info.date = value;
  if (key == "number") info.number = record.number(1);
  if (key == "wp" || key == "lp" || key == "save") {
    (key == "wp" ? info.winningPitcher : key == "lp" ? info.losingPitcher : info.savingPitcher) = value;
    info.decisionsGiven = true;
  }
  if (key == "innings" || key == "htbf") {
    if (state.started) return "the game has begun; its " + key + " cannot change now.";
    if (key == "htbf") info.homeBattedFirst = value == "true";
    if (key == "innings") {
      const unsigned innings = record.number(1);
      if (innings < 1 || innings > scoreIndex::maxInnings)
        return "a game is scheduled for 1 to " + std::to_string(scoreIndex::maxInnings) + " innings, not \"" + value +
               "\".";
      info.innings = innings;
    }
  }
  return {};
}

std::string applyData(gameState& state, const eventRecord& record) {
  if (record.field(0) != "er") return "\"data," + record.field(0) + "\" is not a kind of data the replay knows.";
  for (sideState& team : state.sides) {
    const playerIndex who = team.find(record.field(1));
    if (who == nobody) continue;
    if (!team.players[who].pitched) return nameOf(team.players[who]) + " did not pitch, so has no earned runs.";
    team.players[who].givenEarnedRuns = static_cast<std::int16_t>(record.number(2));
    return {};
  }
  return "no pitcher " + record.field(1) + " took part in the game.";
}

std::string applyBattingOrderChange(gameState& state, const eventRecord& record) {
  sideState& team = state.sides[record.number(0)];
  team.due = static_cast<std::uint8_t>(record.number(1) - 1);
  return {};
}

// radj: a runner placed on base (in extra innings). He counts as having
// reached by an error: his run is unearned to the pitcher and the team.
std::string applyPlacedRunner(gameState& state, const eventRecord& record) {
  if (state.over) return "the game is over.";
  const sideState& team = state.at(state.batting());
  const playerIndex runner = team.find(record.field(0));
  if (runner == nobody || !team.players[runner].inGame || team.players[runner].slot == 0)
    return record.field(0) + " is not in the batting order of " + sideWords(state.batting()) + ".";
  const std::uint8_t base = static_cast<std::uint8_t>(record.number(1));
  for (std::uint8_t b = 1; b <= 3; ++b)
    if (state.bases[b].player == runner) return nameOf(team.players[runner]) + " is on base already.";
  if (!state.bases[base].empty()) return "there is a runner on " + std::string(notation::baseName(base)) + " already.";
  state.bases[base] = {runner, state.at(state.fielding()).pitcher(), true};
  return {};
}

// presadj: the pitcher who answers for the runner on a base.
std::string applyResponsibility(gameState& state, const eventRecord& record) {
  const sideState& fielders = state.at(state.fielding());
  const playerIndex pitcher = fielders.find(record.field(0));
  if (pitcher == nobody || !fielders.players[pitcher].pitched)
    return record.field(0) + " has not pitched for " + sideWords(state.fielding()) + ".";
  const std::uint8_t base = static_cast<std::uint8_t>(record.number(1));
  if (state.bases[base].empty()) return "there is no runner on " + std::string(notation::baseName(base)) + ".";
  state.bases[base].pitcher = pitcher;
  return {};
}

}  // namespace

std::string nameOf(const gamePlayer& player) { return player.name.empty() ? player.id : player.name; }

std::string sideWords(side s) { return s == side::visitors ? "the visitors" : "the home side"; }

stepResult applyRecord(gameState& state, const eventRecord& record) {
  std::string refusal = recordFault(record);
  if (!refusal.empty()) return {state.where() + refusal};
  switch (record.type) {
    case recordType::id: refusal = applyId(state, record); break;
    case recordType::info: refusal = applyInfo(state, record); break;
    case recordType::start: refusal = applyStart(state, record); break;
    case recordType::sub: refusal = applySub(state, record); break;
    case recordType::play: refusal = applyPlay(state, record); break;
    case recordType::data: refusal = applyData(state, record); break;
    case recordType::ladj: refusal = applyBattingOrderChange(state, record); break;
    case recordType::radj: refusal = applyPlacedRunner(state, record); break;
    case recordType::presadj: refusal = applyResponsibility(state, record); break;
    case recordType::stat:
    case recordType::line:
    case recordType::event:
      refusal = "\"" + std::string(recordTypeName(record.type)) +
                "\" is a record of a box score, not of play by play; the replay needs every play.";
      break;
    case recordType::version:
    case recordType::com:
    case recordType::badj:
    case recordType::padj: break;
  }
  if (refusal.empty()) return {};
  return {state.where() + refusal};
}

applied apply(gameState state, const eventRecord& record) {
  stepResult result = applyRecord(state, record);
  return {std::move(state), std::move(result)};
}

replayResult replayGame(std::span<const eventRecord> records) {
  replayResult result;
  for (const eventRecord& record : records) {
    stepResult step = applyRecord(result.state, record);
    if (!step.ok()) {
      result.line = record.line;
      result.refusal = std::move(step.refusal);
      break;
    }
  }
  return result;
}
