#pragma once
// fileViewer: the report window. A window with the report's title and no
// number, scroll bars on its frame that take the keys (Up/Down, PgUp/PgDn,
// Home/End and Ctrl-PgUp/Ctrl-PgDn for the first and last line, Left/Right
// and Ctrl-Left/Ctrl-Right across), and a fileInterior that holds the report.
//
// The window registers itself in a slot (the program's `reportWindow`) and
// clears the slot when it is destroyed, however it goes: its close icon,
// Close Report, or a new report taking its place.

#include <string>
#include <vector>

#include "kit/window.h"

class fileInterior;
class MessageSink;

class fileViewer : public TWindow {
 public:
  // The window over the report file at `fileName`, read at once (the file may
  // be removed afterwards). A file that cannot be read gives "Unable to
  // display report.  Check the disk." through `messages` and an empty window.
  // `slot` must outlive the window; it is set to this window here.
  fileViewer(const TRect& bounds, const std::string& aTitle, const std::string& fileName,
             MessageSink& messages, TView*& slot);
  ~fileViewer() override;

  fileInterior* interior() const { return interior_; }
  // Whenever the desktop changes size the window takes its own place again,
  // reportWindowBounds of the new desktop (no smaller than a window can be),
  // so that a terminal grown back gives back what a smaller one took.
  void calcBounds(TRect& bounds, TPoint delta) override;

 private:
  fileInterior* interior_ = nullptr;
  TView*& slot_;
};

// The columns of a report's page, which the window shows whole.
inline constexpr int kReportColumns = 80;

// The report window's place: kReportColumns and the frame's two wide, 23
// rows high, at the desktop's top left and cut to `desktop` (the desktop's
// extent) when that is lower. On a desktop narrower than that (an 80-column
// terminal) the frame's sides lie just outside the desktop, so that the
// report shows on every column of it rather than losing two to the frame;
// the title, the close icon and the horizontal scroll bar stay in sight.
TRect reportWindowBounds(const TRect& desktop);

// Shuts down and deletes the window in `slot` (which then is null); nothing
// when it is null.
void closeReportWindow(TView*& slot);
