#include "entry/gameScoreEntry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/helpContexts.h"
#include "controls/tNumInputLine.h"
#include "entry/checks/scoreChecks.h"
#include "entry/inningScoresLayout.h"
#include "kit/button.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/label.h"
#include "kit/messageBox.h"
#include "kit/staticText.h"
#include "records/scheduleItem.h"
#include "storage/gameFile.h"
#include "storage/slTmFile.h"

namespace {

bool askBattedFirst(const gameFile& game, const slTmFile& team) {
  switch (game.getSchedItem().getLocation()) {
    case locHome: return false;
    case locAway: return true;
    default: break;
  }
  std::string question = "Did " + team.getTeamName() + " bat first?  ";
  return messageBox(question, mfInformation | mfYesButton | mfNoButton) == cmYes;
}

// The innings dialog; cmOK with `innings` set, or cmCancel.
std::uint16_t getInnings(TDeskTop& desktop, std::uint16_t& innings) {
  TDialog dialog(TRect(16, 6, 65, 13), "Enter Innings");
  dialog.helpCtx = hcEnterInnings;
  dialog.insert(new TButton(TRect(12, 4, 22, 6), "~O~K", cmOK, bfDefault));
  dialog.insert(new TButton(TRect(27, 4, 37, 6), "~C~ancel", cmCancel, bfNormal));
  auto* field = new TNumInputLine(TRect(38, 2, 43, 3), 3, 1, 18);
  dialog.insert(field);
  dialog.insert(new TLabel(TRect(4, 2, 36, 3), "Enter Number of Innings Played:", field));
  TDataRecord record;
  record.addWord(innings);
  dialog.setRecord(record);
  field->select();
  if (desktop.execView(&dialog) != cmOK) return cmCancel;
  innings = dialog.record().word(0);
  return cmOK;
}

void insertName(TDialog& dialog, const std::string& name, int y) {
  int len = static_cast<int>(name.size());
  dialog.insert(new TStaticText(TRect(27 - len, y, 28, y + 1), name));
}

TNumInputLine* insertRuns(TDialog& dialog, TPoint at) {
  auto* field = new TNumInputLine(TRect(at.x, at.y, at.x + 5, at.y + 1), 3, 0, 99);
  dialog.insert(field);
  return field;
}

// The inning-scores dialog for `layout`, the upper line's name first. Its
// first field is returned through `first`.
TDialog* makeInningScores(const inningScoresLayout& layout, const std::string& upperName,
                          const std::string& lowerName, TNumInputLine*& first) {
  auto* dialog = new TDialog(layout.bounds, "Enter Inning Scores");
  dialog->helpCtx = hcInningScores;
  dialog->insert(new TStaticText(TRect(40, 2, 55, 3), "Inning Scores"));
  std::size_t row = 0;
  first = nullptr;
  for (int i = 0; i < layout.innings; ++i) {
    TPoint at = layout.inningAt[i];
    for (; row < layout.nameLines.size() && layout.nameLines[row] <= at.y; ++row) {
      insertName(*dialog, upperName, layout.nameLines[row]);
      insertName(*dialog, lowerName, layout.nameLines[row] + 1);
    }
    TNumInputLine* upper = insertRuns(*dialog, at);
    if (!first) first = upper;
    insertRuns(*dialog, {at.x, at.y + 1});
    std::string number = std::to_string(i + 1);
    TPoint n = layout.numberAt[i];
    dialog->insert(new TStaticText(TRect(n.x, n.y, n.x + 3, n.y + 1), number));
  }
  TPoint f = layout.finalAt;
  insertRuns(*dialog, f);
  insertRuns(*dialog, {f.x, f.y + 1});
  dialog->insert(new TStaticText(TRect(f.x, f.y - 1, f.x + 7, f.y), "Final"));
  int b = layout.buttonsY;
  dialog->insert(new TButton(TRect(27, b, 37, b + 2), "~O~K", cmOK, bfDefault));
  dialog->insert(new TButton(TRect(43, b, 53, b + 2), "~C~ancel", cmCancel, bfNormal));
  return dialog;
}

}  // namespace

std::uint16_t getGameScore(TDeskTop& desktop, gameFile& game, const slTmFile& team) {
  gameScores stored;
  game.getScores(stored);
  const bool battedFirst = askBattedFirst(game, team);

  std::uint16_t innings = stored[scoreIndex::innings] ? stored[scoreIndex::innings] : team.getInnings();
  if (getInnings(desktop, innings) != cmOK) return cmCancel;

  const inningScoresLayout layout = layoutForInnings(innings);
  const std::string& teamName = team.getTeamName();
  const std::string& opntName = game.getSchedItem().getOpponent();
  TNumInputLine* first = nullptr;
  std::unique_ptr<TDialog> dialog(makeInningScores(layout, battedFirst ? teamName : opntName,
                                                   battedFirst ? opntName : teamName, first));
  TDataRecord preset;
  for (std::uint16_t w : scoreWords(scoresForDialog(stored, layout.innings, battedFirst))) preset.addWord(w);
  dialog->setRecord(preset);

  inningScores typed;
  for (;;) {
    first->select();
    if (desktop.execView(dialog.get()) != cmOK) return cmCancel;
    TDataRecord back = dialog->record();
    std::vector<std::uint16_t> words;
    for (std::size_t i = 0; i < back.size(); ++i) words.push_back(back.word(i));
    typed = scoresFromWords(words, layout.innings);
    std::optional<std::string_view> refused = checkFinals(typed);
    if (!refused) break;
    messageBox(*refused, mfError | mfOKButton);
  }

  gameScores numbers = scoresToStore(typed, layout.innings, battedFirst);
  if (std::optional<std::string_view> warning = inningSumWarning(numbers))
    messageBox(*warning, mfWarning | mfOKButton);
  return entryAnswerOf(game.setScores(numbers));
}
