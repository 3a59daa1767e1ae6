#pragma once
// A game being scored play by play: its records (the id, the game's info
// and the line-ups, then the plays and substitutions, and at the end of a
// game called early the record that says so), the state after them, and
// what each batter did in scorebook marks. It keeps the scorer's undo and
// redo, the change of an earlier record, and the mending of the records a
// change has made impossible.
//
// Every change is a replay: the records are folded into a fresh state
// (replay.h), so that what the screen shows is always what the records
// give. A record the replay refuses is never kept.
//
// After a change of an earlier record (replace, insert before, remove) the
// records after it are replayed in turn; the first of them that is no
// longer possible waits to be mended: the game stands before it, and the
// scorer replaces it (mend), puts a record before it (putBefore), leaves
// it out (leaveOut) or takes the whole change back (takeBackChange). A
// game read whose records do not replay waits the same way at its first
// refused record. While a record waits, nothing else changes the game.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/eventRecord.h"
#include "scoring/gameState.h"
#include "scoring/replay.h"

// One box of the scorebook: a time at bat and what came of it.
struct timeAtBat {
  side team = side::visitors;
  playerIndex player = nobody;
  std::uint8_t slot = 0;   // 1 to 9
  std::size_t record = 0;  // the play record that ended it
  unsigned inning = 1;
  bool bottom = false;
  std::string mark;     // "S8", "6-3", "K"
  bool scored = false;  // the batter came round to score afterwards
};

// A record after the line-ups as the list of plays shows it.
struct recordNote {
  unsigned inning = 1;
  bool bottom = false;
  std::string text;  // "Al Adams: S8/L.1-3", "Ed Ellis pinch hits for Al Adams"
};

class scorebookGame {
 public:
  // The comment record that ends a game called early.
  static constexpr std::string_view calledComment = "game called";

  // The game of `records`, replayed. When one is refused, the game stands
  // before it and it waits to be mended, with the records after it.
  explicit scorebookGame(std::vector<eventRecord> records);

  const gameState& state() const { return state_; }
  const std::vector<eventRecord>& records() const { return records_; }
  // The index of the first record after the id, info and start records.
  std::size_t firstPlay() const { return firstPlay_; }
  // Whether any play has been recorded.
  bool hasPlays() const;
  bool called() const { return called_; }
  // The game has ended: by the rules, or called.
  bool over() const { return state_.over || called_; }
  const std::vector<timeAtBat>& boxes() const { return boxes_; }
  // The note of each record, by index (made by a replay); those of the
  // line-ups are empty.
  std::vector<recordNote> notes() const;

  // The pitches field of the play record before the end of the game, when
  // it is of the time at bat still going on ("" otherwise); and the same
  // before the record at `index`.
  std::string priorPitches() const;
  std::string priorPitchesBefore(std::size_t index) const;
  // The state before the record at `index` (a replay of those before it).
  gameState stateBefore(std::size_t index) const;

  // A record added at the end (a play, a substitution). Refused: the
  // replay's sentence, or while a record waits, or after a called game.
  // Adding forgets what could be redone.
  [[nodiscard]] stepResult add(const eventRecord& record);
  // Ends the game where it stands, as a game called early.
  [[nodiscard]] stepResult callGame();

  // Undo takes back the last record after the line-ups; redo puts back the
  // last taken back (refused with the replay's sentence when the game no
  // longer allows it, and kept for another try).
  bool canUndo() const;
  bool undo();
  bool canRedo() const { return !redo_.empty() && !waiting_; }
  [[nodiscard]] stepResult redo();

  enum class edit { replace, insertBefore, remove };
  // What a change came to: refused (nothing changed, the sentence says
  // why), done, or done up to a record that now waits to be mended.
  struct changeResult {
    std::string refusal;
    bool waiting = false;
    bool ok() const { return refusal.empty(); }
  };
  // Replaces, inserts before or removes the record at `index` (one after
  // the line-ups, or a start record), and replays the records after it.
  [[nodiscard]] changeResult change(std::size_t index, edit kind, const eventRecord& record = {});

  // The record that waits to be mended, where it would go, and why the
  // replay refused it.
  bool waiting() const { return waiting_.has_value(); }
  const eventRecord& waitingRecord() const { return waiting_->rest.front(); }
  const std::string& waitingReason() const { return waiting_->reason; }
  std::size_t waitingAt() const { return records_.size(); }
  // The waiting record replaced by `record` (refused when the replay
  // refuses it: it still waits), or left out; the records after it are
  // replayed in turn.
  [[nodiscard]] changeResult mend(const eventRecord& record);
  // `record` put before the waiting record, which is then replayed again
  // with those after it (a play the change left missing, such as the out
  // that ends a half inning a changed play no longer ends). Refused when
  // the replay refuses `record`: the same record still waits.
  [[nodiscard]] changeResult putBefore(const eventRecord& record);
  changeResult leaveOut();
  // The game as it was before the change (for a game read that waits, the
  // records as they were read, which wait again).
  void takeBackChange();

 private:
  struct pendingChange {
    std::vector<eventRecord> before;  // every record as it was before the change
    std::vector<eventRecord> rest;    // the refused record first, then those after it
    std::string reason;
  };

  // Replays `records` from a fresh state, up to the first refused (records
  // kept or put back replay whole).
  void replayFromStart(std::vector<eventRecord> records);
  // Applies one record at the end, with its note and its box.
  stepResult apply(eventRecord record);
  // Replays `rest` after the records kept; the first refused waits.
  changeResult replayRest(std::vector<eventRecord> rest, std::vector<eventRecord> before);
  // The boxes of a play just applied: the batter's, and the runners' who scored.
  struct beforePlay;
  static beforePlay lookBefore(const gameState& state);
  void noteBoxes(const beforePlay& before, const eventRecord& record);

  gameState state_;
  std::vector<eventRecord> records_;
  std::vector<timeAtBat> boxes_;
  std::vector<eventRecord> redo_;
  std::optional<pendingChange> waiting_;
  std::size_t firstPlay_ = 0;
  bool called_ = false;
};

// "P", "C", "1B" ... "DH", "PH", "PR" for positions 1 to 12; "" for others.
std::string_view positionName(unsigned position);
// "Top 3rd", "Bottom 10th".
std::string halfInningName(unsigned inning, bool bottom);
// "the top of the 3rd", for a sentence.
std::string halfInningWords(unsigned inning, bool bottom);
// The name the records give a player; for one of the other side's players
// without a name "Player 3" (opnt0003, lineupRecords.h); else his id.
std::string playerLabel(const gamePlayer& player);
