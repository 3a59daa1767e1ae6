#include "entry/scorebook/scorebookSession.h"

#include <optional>

#include "entry/scorebook/scorebookStore.h"
#include "entry/scorebook/typedSubstitution.h"
#include "scoring/playNotation.h"
#include "scoring/typedPlay.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"

namespace {

const char* const kReplaceTyped =
    "The figures of this game were entered by hand.  Should its plays replace every figure they can tell?  The "
    "others are kept.";
const char* const kNotRecorded = "Nothing was recorded.";

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> linesOf(const std::vector<eventRecord>& records) {
  std::vector<std::string> lines;
  lines.reserve(records.size());
  for (const eventRecord& record : records) lines.push_back(formatRecord(record));
  return lines;
}

}  // namespace

scorebookSession::scorebookSession(scorebookStore& store, scorebookGame game, side ours, const slTmFile& team,
                                   std::string opponentName, MessageSink& messages)
    : store_(store),
      game_(std::move(game)),
      ours_(ours),
      team_(team),
      opponent_(std::move(opponentName)),
      messages_(messages) {}

const std::string& scorebookSession::teamName(side team) const {
  return team == ours_ ? team_.getTeamName() : opponent_;
}

scorebookSession::mode scorebookSession::current() const {
  if (game_.waiting()) return puttingBefore_ ? mode::puttingBefore : mode::waiting;
  return chosenMode_;
}

const gameState& scorebookSession::shownState() const {
  return current() == mode::changing || current() == mode::inserting ? chosenState_ : game_.state();
}

std::size_t scorebookSession::shownRecords() const {
  return current() == mode::changing || current() == mode::inserting ? chosen_ : game_.records().size();
}

void scorebookSession::leaveChoice() {
  chosenMode_ = mode::scoring;
  chosen_ = 0;
  puttingBefore_ = false;
}

namespace {

// The record for what was typed in `state`: a play, or a substitution in
// its typed form; a text that is neither is taken for a play, for the
// replay to say why it cannot be one.
composedRecord composeTyped(const std::string& typed, const gameState& state, const std::string& prior, side ours,
                            const playerList& roster, const std::vector<eventRecord>& records) {
  const typedPlay play = readTypedPlay(typed);
  if (!notation::parseEvent(play.event).ok()) {
    const typedChange change = readTypedSubstitution(typed, state, ours, roster, records);
    if (change.isOne && !change.refusal.empty()) return {{}, change.refusal};
    if (change.isOne) return substitutionRecord(state, change.change);
  }
  return {playRecordFor(state, typed, prior), {}};
}

}  // namespace

scorebookSession::outcome scorebookSession::enter(const std::string& text) {
  const std::string typed = trimmed(text);
  if (typed.empty()) return {"Type a play (such as S8, 6-3 or BB) or a substitution (such as PH Adams).", "", false};
  const mode now = current();
  const gameState& state = shownState();
  const std::string prior =
      now == mode::changing || now == mode::inserting ? game_.priorPitchesBefore(chosen_) : game_.priorPitches();
  const composedRecord made = composeTyped(typed, state, prior, ours_, team_.getPlayerList(), game_.records());
  if (!made.ok()) return {made.refusal, typed, true};
  return record(made.record, typed);
}

scorebookSession::outcome scorebookSession::record(const eventRecord& record, const std::string& typed) {
  const mode now = current();
  if (record.type == recordType::play && !game_.hasPlays() && !mayReplaceTypedFigures())
    return {std::string(kNotRecorded) + "  The figures entered by hand stay as they are.", typed, true};
  scorebookGame before = game_;
  if (now == mode::waiting) return afterChange(game_.mend(record), typed, "");
  if (now == mode::puttingBefore) return afterChange(game_.putBefore(record), typed, "The play is put in.");
  if (now == mode::changing || now == mode::inserting) {
    const auto kind = now == mode::changing ? scorebookGame::edit::replace : scorebookGame::edit::insertBefore;
    const scorebookGame::changeResult result = game_.change(chosen_, kind, record);
    if (result.ok()) beforeChange_ = std::move(before);
    return afterChange(result, typed, now == mode::changing ? "The play is changed." : "The play is put in.");
  }
  const stepResult result = game_.add(record);
  if (!result.ok()) return {result.refusal, typed, true};
  if (!save(before)) return {kNotRecorded, typed, true};
  return {situation(), "", false};
}

