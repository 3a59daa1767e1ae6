/*
 * Runs one editing session: the game's player records and pitch counts are gathered into a
 * boxScoreSheet, a dialog edits that sheet, and the typed figures go to storeBoxScore only after
 * they pass its checks. The grid calls back when a figure changes or a row is to be added or
 * removed, and the helpers here answer with the status line, the pick list and the question.
 * getBoxScore runs the same dialog again after a refusal or a withdrawn cancel, so no typing is
 * lost. The sheet is also what tells, after the store, which players and counts changed.
 */
#include "entry/boxScoreEntry.h"

#include <algorithm>
#include <string>
#include <vector>

#include "controls/helpContexts.h"
#include "controls/keptOnDesk.h"
#include "controls/pickers.h"
#include "entry/boxScorePitches.h"
#include "entry/boxScoreSheet.h"
#include "entry/boxScoreStore.h"
#include "entry/messagePlace.h"
#include "entry/missingRecord.h"
#include "entry/pitchRuleWarnings.h"
#include "entry/playerCommands.h"
#include "entry/rosterMark.h"
#include "entry/tBoxScoreDialog.h"
#include "entry/tBoxScoreGrid.h"
#include "kit/commands.h"
#include "kit/deskTop.h"
#include "kit/messageBox.h"
#include "kit/statusNote.h"
#include "pitching/seasonPitching.h"
#include "records/playerNmGr.h"
#include "records/playerRecordList.h"
#include "storage/gameFile.h"
#include "storage/messageSink.h"
#include "storage/pitchCountFile.h"
#include "storage/slTmFile.h"

namespace {

// The first item of the list Ins shows: a player not yet on the roster.
const char* const kNewPlayer = "<New player...>";
const char* const kLeaveUnstored = "The box score has changes that were not stored.  Leave it without storing them?";

// Takes the players in the order of the game's records and looks each up on the roster by display
// name. One without a roster entry keeps both flags false, so the sheet gives him a row only in a
// part where he has figures. The pitches stay empty here; pitchesForSheet fills them.
std::vector<sheetPlayer> playersOf(gameFile& game, const slTmFile& team) {
  std::vector<sheetPlayer> players;
  const playerRecordList* records = game.getPlayerRecList();
  if (!records) return players;
  for (std::size_t i = 0; i < records->size(); ++i) {
    const playerRecord& record = (*records)[i];
    const playerName& names = record.getName();
    sheetPlayer p{playerName(names.getLastName(), names.getFirstName()), record.getStats(), false, false, std::nullopt};
    if (const playerNmGr* entry = team.getPlayer(names.getDisplayName())) {
      // Both marks must be set: a player active on the roster but not in this game's record counts
      // as off the roster, so he gets no blank row and Ins does not offer him.
      p.onRoster = entry->active != 0 && names.active != 0;
      p.pitcher = (entry->positions & posPitcher) != 0;
    }
    players.push_back(p);
  }
  return players;
}

// Keeps the status line telling the newest disagreement, or the keys.
class findingsNote {
 public:
  // The findings the game opens with count as already told, so the first update shows the first of
  // them and not the last.
  explicit findingsNote(const boxScoreSheet& sheet) : sheet_(sheet), told_(sheet.findings()) { update(); }

  void update() {
    const std::vector<std::string>& now = sheet_.findings();
    // When several are new at once, the last in the list wins: with A told and the list now A, B,
    // C, C is shown.
    for (const std::string& f : now)
      if (std::find(told_.begin(), told_.end(), f) == told_.end()) shown_ = f;
    // A finding that has been settled gives way to the first one left, or to an empty text, which
    // brings the keys back.
    if (std::find(now.begin(), now.end(), shown_) == now.end()) shown_ = now.empty() ? std::string() : now.front();
    told_ = now;
    note_.show(shown_.empty() ? kBoxScoreKeys : shown_, !shown_.empty());
  }

