#include "controls/pickers.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "controls/helpContexts.h"
#include "controls/keptOnDesk.h"
#include "controls/selListBox.h"
#include "kit/button.h"
#include "kit/commands.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/label.h"
#include "kit/scrollBar.h"
#include "kit/sortedListBox.h"
#include "kit/staticText.h"
#include "kit/stringCollection.h"
#include "records/playerName.h"
#include "records/playerRecordList.h"
#include "records/scheduleItem.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/schedList.h"
#include "storage/teamEntry.h"
#include "storage/teamFile.h"
#include "storage/teamFileMgr.h"

namespace {

// A season report of no games or no players would be all zeros: it is
// refused as the user marks. The box score of a game keeps its line score
// and the opponent's figures with no player of ours, so there an empty
// choice stands.
struct markedItems {
  const char* what;        // "game", "player"
  const char* noneMarked;  // what OK with nothing marked says; null: OK takes an empty choice
};
const markedItems kGames = {"game", "No games were selected.  Select games or cancel."};
const markedItems kPlayersOfTheSeason = {"player", "No players were selected.  Select players or cancel."};
const markedItems kPlayersOfTheGame = {"player", nullptr};

// Where a picker's parts go (dialog coordinates; the dialog in desktop ones).
struct pickerLayout {
  TRect dialog;
  TRect list;
  TRect scrollBar;
  TRect label;
  TRect ok;
  TRect cancel;
  TRect hint = {};  // the multiple-choice pickers' line on how to mark
};

const pickerLayout teamLayout{{13, 4, 67, 16}, {4, 3, 36, 10}, {36, 3, 37, 10},
                              {4, 2, 24, 3},   {40, 4, 50, 6}, {40, 7, 50, 9}};
const pickerLayout gameLayout{{4, 4, 74, 16}, {4, 3, 54, 10}, {54, 3, 55, 10},
                              {4, 2, 24, 3},  {56, 4, 66, 6}, {56, 7, 66, 9}};
const pickerLayout playerLayout{{15, 3, 65, 18}, {4, 3, 32, 13}, {32, 3, 33, 13},
                                {4, 2, 30, 3},   {36, 5, 46, 7}, {36, 8, 46, 10}};
const pickerLayout playersLayout{{15, 2, 65, 18}, {4, 3, 32, 14},  {32, 3, 33, 14}, {4, 2, 30, 3},
                                 {36, 6, 46, 8},  {36, 9, 46, 11}, {4, 14, 46, 15}};
// The list is one column wider than a game line (44 characters) and the
// marker column before it, so that "NEUTRAL" shows whole.
const pickerLayout gamesLayout{{9, 2, 71, 18}, {3, 3, 48, 14},  {48, 3, 49, 14}, {3, 2, 20, 3},
                               {50, 6, 60, 8}, {50, 9, 60, 11}, {3, 14, 49, 15}};

// A picker's dialog. In a single-choice picker choosing an item of the list
// (a double click, or Space) is the same as OK.
class TPickerDialog : public TDialog {
 public:
  TPickerDialog(const TRect& bounds, std::string aTitle, bool choiceIsOK)
      : TDialog(bounds, std::move(aTitle)), choiceIsOK_(choiceIsOK) {}

  void handleEvent(TEvent& event) override {
    TDialog::handleEvent(event);
    if (choiceIsOK_ && event.what == evBroadcast && event.message.command == cmListItemSelected &&
        event.message.infoPtr == list) {
      clearEvent(event);
      endModal(cmOK);
    }
  }

  TListViewer* list = nullptr;

