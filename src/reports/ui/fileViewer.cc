#include "reports/ui/fileViewer.h"

#include <algorithm>

#include "kit/group.h"
#include "kit/scrollBar.h"
#include "reports/ui/fileInterior.h"
#include "reports/ui/reportLines.h"
#include "storage/messageSink.h"

namespace {

std::vector<std::string> readLines(const std::string& fileName, MessageSink& messages) {
  std::string text;
  if (!readReportFile(fileName, text)) {
    messages.show("Unable to display report.  Check the disk.", MessageKind::error, mbOK);
    return {};
  }
  return reportLines(text);
}

}  // namespace

fileViewer::fileViewer(const TRect& bounds, const std::string& aTitle, const std::string& fileName,
                       MessageSink& messages, TView*& slot)
    : TWindow(bounds, aTitle, wnNoNumber), slot_(slot) {
  flags |= wfOverhang;
  TScrollBar* v = standardScrollBar(sbVertical | sbHandleKeyboard);
  TScrollBar* h = standardScrollBar(sbHorizontal | sbHandleKeyboard);
  TRect r = getExtent();
  r.grow(-1, -1);
  interior_ = new fileInterior(r, h, v, readLines(fileName, messages));
  insert(interior_);
  slot_ = this;
}

fileViewer::~fileViewer() {
  if (slot_ == this) slot_ = nullptr;
}

void fileViewer::calcBounds(TRect& bounds, TPoint delta) {
  if (!owner) {
    TWindow::calcBounds(bounds, delta);
    return;
  }
  TPoint min, max;
  sizeLimits(min, max);
  bounds = reportWindowBounds(owner->getExtent());
  bounds.b.x = std::max(bounds.b.x, bounds.a.x + min.x);
  bounds.b.y = std::max(bounds.b.y, bounds.a.y + min.y);
}

TRect reportWindowBounds(const TRect& desktop) {
  constexpr int frame = 2;
  const int wanted = kReportColumns + frame;
  TRect r(0, 0, wanted, 23);
  r.intersect(desktop);
  // Too narrow for the frame as well: its sides go just past the desktop's
  // edges, and the report takes every column there is.
  if (desktop.width() < wanted) {
    r.a.x = desktop.a.x - 1;
    r.b.x = desktop.b.x + 1;
  }
  return r;
}

void closeReportWindow(TView*& slot) {
  TView* window = slot;
  if (!window) return;
  if (window->owner) window->owner->destroy(window);
  else delete window;
  slot = nullptr;
}
