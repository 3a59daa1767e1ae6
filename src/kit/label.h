#pragma once
// TLabel: the caption of a control. Alt+its hot letter, or a click on it,
// focuses the linked control; it is drawn highlighted while that control
// has the focus. Colours 1 normal, 2 selected, 3 hot letter.

#include <string>

#include "kit/view.h"

class TLabel : public TView {
 public:
  TLabel(const TRect& bounds, std::string aText, TView* aLink);

  void draw() override;
  void handleEvent(TEvent& event) override;
  TView* hotLetterTarget(char c) override;
  TPalette getPalette() const override { return {7, 8, 9}; }

  std::string text;
  TView* link;  // not owned; a sibling in the same dialog

 private:
  void focusLink(TEvent& event);
};
