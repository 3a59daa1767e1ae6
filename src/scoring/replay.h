#pragma once
// The replay of a game's records: a fold, state = apply(state, record),
// over the records of one game (from its id record on). A record that
// cannot happen is refused with one sentence that names the inning and the
// half ("Inning 3, bottom: there is no runner on second.") and changes
// nothing, so a caller that keeps the state may go on from it.
//
// Every record type of the format is read: id, version, info (visteam,
// hometeam, date, number, innings, htbf, wp, lp, save; the others are
// left), start, sub, play, com, data,er, badj, padj, ladj (a batter out of
// turn that the file records), radj (a runner placed on base) and presadj
// (the pitcher charged with a runner). The records of a box score (stat,
// line, event) are refused: a game known only from its box score is read
// by readBoxScore (boxScoreFile.h).

#include <cstdint>
#include <span>
#include <string>

#include "scoring/eventRecord.h"
#include "scoring/gameState.h"

// What applying one record came to: nothing, or the sentence of refusal.
struct stepResult {
  std::string refusal;
  bool ok() const { return refusal.empty(); }
};

// Applies one record to `state` in place. When the record is refused,
// `state` is left exactly as it was. A record made in the program is held
// to the rules of its fields as a record read (recordFault).
[[nodiscard]] stepResult applyRecord(gameState& state, const eventRecord& record);

// The pure form: the state after the record, or, with the refusal, the
// state as it was.
struct applied {
  gameState state;
  stepResult result;
};
[[nodiscard]] applied apply(gameState state, const eventRecord& record);

// A whole game replayed from a fresh state: the state after its last
// record, or the state before the first record refused, that record's line
// and the sentence.
struct replayResult {
  gameState state;
  std::uint32_t line = 0;  // the refused record's line
  std::string refusal;
  bool ok() const { return refusal.empty(); }
};
[[nodiscard]] replayResult replayGame(std::span<const eventRecord> records);