scorebookSession::outcome scorebookSession::afterChange(const scorebookGame::changeResult& result,
                                                        const std::string& typed, const std::string& done) {
  if (!result.ok()) return {result.refusal, typed, true};
  leaveChoice();
  if (result.waiting) return waitingOutcome(done.empty() ? "" : done + "  ");
  const scorebookGame before = beforeChange_ ? std::move(*beforeChange_) : game_;
  beforeChange_.reset();
  if (!save(before)) return {kNotRecorded, typed, true};
  const std::string state = situation();
  return {done.empty() ? state : done + (state.empty() ? "" : "  " + state), "", false};
}

scorebookSession::outcome scorebookSession::opening() const {
  if (current() == mode::waiting) return waitingOutcome("");
  return {situation(), "", false};
}

scorebookSession::outcome scorebookSession::waitingOutcome(const std::string& before) const {
  const eventRecord& waiting = game_.waitingRecord();
  std::string text;
  if (waiting.type == recordType::play) text = typedFormOf(game_.state(), waiting, game_.priorPitches());
  else if (waiting.type == recordType::sub) text = typedFormOfSub(game_.state(), waiting, ours_, team_.getPlayerList());
  return {before + game_.waitingReason() + "  Correct it and press Enter.", text, true};
}

bool scorebookSession::save(const scorebookGame& before) {
  if (store_.save(game_, ours_) != scorebookStore::saved::noPlays) return true;
  std::vector<eventRecord> onDisk = store_.recordsOnDisk();
  if (linesOf(onDisk) != linesOf(before.records()) && !onDisk.empty()) game_ = scorebookGame(std::move(onDisk));
  else game_ = before;
  leaveChoice();
  return false;
}

bool scorebookSession::mayReplaceTypedFigures() {
  if (replaceAllowed_ || !store_.figuresTypedByHand()) return true;
  replaceAllowed_ = messages_.show(kReplaceTyped, MessageKind::confirmation, mbYes | mbNo) == answerYes;
  return replaceAllowed_;
}

scorebookSession::outcome scorebookSession::undo() {
  if (current() != mode::scoring) return {"Finish the change first, or press Esc.", "", true};
  if (!game_.canUndo()) return {"There is nothing to take back: the game stands at its line-ups.", "", true};
  const scorebookGame before = game_;
  const std::string undone = before.notes().back().text;
  (void)game_.undo();
  if (!save(before)) return {kNotRecorded, "", true};
  return {"Taken back: " + undone + ".", "", false};
}

scorebookSession::outcome scorebookSession::redo() {
  if (current() != mode::scoring) return {"Finish the change first, or press Esc.", "", true};
  if (!game_.canRedo()) return {"There is nothing to put back.", "", true};
  const scorebookGame before = game_;
  const stepResult result = game_.redo();
  if (!result.ok()) return {result.refusal, "", true};
  if (!save(before)) return {kNotRecorded, "", true};
  return {"Put back: " + game_.notes().back().text + ".", "", false};
}

scorebookSession::outcome scorebookSession::callGame() {
  if (current() != mode::scoring) return {"Finish the change first, or press Esc.", "", true};
  if (game_.over()) return {"The game is over already.", "", true};
  if (!game_.hasPlays()) return {"A game is called only after its first play.", "", true};
  const gameState& state = game_.state();
  const std::string question = "End the game here, in " + halfInningWords(state.inning, state.bottom) + ", with " +
                               teamName(side::visitors) + " " + std::to_string(state.at(side::visitors).runs) +
                               " and " + teamName(side::home) + " " + std::to_string(state.at(side::home).runs) + "?";
  if (messages_.show(question, MessageKind::confirmation, mbYes | mbNo) != answerYes) return {"", "", false};
  const scorebookGame before = game_;
  const stepResult result = game_.callGame();
  if (!result.ok()) return {result.refusal, "", true};
  if (!save(before)) return {kNotRecorded, "", true};
  return {situation(), "", false};
}