 private:
  bool choiceIsOK_;
};

// Builds the dialog around `list` (made by `makeList` with the scroll bar),
// in the pickers' insertion order: OK, Cancel, scroll bar, list, label.
template <class List, class MakeList>
std::unique_ptr<TPickerDialog> makePicker(const pickerLayout& at, const std::string& title, std::uint16_t helpCtx,
                                          const char* labelText, bool choiceIsOK, MakeList makeList, List*& list) {
  auto dialog = std::make_unique<TPickerDialog>(at.dialog, title, choiceIsOK);
  dialog->helpCtx = helpCtx;
  dialog->insert(new TButton(at.ok, "~O~K", cmOK, bfDefault));
  dialog->insert(new TButton(at.cancel, "~C~ancel", cmCancel, bfNormal));
  auto* bar = new TScrollBar(at.scrollBar);
  dialog->insert(bar);
  list = makeList(at.list, bar);
  dialog->insert(list);
  dialog->insert(new TLabel(at.label, labelText, list));
  dialog->list = list;
  list->select();
  return dialog;
}

// Runs a single-choice picker over `items` and copies the focused item (cut
// to `maxLen`) on OK.
template <class List>
std::uint16_t runSingle(TDeskTop& deskTop, const pickerLayout& at, const std::string& title, std::uint16_t helpCtx,
                        const char* labelText, TStringList& items, std::size_t maxLen, std::string& out,
                        const std::function<void(List&)>& prepare = {}) {
  List* list = nullptr;
  auto dialog = makePicker<List>(
      at, title, helpCtx, labelText, true, [](const TRect& r, TScrollBar* bar) { return new List(r, 1, bar); }, list);
  list->newList(&items);
  if (prepare) prepare(*list);
  std::uint16_t result = deskTop.execView(dialog.get());
  if (result == cmOK) {
    if (list->focused >= 0 && static_cast<std::size_t>(list->focused) < items.count())
      out = items.at(static_cast<std::size_t>(list->focused)).substr(0, maxLen);
    else result = cmCancel;  // an empty list: nothing was chosen
  }
  return result;
}

// A sorted list of player names in which those of `marked` are marked
// (drawn in the list's selected colour).
class TMarkedNamesBox : public TSortedListBox {
 public:
  using TSortedListBox::TSortedListBox;
  bool isSelected(int item) const override {
    return TSortedListBox::isSelected(item) ||
           (marked && item >= 0 && item < range && marked->count(list()->at(static_cast<std::size_t>(item))) > 0);
  }
  const std::set<std::string>* marked = nullptr;
};

// Runs a multiple-choice picker over `items`; on OK fills `marks` (one flag
// per item). With nothing marked, OK says so through `messages` and the
// dialog runs again with its marks, when `kind` has a noneMarked text.
std::uint16_t runMarks(TDeskTop& deskTop, const pickerLayout& at, const std::string& title, std::uint16_t helpCtx,
                       const char* labelText, TStringList& items, std::vector<std::uint16_t>& marks,
                       const markedItems& kind, MessageSink* messages) {
  SelListBox* list = nullptr;
  const auto n = static_cast<std::uint16_t>(std::min<std::size_t>(items.count(), SelListBox::kMaxItems));
  auto dialog = makePicker<SelListBox>(
      at, title, helpCtx, labelText, false,
      [n](const TRect& r, TScrollBar* bar) { return new SelListBox(r, 1, bar, n); }, list);
  dialog->insert(new TStaticText(at.hint, std::string("Ins or Space marks a ") + kind.what + "; Del unmarks."));
  list->newList(&items);
  marks.assign(items.count(), 0);
  // The dialog stays on the desktop, behind the message, between its runs.
  keptOnDesk guard{deskTop, *dialog};
  for (;;) {
    std::uint16_t result = deskTop.execView(dialog.get());
    if (result != cmOK) return result;
    list->getSelData(marks.data());
    if (!kind.noneMarked || !messages || std::find(marks.begin(), marks.end(), 1) != marks.end()) return result;
    messages->show(kind.noneMarked, MessageKind::information, mbOK);
    list->select();
  }
}

}  // namespace

