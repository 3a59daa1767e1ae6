#include "scoring/scorebookGame.h"

#include <array>
#include <utility>

#include "scoring/battingMarks.h"
#include "scoring/playNotation.h"

namespace {

bool isCalledComment(const eventRecord& record) {
  return record.type == recordType::com && record.field(0) == scorebookGame::calledComment;
}

// Whether the record belongs to the game's head: the id, the info and the
// starting line-ups.
bool isHead(const eventRecord& record) {
  return record.type == recordType::id || record.type == recordType::version || record.type == recordType::info ||
         record.type == recordType::start;
}

std::string subText(const gameState& before, const eventRecord& record) {
  const side team = record.number(2) == 1 ? side::home : side::visitors;
  const sideState& players = before.at(team);
  const unsigned slot = record.number(3), position = record.number(4);
  const std::string who = record.field(1).empty() ? record.field(0) : record.field(1);
  const playerIndex replaced = slot >= 1 && slot <= 9 ? players.lineup[slot - 1] : nobody;
  const bool forSomeone = replaced != nobody && players.players[replaced].id != record.field(0);
  const std::string forWhom = forSomeone ? " for " + playerLabel(players.players[replaced]) : std::string();
  if (position == 11) return who + " pinch hits" + forWhom;
  if (position == 12) return who + " pinch runs" + forWhom;
  const playerIndex fielder = position <= 10 ? players.fielders[position] : nobody;
  std::string text = who + " plays " + std::string(positionName(position));
  if (fielder != nobody && players.players[fielder].id != record.field(0))
    text += " for " + playerLabel(players.players[fielder]);
  else text += forWhom;
  return text;
}

}  // namespace

std::string_view positionName(unsigned position) {
  static constexpr std::array<std::string_view, 13> names = {"",   "P",  "C",  "1B", "2B", "3B", "SS",
                                                             "LF", "CF", "RF", "DH", "PH", "PR"};
  return position < names.size() ? names[position] : "";
}

std::string halfInningName(unsigned inning, bool bottom) {
  const unsigned tens = inning % 100 / 10, ones = inning % 10;
  const char* suffix = tens == 1 || ones > 3 || ones == 0 ? "th" : ones == 1 ? "st" : ones == 2 ? "nd" : "rd";
  return std::string(bottom ? "Bottom " : "Top ") + std::to_string(inning) + suffix;
}

std::string halfInningWords(unsigned inning, bool bottom) {
  const std::string name = halfInningName(inning, bottom);
  return std::string(bottom ? "the bottom of the " : "the top of the ") + name.substr(name.find(' ') + 1);
}

std::string playerLabel(const gamePlayer& player) {
  if (!player.name.empty()) return player.name;
  // The other side's players without a name: "Player 3" for opnt0003.
  if (player.id.size() == 8 && player.id.starts_with("opnt")) {
    const std::size_t digits = player.id.find_first_not_of('0', 4);
    if (digits != std::string::npos) return "Player " + player.id.substr(digits);
  }
  return player.id;
}

scorebookGame::scorebookGame(std::vector<eventRecord> records) {
  std::vector<eventRecord> rest = std::move(records);
  replayFromStart({});
  std::vector<eventRecord> before = rest;
  replayRest(std::move(rest), std::move(before));
}

bool scorebookGame::hasPlays() const {
  for (std::size_t i = firstPlay_; i < records_.size(); ++i)
    if (records_[i].type == recordType::play) return true;
  return false;
}

void scorebookGame::replayFromStart(std::vector<eventRecord> records) {
  state_ = gameState{};
  records_.clear();
  boxes_.clear();
  called_ = false;
  firstPlay_ = 0;
  for (eventRecord& record : records)
    if (!apply(std::move(record)).ok()) return;
}

// What the box of a play needs to know of the game before it.
struct scorebookGame::beforePlay {
  unsigned inning = 1;
  bool bottom = false;
  side team = side::visitors;
  playerIndex batter = nobody;
  std::uint8_t slot = 0;
  std::uint16_t batterRuns = 0;
  std::array<playerIndex, 4> runners{nobody, nobody, nobody, nobody};
  std::array<std::uint16_t, 4> runnerRuns{};
};

