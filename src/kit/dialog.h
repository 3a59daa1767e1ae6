#pragma once
// TDialog: a modal box with a double frame, a centred title, a close icon
// and a shadow. It is moved by dragging its top row, or from the keyboard
// after the resize command (arrows, Enter keeps, Esc restores). Esc and the
// close icon send Cancel; Enter presses the default button; cmPressOK
// presses the OK button (see pressesOK); Tab and
// Shift-Tab move the focus in insertion order; OK, Cancel, Yes and No end it
// (OK only when every control is valid). Cancel is always accepted.
//
// Palette (entries of the application's 32..63):
//   1 frame passive  2 frame active  3 frame icon  4 scroll bar page
//   5 scroll bar icons  6 static text  7 label normal  8 label selected
//   9 label hot  10 button normal  11 button default  12 button selected
//   13 button disabled  14 button hot  15 button shadow  16 cluster normal
//   17 cluster selected  18 cluster hot  19 input normal  20 input selected
//   21 input arrows  22 history button  23 history sides  24 history bar
//   page  25 history bar icons  26 list normal  27 list focused
//   28 list selected  29 list divider  30 info pane  31 cluster disabled
//   32 reserved

#include <string>

#include "kit/group.h"

class TDialog : public TGroup {
 public:
  TDialog(const TRect& bounds, std::string aTitle);

  void draw() override;
  void handleEvent(TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  bool valid(uint16_t command) override;
  TPalette getPalette() const override;

  // Whether cmPressOK (F2 on the program's status line) presses an OK
  // button of this dialog: one it has, not greyed, and acceptsPressOK.
  virtual bool pressesOK() const;
  // What cmPressOK does when pressesOK: presses the OK button.
  virtual void pressOK();

  std::string title;
  // False for a dialog whose OK only answers (a message box).
  bool acceptsPressOK = true;

 private:
  // The first button of the dialog that sends OK, or null.
  TView* okButton() const;
  // A press on the top row: the close icon, or a drag of the dialog.
  void framePressed(TEvent& event);
  // The commands a dialog answers: OK, Cancel, Yes, No, Close, cmPressOK,
  // and Resize (moved from the keyboard).
  void commandReceived(TEvent& event);
};
