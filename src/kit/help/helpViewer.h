#pragma once
// THelpViewer: the scrolling interior of the help window. It shows one topic
// of a help file, line by line, with its cross references highlighted and
// one of them selected. Tab and Shift-Tab select the next and previous
// reference (wrapping, scrolling it into view); Enter, or a click on a
// reference, shows the topic it names. Scrolling keys are the scroll bars'.
//
// Palette: 1 normal text, 2 cross reference, 3 selected cross reference
// (the help window's entries 6, 7 and 8).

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

  // Shows the topic of `context` from its top, its first reference selected.
  void switchToTopic(uint16_t context);
  const THelpTopic& topic() const { return topic_; }
  uint16_t context() const { return context_; }
  // The selected cross reference (index into topic().refs), -1 when none.
  int selected() const { return selected_; }

 private:
  void selectRef(int index);
  int refAt(TPoint areaPos) const;

  const THelpFile& file_;
  THelpTopic topic_;
  uint16_t context_ = 0;
  int selected_ = -1;
};