scorebookGame::beforePlay scorebookGame::lookBefore(const gameState& state) {
  beforePlay before;
  before.inning = state.inning;
  before.bottom = state.bottom;
  before.team = state.batting();
  const sideState& batting = state.at(before.team);
  before.batter = state.batterDue();
  before.slot = static_cast<std::uint8_t>(batting.due + 1);
  if (before.batter != nobody) before.batterRuns = batting.players[before.batter].stats[statSlot::runs];
  for (std::uint8_t base = 1; base <= 3; ++base) {
    before.runners[base] = state.bases[base].player;
    if (before.runners[base] != nobody)
      before.runnerRuns[base] = batting.players[before.runners[base]].stats[statSlot::runs];
  }
  return before;
}

stepResult scorebookGame::apply(eventRecord given) {
  if (called_ && given.type == recordType::play) return {state_.where() + "the game was called."};
  if (called_ && isCalledComment(given)) return {state_.where() + "the game was called already."};
  // A comment before the first play (between the info and the start
  // records, as some files have them) belongs to the head too.
  const bool head =
      isHead(given) || (given.type == recordType::com && !isCalledComment(given) && records_.size() == firstPlay_);
  if (head && records_.size() != firstPlay_) return {state_.where() + "the line-ups come before the first play."};
  const beforePlay before = given.type == recordType::play ? lookBefore(state_) : beforePlay{};
  stepResult result = applyRecord(state_, given);
  if (!result.ok()) return result;
  records_.push_back(std::move(given));
  const eventRecord& record = records_.back();
  if (head) firstPlay_ = records_.size();
  if (isCalledComment(record)) called_ = true;
  if (record.type == recordType::play) noteBoxes(before, record);
  return result;
}

void scorebookGame::noteBoxes(const beforePlay& before, const eventRecord& record) {
  const std::vector<gamePlayer>& players = state_.at(before.team).players;
  // The runners who scored now: the box of each one's last time at bat.
  for (std::uint8_t base = 1; base <= 3; ++base) {
    const playerIndex runner = before.runners[base];
    if (runner == nobody || players[runner].stats[statSlot::runs] == before.runnerRuns[base]) continue;
    for (auto box = boxes_.rbegin(); box != boxes_.rend(); ++box)
      if (box->team == before.team && box->player == runner) {
        box->scored = true;
        break;
      }
  }
  const notation::parsedEvent parsed = notation::parseEvent(record.field(5));
  if (!parsed.ok() || !parsed.event.endsAppearance() || before.batter == nobody) return;
  timeAtBat box{before.team,
                before.batter,
                before.slot,
                records_.size() - 1,
                before.inning,
                before.bottom,
                battingMark(parsed.event, record.field(5)),
                false};
  box.scored = players[before.batter].stats[statSlot::runs] != before.batterRuns;
  boxes_.push_back(std::move(box));
}

std::string scorebookGame::priorPitches() const { return priorPitchesBefore(records_.size()); }

std::string scorebookGame::priorPitchesBefore(std::size_t index) const {
  const gameState before = index == records_.size() ? state_ : stateBefore(index);
  if (before.appearancePitches == 0) return {};
  for (std::size_t i = index; i-- > firstPlay_;)
    if (records_[i].type == recordType::play) return records_[i].field(4);
  return {};
}

gameState scorebookGame::stateBefore(std::size_t index) const {
  gameState state;
  for (std::size_t i = 0; i < index && i < records_.size(); ++i)
    if (!applyRecord(state, records_[i]).ok()) break;
  return state;
}

stepResult scorebookGame::add(const eventRecord& record) {
  if (waiting_) return {"A record waits to be mended first."};
  stepResult result = apply(record);
  if (result.ok()) redo_.clear();
  return result;
}

stepResult scorebookGame::callGame() {
  if (!hasPlays()) return {"A game is called only after its first play."};
  if (state_.over) return {state_.where() + "the game is over."};
  return add(makeRecord(recordType::com, {std::string(calledComment)}));
}

bool scorebookGame::canUndo() const { return !waiting_ && records_.size() > firstPlay_; }