scorebookSession::outcome scorebookSession::substitute(const substitution& change) {
  const composedRecord made = substitutionRecord(shownState(), change);
  if (!made.ok()) return {made.refusal, "", true};
  return record(made.record, "");
}

scorebookSession::outcome scorebookSession::choose(std::size_t index, scorebookGame::edit kind) {
  if (game_.waiting()) {
    puttingBefore_ = false;
    return waitingOutcome("Mend this play first.  ");
  }
  leaveChoice();
  const std::vector<eventRecord>& records = game_.records();
  if (index < game_.firstPlay() || index >= records.size()) return {"Choose a play of the game.", "", true};
  if (kind == scorebookGame::edit::remove) {
    scorebookGame before = game_;
    const scorebookGame::changeResult result = game_.change(index, kind);
    if (result.ok()) beforeChange_ = std::move(before);
    return afterChange(result, "", "The play is taken out.");
  }
  chosenMode_ = kind == scorebookGame::edit::replace ? mode::changing : mode::inserting;
  chosen_ = index;
  chosenState_ = game_.stateBefore(index);
  const eventRecord& chosen = records[index];
  const recordNote note = game_.notes()[index];
  const std::string where = " (" + halfInningName(note.inning, note.bottom) + ", " + note.text + ")";
  if (chosenMode_ == mode::inserting)
    return {"A play to put before this one" + where + ": Enter puts it in, Esc goes back.", "", false};
  std::string text;
  if (chosen.type == recordType::play) text = typedFormOf(chosenState_, chosen, game_.priorPitchesBefore(index));
  else if (chosen.type == recordType::sub) text = typedFormOfSub(chosenState_, chosen, ours_, team_.getPlayerList());
  return {"Changing" + where + ": Enter stores the change, Esc keeps it as it was.", text, false};
}

scorebookSession::outcome scorebookSession::leaveOut() {
  if (!game_.waiting()) return {"No play waits to be mended.", "", true};
  return afterChange(game_.leaveOut(), "", "The play is left out.");
}

scorebookSession::outcome scorebookSession::putBefore() {
  if (!game_.waiting()) return {"No play waits to be mended.", "", true};
  puttingBefore_ = true;
  const std::string waiting = waitingOutcome("").input;
  return {"A play to put before " + (waiting.empty() ? std::string("the one that waits") : waiting) +
              ": Enter puts it in, Esc goes back.",
          "", false};
}

scorebookSession::outcome scorebookSession::escape(bool& leave) {
  leave = false;
  switch (current()) {
    case mode::changing:
    case mode::inserting: leaveChoice(); return {"Nothing is changed.", "", false};
    case mode::puttingBefore: puttingBefore_ = false; return waitingOutcome("");
    case mode::waiting:
      if (!beforeChange_) {
        // A game read that does not replay: the file stays as it is.
        leave = true;
        return {};
      }
      game_ = std::move(*beforeChange_);
      beforeChange_.reset();
      return {"The change is taken back.", "", false};
    case mode::scoring: leave = true; return {};
  }
  return {};
}

std::string scorebookSession::situation() const {
  if (game_.waiting()) return game_.waitingReason();
  const gameState& state = game_.state();
  const std::string score = teamName(side::visitors) + " " + std::to_string(state.at(side::visitors).runs) + ", " +
                            teamName(side::home) + " " + std::to_string(state.at(side::home).runs);
  if (game_.called()) return "The game was called: " + score + ".";
  if (state.over) return "Final: " + score + ".";
  const sideState& fielding = state.at(state.fielding());
  for (std::uint8_t position = 1; position <= 9; ++position)
    if (fielding.fielders[position] == nobody)
      return teamName(state.fielding()) + " have nobody at " + std::string(positionName(position)) + ": type " +
             std::string(positionName(position)) + " and a player, or press F3.";
  if (!game_.hasPlays()) return "Type each play as it happens and press Enter; F1 shows how to type them.";
  return {};
}
