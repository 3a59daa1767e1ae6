#pragma once
// THistoryWindow: the pop-up list of a THistory button, run modally inside
// the dialog below its input line. It ends with cmOK when an entry was
// chosen (chosen() says which) and with cmCancel on Esc or a click outside.
//
// Palette (within a dialog): the input line's colours for the frame and the
// text, its selected colour for the focused entry, the history bar colours
// for the scroll bar.

#include <string>
#include <vector>

#include "kit/listBox.h"
#include "kit/window.h"

class THistoryWindow : public TWindow {
 public:
  THistoryWindow(const TRect& bounds, const std::vector<std::string>& entries);

  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override { return {19, 19, 21, 24, 25, 19, 20, 19}; }
  // The entry focused when the window closed with cmOK.
  std::string chosen() const;

 private:
  TOrderedStringCollection entries_;
  TListBox* list_;
};
