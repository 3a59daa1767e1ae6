#pragma once
// TDeskTop: the area between the menu bar and the status line, holding the
// background and the windows and dialogs. TDeskBackground fills it with a
// shaded pattern; a program can put its own background (derived from it) in
// with setBackground.

#include "kit/group.h"

class TDeskBackground : public TView {
 public:
  static constexpr char32_t defaultPattern = U'\u2592';  // medium shade

  TDeskBackground(const TRect& bounds, char32_t aPattern);
  void draw() override;
  // One entry: colour 1 is the application's entry 1.
  TPalette getPalette() const override { return {1}; }

  char32_t pattern;
};

// Whether `p` is a window or a dialog: the views kept inside the desktop.
bool keptInsideDesktop(const TView* p);
// Where such a view goes inside `area` (its owner's coordinates) with its
// size: past the right or bottom edge it is moved back in; past the left or
// top edge (a view larger than the area) its top left corner shows, but for
// a window with wfOverhang wider than the area, which overhangs both sides
// by the same.
TPoint insideOrigin(const TView* p, const TRect& area);

class TDeskTop : public TGroup {
 public:
  explicit TDeskTop(const TRect& bounds);

  // Replaces the background (deleting the old one); the desktop owns `b`.
  void setBackground(TDeskBackground* b);
  void handleEvent(TEvent& event) override;
  // When the desktop shrinks (a smaller terminal) its windows and dialogs
  // are moved back inside it by the same rule as when they were inserted.
  void changeBounds(const TRect& bounds) override;

  TDeskBackground* background = nullptr;

 protected:
  // Windows and dialogs keep their sizes and are placed inside the desktop:
  // moved up or left where they would run past its bottom or right edge,
  // clipped only where the desktop is smaller than they are.
  void placeInserted(TView* p) override;
};
