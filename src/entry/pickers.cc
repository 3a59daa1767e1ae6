#include "entry/pickers.h"

#include <memory>

#include "kit/button.h"
#include "kit/commands.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/label.h"
#include "kit/listBox.h"
#include "kit/scrollBar.h"
#include "kit/sortedListBox.h"
#include "kit/stringCollection.h"
#include "storage/gameFileMgr.h"
#include "storage/schedList.h"

namespace {

// Where the parts of a picker go, in dialog coordinates.
struct pickerLayout {
  TRect dialog, list, bar, label, ok, cancel;
  const char* labelText;
};

// Runs a picker over `list` (which must outlive the call) and copies the
// focused item, cut to `maxLen`, on OK.
template <class ListBox>
uint16_t runPicker(TDeskTop& desktop, const pickerLayout& at, const std::string& title, uint16_t helpCtx,
                   TStringList& list, std::size_t maxLen, std::string& out) {
  auto dialog = std::make_unique<TDialog>(at.dialog, title);
  dialog->helpCtx = helpCtx;
  dialog->insert(new TButton(at.ok, "~O~K", cmOK, bfDefault));
  dialog->insert(new TButton(at.cancel, "~C~ancel", cmCancel, bfNormal));
  auto* bar = new TScrollBar(at.bar);
  dialog->insert(bar);
  auto* box = new ListBox(at.list, 1, bar);
  box->newList(&list);
  dialog->insert(box);
  dialog->insert(new TLabel(at.label, at.labelText, box));
  const uint16_t command = desktop.execView(dialog.get());
  if (command == cmOK && box->focused >= 0 && static_cast<std::size_t>(box->focused) < list.count())
    out = list.at(static_cast<std::size_t>(box->focused)).substr(0, maxLen);
  box->newList(nullptr);
  return command;
}

}  // namespace

uint16_t getGame(TDeskTop& desktop, gameFileMgr& games, const std::string& title, uint16_t helpCtx,
                 std::string& line) {
  schedList lines;
  games.getDateOpntStrings(lines);
  TOrderedStringCollection items;
  for (const std::string& text : lines) items.insert(text);
  const pickerLayout at{TRect(4, 4, 74, 16), TRect(4, 3, 54, 10), TRect(54, 3, 55, 10),
                        TRect(4, 2, 24, 3),  TRect(56, 4, 66, 6), TRect(56, 7, 66, 9), "Select game:"};
  return runPicker<TListBox>(desktop, at, title, helpCtx, items, 44, line);
}

uint16_t getPlayer(TDeskTop& desktop, const TStringCollection& names, const std::string& title, uint16_t helpCtx,
                   std::string& name) {
  TStringCollection items = names;
  const pickerLayout at{TRect(15, 3, 65, 18), TRect(4, 3, 32, 13), TRect(32, 3, 33, 13),
                        TRect(4, 2, 30, 3),   TRect(36, 5, 46, 7), TRect(36, 8, 46, 10), "Select player:"};
  return runPicker<TSortedListBox>(desktop, at, title, helpCtx, items, 32, name);
}
