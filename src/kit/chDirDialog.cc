#include "kit/chDirDialog.h"

#include "kit/button.h"
#include "kit/dirListBox.h"
#include "kit/dirModel.h"
#include "kit/historyButton.h"
#include "kit/inputLine.h"
#include "kit/label.h"
#include "kit/messageBox.h"
#include "kit/scrollBar.h"

TChDirDialog::TChDirDialog(uint16_t aOptions, uint16_t historyId)
    : TDialog(TRect(0, 0, 48, 18), "Change Directory"), historyId_(historyId) {
  options |= ofCentered;
  input_ = new TInputLine(TRect(3, 3, 42, 4), 255);
  insert(input_);
  insert(new TLabel(TRect(2, 2, 17, 3), "Directory ~n~ame", input_));
  // Only directories changed to go on the history (absolute, once each,
  // newest first): never a name as typed, nor one that was refused.
  auto* history = new THistory(TRect(42, 3, 45, 4), input_, historyId);
  history->recordsTyped = false;
  insert(history);

  auto* bar = new TScrollBar(TRect(32, 6, 33, 16));
  insert(bar);
  list_ = new TDirListBox(TRect(3, 6, 32, 16), bar);
  insert(list_);
  insert(new TLabel(TRect(2, 5, 17, 6), "Directory ~t~ree", list_));

  insert(new TButton(TRect(35, 6, 45, 8), "O~K~", cmOK, bfDefault));
  insert(new TButton(TRect(35, 9, 45, 11), "~C~hdir", cmDirChange, bfNormal));
  insert(new TButton(TRect(35, 12, 45, 14), "~R~evert", cmRevert, bfNormal));
  if (aOptions & cdHelpButton) insert(new TButton(TRect(35, 15, 45, 17), "Help", cmHelp, bfNormal));

  original_ = currentDirectory();
  show(original_);
  list_->link = input_;
  input_->select();
}

void TChDirDialog::show(const std::string& dir) {
  shown_ = dir;
  input_->setText(dir);
  list_->newDirectory(dir);
  drawView();
}

void TChDirDialog::changeToTyped() {
  std::string target = resolveDirName(input_->text(), shown_);
  std::string problem = checkDirectory(target);
  if (!problem.empty()) {
    messageBox(problem, mfError | mfOKButton);
    input_->focus();
    input_->selectAll(true);
    return;
  }
  show(target);
}

void TChDirDialog::handleEvent(TEvent& event) {
  TDialog::handleEvent(event);
  if (event.what == evCommand) {
    switch (event.message.command) {
      case cmDirChange:
        clearEvent(event);
        changeToTyped();
        break;
      case cmRevert:
        clearEvent(event);
        show(original_);
        break;
      default:
        break;
    }
  } else if (event.what == evBroadcast && event.message.command == cmListItemSelected &&
             event.message.infoPtr == list_) {
    clearEvent(event);
    std::string path = list_->focusedPath();
    std::string problem = checkDirectory(path);
    if (problem.empty()) show(path);
    else messageBox(problem, mfError | mfOKButton);
  }
}

bool TChDirDialog::valid(uint16_t command) {
  if (command != cmOK || !TDialog::valid(command)) return TDialog::valid(command);
  std::string target = resolveDirName(input_->text(), shown_);
  std::string problem = changeDirectory(target);
  if (!problem.empty()) {
    messageBox(problem, mfError | mfOKButton);
    input_->focus();
    input_->selectAll(true);
    return false;
  }
  input_->setText(target);
  historyLists().add(historyId_, target);
  return true;
}
