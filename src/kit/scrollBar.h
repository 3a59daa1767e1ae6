#pragma once
// TScrollBar: a vertical (one column wide) or horizontal (one row high) bar
// with two arrows, a page area and a thumb showing `value` between `minVal`
// and `maxVal`. A click on an arrow moves by arStep, on the page area by
// pgStep; the thumb can be dragged; a notch of the mouse wheel over it moves
// by kWheelLines arrow steps. With ofPostProcess set (standard scroll
// bars of a window) it also takes the keys its owner's views leave:
//   vertical:   Up, Down, PgUp, PgDn, Ctrl-PgUp (first), Ctrl-PgDn (last),
//               Home (first), End (last)
//   horizontal: Left, Right, Ctrl-Left, Ctrl-Right (a page), Ctrl-Home
//               (first), Ctrl-End (last)
// Every change of value broadcasts cmScrollBarChanged to the owner (infoPtr:
// this bar); a click broadcasts cmScrollBarClicked first.
//
// Palette: 1 page area, 2 arrows, 3 thumb.

#include "kit/view.h"

class TScrollBar : public TView {
 public:
  explicit TScrollBar(const TRect& bounds);

  void draw() override;
  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override { return {4, 5, 5}; }

  // Sets all five; value is kept within [min, max], max is at least min.
  void setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep);
  void setRange(int aMin, int aMax) { setParams(value, aMin, aMax, pgStep, arStep); }
  void setStep(int aPgStep, int aArStep) { setParams(value, minVal, maxVal, aPgStep, aArStep); }
  void setValue(int aValue) { setParams(aValue, minVal, maxVal, pgStep, arStep); }
  bool vertical() const { return size.x == 1; }

  int value = 0;
  int minVal = 0;
  int maxVal = 0;
  int pgStep = 1;
  int arStep = 1;

  // Where the thumb is drawn (0-based cell along the bar, after the arrow).
  int thumbPos() const;

 private:
  enum Part { partArrowLess, partArrowMore, partPageLess, partPageMore, partThumb, partNone };
  int length() const { return vertical() ? size.y : size.x; }
  Part partAt(TPoint local) const;
  void step(Part part);
  // Follows the mouse with the thumb until the button comes up.
  void dragThumb(const TEvent& down);
  // Steps by `part` once, then again each auto repeat the mouse stays on it.
  void holdPart(const TEvent& down, Part part);
  // The value key `k` moves to from `v`, into `v`; false for another key.
  bool verticalKey(TKey k, int& v) const;
  bool horizontalKey(TKey k, int& v) const;
};