 private:
  const boxScoreSheet& sheet_;
  std::vector<std::string> told_;
  std::string shown_;
  statusNoteScope note_;
};

// Ins: a roster player the part does not show yet, or a new one.
long insertPlayer(boxSection section, boxScoreSheet& sheet, TDeskTop& desktop, slTmFile& team, gameFileMgr& games,
                  MessageSink& messages) {
  std::vector<std::string> names{kNewPlayer};
  for (std::size_t i : sheet.notShown(section)) names.push_back(sheet.player(i).names.getDisplayName());
  // The sort starts at the second item so that the new-player item stays on top.
  std::sort(names.begin() + 1, names.end());
  std::string chosen;
  if (getPlayer(desktop, names, "Add Player to Box Score", hcBoxScore, chosen) != cmOK) return -1;
  if (chosen == kNewPlayer) {
    const std::optional<playerName> added = addOnePlayer(desktop, team, games, messages);
    return added ? static_cast<long>(sheet.addPlayer(section, *added)) : -1;
  }
  // Sorting the names cut their tie to the player indexes, so the chosen name is looked up again.
  // The answer is the row the player now has, or -1 when no row was added.
  for (std::size_t i : sheet.notShown(section))
    if (sheet.player(i).names.getDisplayName() == chosen) return static_cast<long>(sheet.show(section, i));
  return -1;
}

// Del: a row without figures goes at once; one with figures when the coach
// confirms, as Remove Player asks.
bool removeRow(boxSection section, std::size_t row, const boxScoreSheet& sheet, MessageSink& messages) {
  if (!sheet.rowHasFigures(section, row)) return true;
  const std::string question =
      "Confirm removal of \"" + sheet.rowPlayer(section, row).names.getDisplayName() + "\" from the box score.";
  return messages.show(question, MessageKind::warning, mbOKCancel) == answerOK;
}

// Shows a refusal beside the row it is about, the cursor on its figure.
void showRefusal(const boxRefusal& refusal, TBoxScoreDialog& dialog, TDeskTop& desktop) {
  TBoxScoreGrid& grid = dialog.grid();
  grid.moveTo(refusal.side, refusal.section, refusal.row, refusal.column);
  grid.drawView();
  // The cursor's place is carried from the grid to the desktop, and the row becomes a strip one
  // line high across the full width, which the message must keep clear of.
  const TPoint at = desktop.makeLocal(grid.makeGlobal(grid.cursor));
  const TRect row(0, at.y, desktop.size.x, at.y + 1);
  const TRect usual = messageBoxBounds(refusal.message);
  // The usual size of the message comes first; the 60 and 76 column shapes are further choices,
  // with the height worked out for each width.
  std::vector<TPoint> shapes{{usual.width(), usual.height()}};
  for (int width : {60, 76}) shapes.push_back({width, messageBoxHeight(refusal.message, width)});
  messageBoxRect(placeBesideFields(shapes, desktop.getExtent(), TRect(), {row}), refusal.message, mfError | mfOKButton);
}

// The rules' warnings for the outings of ours whose counts were just stored.
void warnOfStoredPitches(const std::vector<pitchChange>& stored, const slTmFile& team, gameFileMgr& games,
                         const gameFile& game, MessageSink& messages) {
  // A count taken away or one of the opponent's calls for no warning, so without a count of ours
  // the file is not read.
  if (std::none_of(stored.begin(), stored.end(), [](const pitchChange& c) { return c.ours && c.pitches; })) return;
  pitchCountFile counts(teamFilePath(team));
  if (counts.read() != StoreResult::ok) return;
  for (const pitchChange& c : stored)
    if (c.ours && c.pitches) warnOfPitchRules(team, games, counts, gameNumberOf(game.getPath()), c.pitcher, messages);
}

}  // namespace

std::uint16_t getBoxScore(TDeskTop& desktop, gameFile& game, slTmFile& team, gameFileMgr& games,
                          MessageSink& messages) {
  if (!game.getPlayerRecList()) return entryNotStored;
  // This must come before playersOf, so that any record added here is among the players read.
  offerMissingRecords(game, team, messages);
  gameScores scores;
  game.getScores(scores);
  // A pitch-count file that cannot be read has said so; the column then
  // only shows what the plays count, if anything.
  pitchCountFile counts(teamFilePath(team));
  const bool countsRead = counts.read() == StoreResult::ok;
  std::vector<sheetPlayer> players = playersOf(game, team);
  // The players get their pitches here, before they are moved into the sheet, because its
  // constructor copies them as the stored state that later changes are measured against.
  const sheetPitches pitches = pitchesForSheet(pitchingOfGame(team, game, counts), countsRead, players);
  boxScoreSheet sheet(game.getSchedItem(), scores, game.getOpntRec().getStats(), std::move(players), pitches);

  const scheduleItem& item = game.getSchedItem();
  TBoxScoreDialog dialog(desktop.getExtent(), "Box Score: " + item.getOpponent() + ", " + item.getSDateStr(), sheet,
                         team.getTeamName());
  dialog.helpCtx = hcBoxScore;
  findingsNote note(sheet);
  TBoxScoreGrid& grid = dialog.grid();
  grid.onChange = [&note] { note.update(); };
  grid.onInsert = [&](boxSection section) { return insertPlayer(section, sheet, desktop, team, games, messages); };
  grid.onRemove = [&](boxSection section, std::size_t row) { return removeRow(section, row, sheet, messages); };

  keptOnDesk onDesk{desktop, dialog};
  for (;;) {
    if (desktop.execView(&dialog) != cmOK) {
      // An unchanged sheet is left without a question; a changed one only when the coach answers
      // OK, otherwise the dialog runs again as it stood.
      if (!sheet.changed() || messages.show(kLeaveUnstored, MessageKind::warning, mbOKCancel) == answerOK)
        return cmCancel;
      continue;
    }
    // The checks come before the test for changes, so figures that fail them are refused even when
    // the coach typed nothing.
    if (const std::optional<boxRefusal> refusal = sheet.firstRefusal()) {
      showRefusal(*refusal, dialog, desktop);
      continue;
    }
    if (!sheet.changed()) return entryStored;
    const StoreResult result = storeBoxScore(game, team, counts, sheet);
    // The image is read again on its next use, so that it is what the disk holds.
    game.setNeedsRead();
    if (result != StoreResult::ok) return entryNotStored;
    // Storing does not touch the sheet's copy of the loaded figures, so changes() and
    // pitchChanges() still name what this store altered.
    for (const gameFile::playerFigureChange& c : sheet.changes())
      markFollowsFigures(team, games, c.names, anySlotSet(c.slots.data(), c.slots.size()));
    warnOfStoredPitches(sheet.pitchChanges(), team, games, game, messages);
    return entryStored;
  }
}