std::uint16_t getTeam(TDeskTop& deskTop, teamFileMgr& teams, const std::string& title, std::uint16_t helpCtx,
                      std::string& name) {
  TStringCollection items;
  for (const auto& n : teams.nameList()) items.insert(n);
  return runSingle<TSortedListBox>(deskTop, teamLayout, title, helpCtx, "Select team:", items, teamEntry::nameMax,
                                   name);
}

std::uint16_t getGame(TDeskTop& deskTop, gameFileMgr& games, const std::string& title, std::uint16_t helpCtx,
                      std::string& line) {
  schedList lines;
  games.getDateOpntStrings(lines);
  TOrderedStringCollection items;
  for (const auto& l : lines) items.insert(l);
  return runSingle<TListBox>(deskTop, gameLayout, title, helpCtx, "Select game:", items, scheduleItem::descriptionMax,
                             line);
}

std::uint16_t getPlayer(TDeskTop& deskTop, const std::vector<std::string>& names, const std::string& title,
                        std::uint16_t helpCtx, std::string& name, const std::set<std::string>& marked,
                        pickerOpensOn opensOn) {
  TStringCollection items;
  for (const auto& n : names) items.insert(n);
  const bool openOnMarked = opensOn == pickerOpensOn::firstMarked;
  auto markAndFocus = [&](TMarkedNamesBox& list) {
    list.marked = &marked;
    for (std::size_t i = 0; i < items.count(); ++i)
      if ((marked.count(items.at(i)) > 0) == openOnMarked) {
        list.focusItem(static_cast<int>(i));
        break;
      }
  };
  return runSingle<TMarkedNamesBox>(deskTop, playerLayout, title, helpCtx, "Select player:", items,
                                    playerName::displayNameMax, name, markAndFocus);
}

std::uint16_t getPlNames(TDeskTop& deskTop, const teamFile& team, std::vector<std::string>& names,
                         MessageSink& messages) {
  names.clear();
  team.getPlayerNames(names);
  if (names.empty()) {
    messages.show("There are no players entered for this team.", MessageKind::information, mbOK);
    return pickerNotShown;
  }
  TStringCollection items;
  for (const auto& n : names) items.insert(n);
  std::vector<std::uint16_t> marks;
  std::uint16_t result = runMarks(deskTop, playersLayout, "Select Players for Report", hcPlayerSeason,
                                  "Select players:", items, marks, kPlayersOfTheSeason, &messages);
  if (result == cmOK) {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < items.count(); ++i)
      if (marks[i] == 1) kept.push_back(items.at(i));
    names = std::move(kept);
  }
  return result;
}

std::uint16_t getPlayers(TDeskTop& deskTop, const teamFile& team, gameFile& game, playerRecordList& players) {
  std::vector<std::string> names;
  team.getPlayerNames(names);
  TStringCollection items;
  for (const auto& n : names) items.insert(n);
  std::vector<std::uint16_t> marks;
  std::uint16_t result = runMarks(deskTop, playersLayout, "Select Players for Report", hcSelectGamePlayers,
                                  "Select players:", items, marks, kPlayersOfTheGame, nullptr);
  if (result != cmOK) return result;
  playerRecordList* records = game.getPlayerRecList();
  if (!records) return result;
  for (std::size_t i = 0; i < items.count(); ++i)
    if (marks[i] == 1)
      if (const playerRecord* record = records->findPlayerRec(items.at(i))) players.insert(*record);
  return result;
}

std::uint16_t getGames(TDeskTop& deskTop, schedList& games, MessageSink& messages) {
  TOrderedStringCollection items;
  for (const auto& l : games) items.insert(l);
  std::vector<std::uint16_t> marks;
  std::uint16_t result = runMarks(deskTop, gamesLayout, "Select Games for Report", hcSelectGames,
                                  "Select games:", items, marks, kGames, &messages);
  if (result == cmOK)
    for (std::size_t i = games.size(); i-- > 0;)
      if (marks[i] != 1) games.erase(i);
  return result;
}
