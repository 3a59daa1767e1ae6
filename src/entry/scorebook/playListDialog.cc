#include "entry/scorebook/playListDialog.h"

#include <string>
#include <vector>

#include "controls/helpContexts.h"
#include "kit/button.h"
#include "kit/commands.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/label.h"
#include "kit/listBox.h"
#include "kit/scrollBar.h"
#include "kit/stringCollection.h"
#include "storage/messageSink.h"

namespace {

constexpr std::uint16_t cmInsertPlay = 321, cmRemovePlay = 322;
constexpr std::size_t kHalfWidth = 13;

// Enter or a double click changes the play; Ins and Del ask to insert
// before it or to remove it.
class TPlayListDialog : public TDialog {
 public:
  TPlayListDialog() : TDialog(TRect(3, 1, 77, 21), "Plays of the Game") {
    helpCtx = hcPlayList;
    auto* bar = new TScrollBar(TRect(58, 3, 59, 17));
    insert(bar);
    list = new TListBox(TRect(3, 3, 58, 17), 1, bar);
    insert(list);
    insert(new TLabel(TRect(3, 2, 20, 3), "~P~lays:", list));
    insert(new TButton(TRect(61, 3, 72, 5), "~C~hange", cmOK, bfDefault));
    insert(new TButton(TRect(61, 6, 72, 8), "~I~nsert", cmInsertPlay, bfNormal));
    insert(new TButton(TRect(61, 9, 72, 11), "~R~emove", cmRemovePlay, bfNormal));
    insert(new TButton(TRect(61, 12, 72, 14), "Cancel", cmCancel, bfNormal));
    list->select();
  }

  void handleEvent(TEvent& event) override {
    if (event.what == evKeyDown && (event.keyDown.keyCode == kbIns || event.keyDown.keyCode == kbDel)) {
      endModal(event.keyDown.keyCode == kbIns ? cmInsertPlay : cmRemovePlay);
      clearEvent(event);
      return;
    }
    TDialog::handleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmListItemSelected && event.message.infoPtr == list) {
      clearEvent(event);
      endModal(cmOK);
    }
    if (event.what == evCommand && (event.message.command == cmInsertPlay || event.message.command == cmRemovePlay)) {
      endModal(event.message.command);
      clearEvent(event);
    }
  }

  TListBox* list = nullptr;
};

std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

bool getPlayChoice(TDeskTop& desktop, const scorebookGame& game, MessageSink& messages, std::size_t& record,
                   scorebookGame::edit& kind) {
  const std::vector<recordNote> notes = game.notes();
  TOrderedStringCollection lines;
  std::vector<std::size_t> indexes;
  for (std::size_t i = game.firstPlay(); i < notes.size(); ++i) {
    lines.insert(padded(halfInningName(notes[i].inning, notes[i].bottom), kHalfWidth) + notes[i].text);
    indexes.push_back(i);
  }
  if (indexes.empty()) {
    messages.show("No play has been recorded yet.", MessageKind::information, mbOK);
    return false;
  }
  TPlayListDialog dialog;
  dialog.list->newList(&lines);
  dialog.list->focusItemNum(static_cast<int>(indexes.size()) - 1);
  const std::uint16_t answer = desktop.execView(&dialog);
  const auto focused = static_cast<std::size_t>(dialog.list->focused);
  dialog.list->newList(nullptr);
  if (answer != cmOK && answer != cmInsertPlay && answer != cmRemovePlay) return false;
  if (focused >= indexes.size()) return false;
  record = indexes[focused];
  kind = answer == cmOK           ? scorebookGame::edit::replace
         : answer == cmInsertPlay ? scorebookGame::edit::insertBefore
                                  : scorebookGame::edit::remove;
  if (kind != scorebookGame::edit::remove) return true;
  const std::string question = "Take out this play (" + halfInningName(notes[record].inning, notes[record].bottom) +
                               ", " + notes[record].text + ")?  The plays after it are replayed.";
  return messages.show(question, MessageKind::confirmation, mbYes | mbNo) == answerYes;
}
