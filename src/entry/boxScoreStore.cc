/*
 * Gathers what the sheet changed and writes it. Figures alone go straight to the game file; typed
 * pitches bring in a second file, so both writes go to one teamChange, committed last.
 */
#include "entry/boxScoreStore.h"

#include <string>
#include <vector>

#include "entry/boxScorePitches.h"
#include "entry/boxScoreSheet.h"
#include "storage/gameFile.h"
#include "storage/pitchCountFile.h"
#include "storage/slTmFile.h"
#include "storage/teamChange.h"

StoreResult storeBoxScore(gameFile& game, const slTmFile& team, pitchCountFile& counts, const boxScoreSheet& sheet) {
  const std::vector<gameFile::playerFigureChange> changes = sheet.changes();
  opntRecord opponent;
  opponent.setOpntRecord(sheet.opponent());
  const std::vector<pitchChange> pitches = sheet.pitchChanges();
  if (pitches.empty()) return game.setFigures(changes, opponent);

  const scheduleItem& item = game.getSchedItem();
  teamChange change(team.getDirectory(), team.getTeamFileName(),
                    "Box Score \"" + item.getDateOpntStr() + "\" of \"" + team.getTeamName() + "\"");
  const std::uint16_t number = gameNumberOf(game.getPath());
  std::vector<enteredPitches> figures = withPitchChanges(counts.figuresOfGame(number), pitches, item.getOpponent());
  StoreResult parts = game.setFigures(changes, opponent, &change);
  // The counts are handed over only once the game's part returned ok. If either part fails, commit
  // is skipped and that part's own result goes back to the caller.
  if (parts == StoreResult::ok) parts = counts.setGameFigures(number, std::move(figures), &change);
  return parts == StoreResult::ok ? change.commit() : parts;
}
