#pragma once
// TChDirDialog: changes the working directory. It shows a "Directory name"
// input line (with its history list), the directory tree of the shown
// directory (see TDirListBox) and the buttons OK, Chdir and Revert (and
// Help with cdHelpButton).
//   - Moving in the tree puts the focused directory into the input line.
//   - Chdir, or choosing an entry of the tree (Enter, Space, double click),
//     shows the directory typed or chosen; Revert shows the one the dialog
//     started in. Nothing changes on disk until OK.
//   - OK makes the typed directory (read against the shown one) the working
//     directory and records it in the history, as an absolute path; if that
//     fails the dialog says why in an error box and stays open. Cancel
//     changes nothing. Nothing else reaches the history: not what was typed
//     and refused, nor a relative name.
// The caller gives the help context (helpCtx) and the history number.

#include <cstdint>
#include <string>

#include "kit/dialog.h"

class TInputLine;
class TDirListBox;

enum : uint16_t { cmDirChange = 30, cmRevert = 31 };
enum : uint16_t { cdNormal = 0x0000, cdHelpButton = 0x0004 };

class TChDirDialog : public TDialog {
 public:
  TChDirDialog(uint16_t aOptions, uint16_t historyId);

  void handleEvent(TEvent& event) override;
  bool valid(uint16_t command) override;
  // Data: none (the dialog acts itself).
  size_t dataSize() override { return 0; }
  void getData(TDataRecord&) override {}
  void setData(TDataReader&) override {}

  const std::string& shownDirectory() const { return shown_; }
  TInputLine* dirInput() const { return input_; }
  TDirListBox* dirList() const { return list_; }

 private:
  void show(const std::string& dir);
  // Shows the directory typed in the input line, or reports why not.
  void changeToTyped();

  std::string original_;
  std::string shown_;
  TInputLine* input_;
  TDirListBox* list_;
  uint16_t historyId_;
};
