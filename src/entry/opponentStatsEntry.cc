#include "entry/opponentStatsEntry.h"

#include "entry/checks/statChecks.h"
#include "entry/statDialogLayout.h"
#include "entry/tStatDialog.h"
#include "kit/commands.h"
#include "kit/messageBox.h"
#include "storage/gameFile.h"

namespace {

opntStatRecord recordOf(const std::vector<std::uint16_t>& words) {
  opntStatRecord stats{};
  const statDialogLayout& layout = opponentLayout();
  for (std::size_t i = 0; i < layout.fields.size() && i < words.size(); ++i) stats[layout.fields[i].slot] = words[i];
  return stats;
}

}  // namespace

std::uint16_t getOpntStats(TDeskTop& desktop, gameFile& game) {
  opntStatRecord stats;
  game.getOpntRec().getOpntRecord(stats);
  const statDialogLayout& layout = opponentLayout();
  std::vector<std::uint16_t> words;
  for (const fieldLayout& f : layout.fields) words.push_back(stats[f.slot]);

  TStatDialog dialog(layout, game.getSchedItem().getOpponent());
  auto check = [](const std::vector<std::uint16_t>& typed) { return checkOpponent(recordOf(typed)); };
  if (runStatDialog(desktop, dialog, words, check) != cmOK) return cmCancel;

  stats = recordOf(words);
  opntRecord record;
  record.setOpntRecord(stats);
  const StoreResult result = game.setOpntRec(record);
  if (game.getOpntScore() != stats[opntSlot::opRuns])
    messageBox("The number of runs entered is not the same as the opponent score.", mfWarning | mfOKButton);
  if (game.getTeamScore() != stats[opntSlot::opRunsAllowed])
    messageBox("The number of runs given up is not the same as the team score.", mfWarning | mfOKButton);
  return entryAnswerOf(result);
}
