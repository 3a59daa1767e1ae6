// The real report window in the program: Close Report from the Report menu
// and the window's close icon both take it away and grey Close Report.

#include <gtest/gtest.h>

#include <functional>

#include "../reports/ui/recordingRunner.h"
#include "app/commandNumbers.h"
#include "appFixture.h"
#include "kit/deskTop.h"
#include "reports/ui/fileViewer.h"
#include "reports/ui/reportOutput.h"
#include "storage/messageSink.h"
#include "support/recordingMessageSink.h"

namespace {

class ReportWindow : public appFixture {
 protected:
  recordingRunner printer;
  RecordingMessageSink messages;

  void showReport() {
    reportOutputContext context{*app->deskTop, printer, messages, dir(), state().reportWindow};
    makeReport(context, {true, false, false}, "", "Roster Report",
               [](std::ostream& out) { out << "Roster\n"; });
  }
  int viewersOnDesk() const {
    int n = 0;
    for (TView* v : app->deskTop->children()) n += dynamic_cast<fileViewer*>(v) != nullptr;
    return n;
  }
};

TEST_F(ReportWindow, CloseReportAndTheCloseIconTakeTheWindowAwayAndGreyCloseReport) {
  struct closeCase {
    const char* what;
    std::function<void(TMemoryScreen&)> close;
  };
  const closeCase cases[] = {
      {"Report, Close Report", [](TMemoryScreen& s) { s.pushKeys({kbAltR, 'c'}); }},
      {"the close icon", [](TMemoryScreen& s) { s.pushClick(3, 1); }},
  };
  for (const closeCase& c : cases) {
    start();
    openTeam();
    showReport();
    bool before = false, after = true;
    screen->pushKey(kbNoKey);
    screen->pushCheck([&] { before = app->commandEnabled(cmCloseReport); });
    c.close(*screen);
    screen->pushKey(kbNoKey);
    screen->pushCheck([&] { after = app->commandEnabled(cmCloseReport); });
    run();
    EXPECT_TRUE(before) << c.what;
    EXPECT_FALSE(after) << c.what;
    EXPECT_EQ(state().reportWindow, nullptr) << c.what;
    EXPECT_EQ(viewersOnDesk(), 0) << c.what;
  }
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

}  // namespace
