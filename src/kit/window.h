#pragma once
// TWindow: a group inside a frame, on the desktop. It can be moved, resized,
// zoomed to fill its owner and back, and closed, as its flags allow:
//   with the mouse through its frame (see TFrame), and
//   with the keyboard: cmResize (or Ctrl-F5) moves it with the arrows and
//   resizes it with Shift+arrows (Enter keeps, Esc goes back), cmZoom (or
//   F5) zooms, cmClose (or Alt-F3) closes.
// Closing asks valid(cmClose) first; a modal window then ends with
// cmCancel (its runner deletes it), any other is removed from its owner and
// deleted (so a non-modal window must be allocated with new). The
// destructor of a derived window therefore runs whichever way it goes.
//
// Palette (the application's blue, cyan or gray window entries):
//   1 frame passive  2 frame active  3 frame icons  4 scroll bar page
//   5 scroll bar icons  6 text normal  7 text selected  8 reserved

#include <string>

#include "kit/group.h"

class TFrame;
class TScrollBar;

// wfOverhang: a window wider than the desktop lies across it with its
// frame's sides equally past its left and right edges (insideOrigin), so
// that what is inside the frame takes every column.
enum : uint8_t { wfMove = 0x01, wfGrow = 0x02, wfClose = 0x04, wfZoom = 0x08, wfOverhang = 0x10 };
enum : int16_t { wnNoNumber = 0 };
enum TWindowPalette { wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2 };
// Options of standardScrollBar.
enum : uint16_t { sbHorizontal = 0x0000, sbVertical = 0x0001, sbHandleKeyboard = 0x0002 };

class TWindow : public TGroup {
 public:
  TWindow(const TRect& bounds, std::string aTitle, int16_t aNumber);
  ~TWindow() override;

  virtual void close();
  virtual void zoom();
  // The title the frame shows in at most `maxSize` characters.
  virtual std::string getTitle(int maxSize) const;
  // A scroll bar on the right (sbVertical) or bottom edge of the frame,
  // inserted into this window; with sbHandleKeyboard it takes the keys.
  TScrollBar* standardScrollBar(uint16_t aOptions);

  void handleEvent(TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  void sizeLimits(TPoint& min, TPoint& max) override;
  // A zoomed window keeps filling its area when the area changes size.
  void calcBounds(TRect& bounds, TPoint delta) override;
  TPalette getPalette() const override;

  // Moves or resizes from the keyboard (as for cmResize).
  void dragFromKeyboard();

  uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
  TRect zoomRect;  // the bounds to go back to after a zoom
  int16_t number;
  TWindowPalette palette = wpBlueWindow;
  TFrame* frame = nullptr;
  std::string title;

  static constexpr TPoint minWinSize{16, 6};

 protected:
  // Whether the window filled its area before the area grew by `delta`.
  bool wasZoomed(TPoint delta) const;
};
