#pragma once
// THelpViewer: the scrolling interior of the help window. It shows one topic
// of a help file, line by line, with its cross references highlighted and
// one of them selected. Tab and Shift-Tab select the next and previous
// reference (wrapping, scrolling it into view); Enter, or a click on a
// reference, shows the topic it names. Alt-F1 and Backspace go back to the
// topic shown before (where it was scrolled to, its reference selected),
// as far back as the last kMaxHistory topics followed. Scrolling keys are
// the scroll bars'; the mouse wheel scrolls as in any scroller.
//
// Palette: 1 normal text, 2 cross reference, 3 selected cross reference
// (the help window's entries 6, 7 and 8).

#include <vector>

#include "kit/help/helpFile.h"
#include "kit/scroller.h"

class THelpViewer : public TScroller {
 public:
  // `file` must outlive the viewer (the help window owns both).
  THelpViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar, const THelpFile& file,
              uint16_t context);

  void draw() override;
  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override { return {6, 7, 8}; }

  static constexpr size_t kMaxHistory = 64;

  // Shows the topic of `context` from its top, its first reference selected.
  void switchToTopic(uint16_t context);
  // Follows a cross reference: the topic shown now goes on the history.
  void followTopic(uint16_t context);
  // Shows the topic before the last one followed; false when there is none.
  bool goBack();
  size_t historySize() const { return history_.size(); }
  const THelpTopic& topic() const { return topic_; }
  uint16_t context() const { return context_; }
  // The selected cross reference (index into topic().refs), -1 when none.
  int selected() const { return selected_; }

 private:
  void selectRef(int index);
  int refAt(TPoint areaPos) const;

  struct visit {
    uint16_t context;
    TPoint delta;
    int selected;
  };

  const THelpFile& file_;
  THelpTopic topic_;
  uint16_t context_ = 0;
  int selected_ = -1;
  std::vector<visit> history_;
};
