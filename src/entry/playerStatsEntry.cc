#include "entry/playerStatsEntry.h"

#include "controls/helpContexts.h"
#include "entry/checks/statChecks.h"
#include "entry/missingRecord.h"
#include "entry/pitchingRadios.h"
#include "entry/rosterMark.h"
#include "entry/statDialogLayout.h"
#include "entry/tStatDialog.h"
#include "kit/commands.h"
#include "kit/messageBox.h"
#include "records/playerRecord.h"
#include "records/playerRecordList.h"
#include "records/stringToName.h"
#include "storage/gameFile.h"
#include "storage/slTmFile.h"

namespace {

std::optional<checkFailure> checkOf(statGroup group, const statRecord& stats) {
  switch (group) {
    case statGroup::hitting: return checkHitting(stats);
    case statGroup::catching: return checkCatching(stats);
    case statGroup::pitching: return checkPitching(stats);
    case statGroup::fielding: break;
  }
  return std::nullopt;
}

// The dialog's words for the player's slots: one per field, then the
// pitching radio items.
std::vector<std::uint16_t> wordsOf(const statDialogLayout& layout, const statRecord& stats) {
  std::vector<std::uint16_t> words;
  for (const fieldLayout& f : layout.fields) words.push_back(stats[f.slot]);
  if (!layout.radios.empty()) {
    words.push_back(completeGameItemOf(stats));
    words.push_back(recordItemOf(stats));
  }
  return words;
}

void storeWords(const statDialogLayout& layout, const std::vector<std::uint16_t>& words, statRecord& stats) {
  std::size_t i = 0;
  for (const fieldLayout& f : layout.fields) stats[f.slot] = i < words.size() ? words[i++] : 0;
  if (!layout.radios.empty()) {
    storeCompleteGameItem(stats, i < words.size() ? words[i] : 1);
    storeRecordItem(stats, i + 1 < words.size() ? words[i + 1] : std::uint16_t{recordItem::none});
  }
}

}  // namespace

const statDialogLayout& layoutOf(statGroup group) {
  switch (group) {
    case statGroup::fielding: return fieldingLayout();
    case statGroup::catching: return catchingLayout();
    case statGroup::pitching: return pitchingLayout();
    case statGroup::hitting: break;
  }
  return hittingLayout();
}

statPickerFacts pickerFactsOf(statGroup group) {
  switch (group) {
    case statGroup::fielding: return {"Enter Fielding Stats", hcFieldingStats};
    case statGroup::catching: return {"Enter Catching Stats", hcCatchingStats};
    case statGroup::pitching: return {"Enter Pitching Stats", hcPitchingStats};
    case statGroup::hitting: break;
  }
  return {"Enter Hitting Stats", hcHittingStats};
}

std::uint16_t getPlayerStats(statGroup group, TDeskTop& desktop, gameFile& game, slTmFile& team, gameFileMgr& games,
                             const playerName& key) {
  playerRecord* record = recordToEnter(game, key);
  if (!record) return entryNotStored;
  statRecord stats;
  record->getStatRecord(stats);

  const statDialogLayout& layout = layoutOf(group);
  TStatDialog dialog(layout, key.getDisplayName());
  std::vector<std::uint16_t> words = wordsOf(layout, stats);
  auto check = [&](const std::vector<std::uint16_t>& typed) {
    statRecord tried = stats;
    storeWords(layout, typed, tried);
    return checkOf(group, tried);
  };
  if (runStatDialog(desktop, dialog, words, check) != cmOK) return cmCancel;
  storeWords(layout, words, stats);

  const StoreResult result = game.setPlayerRec(key, stats);
  // The image is read again on its next use, so that it is what the disk holds.
  game.setNeedsRead();
  if (result != StoreResult::ok) return entryNotStored;
  if (group == statGroup::hitting && game.getTeamScore() < game.getTotalRuns())
    messageBox("The number of runs entered for players exceeds the team runs.", mfWarning | mfOKButton);
  // Remove Player and the player's season report go by the roster's mark.
  markFollowsFigures(team, games, key, anySlotSet(stats.data(), stats.size()));
  return entryStored;
}

std::uint16_t getHittingStats(TDeskTop& d, gameFile& g, slTmFile& t, gameFileMgr& m, const playerName& key) {
  return getPlayerStats(statGroup::hitting, d, g, t, m, key);
}
std::uint16_t getFieldingStats(TDeskTop& d, gameFile& g, slTmFile& t, gameFileMgr& m, const playerName& key) {
  return getPlayerStats(statGroup::fielding, d, g, t, m, key);
}
std::uint16_t getCatchingStats(TDeskTop& d, gameFile& g, slTmFile& t, gameFileMgr& m, const playerName& key) {
  return getPlayerStats(statGroup::catching, d, g, t, m, key);
}
std::uint16_t getPitchingStats(TDeskTop& d, gameFile& g, slTmFile& t, gameFileMgr& m, const playerName& key) {
  return getPlayerStats(statGroup::pitching, d, g, t, m, key);
}

std::set<std::string> enteredFor(statGroup group, gameFile& game) {
  std::size_t from = statSlot::firstHitting, to = statSlot::firstFielding;
  switch (group) {
    case statGroup::fielding: from = statSlot::firstFielding, to = statSlot::firstCatching; break;
    case statGroup::catching: from = statSlot::firstCatching, to = statSlot::firstPitching; break;
    case statGroup::pitching: from = statSlot::firstPitching, to = statSlot::count; break;
    case statGroup::hitting: break;
  }
  std::set<std::string> entered;
  if (const playerRecordList* records = game.getPlayerRecList())
    for (std::size_t i = 0; i < records->size(); ++i)
      if (anySlotSet((*records)[i].getStats().data() + from, to - from))
        entered.insert((*records)[i].getName().getDisplayName());
  return entered;
}

void enterPlayerStats(statGroup group, TDeskTop& desktop, gameFile& game, slTmFile& team, gameFileMgr& games,
                      const playerChooser& choose) {
  std::vector<std::string> names;
  team.getPlayerNames(names);
  if (names.empty()) {
    messageBox("There are no players entered for this team.", mfInformation | mfOKButton);
    return;
  }
  statPickerFacts facts = pickerFactsOf(group);
  for (;;) {
    std::string chosen;
    if (choose(names, enteredFor(group, game), facts.title, facts.helpCtx, chosen) != cmOK) return;
    std::string last, first;
    stringToName(chosen, last, first);
    std::uint16_t result = getPlayerStats(group, desktop, game, team, games, playerName(last, first));
    if (result == cmCancel || result == entryNotStored) return;
  }
}
