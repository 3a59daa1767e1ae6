#pragma once
// TFrame: the border of a TWindow, drawn over the window's whole rectangle
// (double lines while the window is active, single otherwise) with the
// window's title centred in the top row, the close icon [■] at the left of
// it and the zoom icon [↑] ([↕] while zoomed) at its right, both only while
// active, and a resize corner at the bottom right when the window can grow.
//
// Mouse: the close icon sends cmClose and the zoom icon (or a double click
// on the top row) cmZoom, both when the button comes up over them; dragging
// the top row moves the window, dragging the corner resizes it.
//
// Palette: 1 passive frame, 2 active frame, 3 icons (the window's 1..3).

#include "kit/view.h"

class TWindow;

class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);

  void draw() override;
  void handleEvent(TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  TPalette getPalette() const override { return {1, 2, 3}; }

 private:
  TWindow* window() const;
  // The top row's title, window number and close and zoom icons of `w`.
  void drawTopOf(TWindow& w, TDrawBuffer& b, uint8_t frame, uint8_t icon);
  // A press on the top row at `x`: the close or zoom icon (acting when
  // released over it), a double click zooming, else a drag moving `w`.
  void topRowPressed(TWindow& w, TEvent& event, int x, bool active);
  // Follows the mouse until release; true when it came up on top-row cells x0..x1.
  bool releasedOver(TEvent& event, int x0, int x1);
};
