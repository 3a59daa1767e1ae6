#pragma once
// THelpWindow: a window holding a help file and a THelpViewer on one of its
// topics, with a vertical and a horizontal scroll bar that take the
// scrolling keys; Esc closes it. The frame shows the topic's title. It owns
// the help file: destroying the window lets go of it. Run it modally
// (execView); keeping a second one from opening is the caller's part.
//
// Palette: the eight help entries that follow the application's standard
// ones (frame passive, frame active, frame icons, scroll bar page, scroll
// bar icons, text, cross reference, selected cross reference).

#include "kit/help/helpViewer.h"
#include "kit/window.h"

class THelpWindow : public TWindow {
 public:
  // A 78 x 20 window (room for the widest help line), centred in its owner,
  // on `context` of `file`.
  THelpWindow(THelpFile file, uint16_t context);

  // Where the window goes in `area`, the desktop's part of the screen: as
  // wide as the widest help line inside the frame and 20 rows high, or the
  // whole area where that is smaller, centred.
  static TRect placement(TRect area);

  // When its owner changes size the window is placed again by that rule:
  // in the desktop's area when the application itself holds it (so that it
  // never covers the menu bar or the status line), else in the owner.
  void calcBounds(TRect& bounds, TPoint delta) override;
  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override;
  std::string getTitle(int maxSize) const override;

  THelpViewer* viewer() const { return viewer_; }

 private:
  THelpFile file_;
  THelpViewer* viewer_ = nullptr;
};