bool scorebookGame::undo() {
  if (!canUndo()) return false;
  redo_.push_back(std::move(records_.back()));
  records_.pop_back();
  replayFromStart(std::move(records_));
  return true;
}

stepResult scorebookGame::redo() {
  if (!canRedo()) return {"There is nothing to redo."};
  stepResult result = apply(redo_.back());
  if (result.ok()) redo_.pop_back();
  return result;
}

scorebookGame::changeResult scorebookGame::change(std::size_t index, edit kind, const eventRecord& record) {
  if (waiting_) return {"A record waits to be mended first."};
  const bool head = index < firstPlay_;
  if (index >= records_.size() || index == 0 || (head && (kind != edit::replace || record.type != recordType::start)))
    return {"That record cannot be changed here."};
  std::vector<eventRecord> before = records_;
  const auto at = before.begin() + static_cast<std::ptrdiff_t>(index);
  std::vector<eventRecord> rest(kind == edit::insertBefore ? at : at + 1, before.end());
  std::vector<eventRecord> kept(before.begin(), at);
  replayFromStart(kept);
  if (kind != edit::remove) {
    stepResult result = apply(record);
    if (!result.ok()) {
      replayFromStart(before);
      return {result.refusal};
    }
  }
  redo_.clear();
  return replayRest(std::move(rest), std::move(before));
}

scorebookGame::changeResult scorebookGame::replayRest(std::vector<eventRecord> rest, std::vector<eventRecord> before) {
  for (std::size_t i = 0; i < rest.size(); ++i) {
    stepResult result = apply(rest[i]);
    if (result.ok()) continue;
    rest.erase(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(i));
    waiting_ = pendingChange{std::move(before), std::move(rest), std::move(result.refusal)};
    return {{}, true};
  }
  waiting_.reset();
  return {};
}

scorebookGame::changeResult scorebookGame::mend(const eventRecord& record) {
  if (!waiting_) return {"No record waits to be mended."};
  stepResult result = apply(record);
  if (!result.ok()) return {result.refusal};
  pendingChange pending = std::move(*waiting_);
  pending.rest.erase(pending.rest.begin());
  return replayRest(std::move(pending.rest), std::move(pending.before));
}

scorebookGame::changeResult scorebookGame::putBefore(const eventRecord& record) {
  if (!waiting_) return {"No record waits to be mended."};
  stepResult result = apply(record);
  if (!result.ok()) return {result.refusal};
  pendingChange pending = std::move(*waiting_);
  return replayRest(std::move(pending.rest), std::move(pending.before));
}

scorebookGame::changeResult scorebookGame::leaveOut() {
  if (!waiting_) return {"No record waits to be mended."};
  pendingChange pending = std::move(*waiting_);
  pending.rest.erase(pending.rest.begin());
  return replayRest(std::move(pending.rest), std::move(pending.before));
}

void scorebookGame::takeBackChange() {
  if (!waiting_) return;
  std::vector<eventRecord> before = std::move(waiting_->before);
  waiting_.reset();
  *this = scorebookGame(std::move(before));
}

std::vector<recordNote> scorebookGame::notes() const {
  std::vector<recordNote> notes(records_.size());
  gameState state;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const eventRecord& record = records_[i];
    recordNote& note = notes[i];
    note.inning = state.inning;
    note.bottom = state.bottom;
    if (record.type == recordType::sub) note.text = subText(state, record);
    if (isCalledComment(record)) note.text = "The game is called";
    if (record.type == recordType::play) {
      const playerIndex batter = state.batterDue();
      const notation::parsedEvent parsed = notation::parseEvent(record.field(5));
      const std::string who =
          batter == nobody ? record.field(2) : playerLabel(state.at(state.batting()).players[batter]);
      const std::string play = parsed.ok() ? playSummary(parsed.event, record.field(5)) : record.field(5);
      // A play on the runners comes during a time at bat: the batter's name follows it.
      if (parsed.ok() && !parsed.event.endsAppearance()) {
        note.text = play;
        note.text += " (";
        note.text += who;
        note.text += " at bat)";
      } else {
        note.text = who;
        note.text += ": ";
        note.text += play;
      }
    }
    if (!applyRecord(state, record).ok()) break;
  }
  return notes;
}
