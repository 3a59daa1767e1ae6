#pragma once
// The report commands over the Eagles' season (tests/reports/eaglesSeason.h)
// on the in-memory screen: a fresh season per test, its report settings in
// the season's directory, the recording printer, and helpers that press a
// dialog's buttons where they stand on the screen.

#include <memory>
#include <string>

#include "eaglesSeason.h"
#include "kit/keys.h"
#include "reports/optionWords.h"
#include "reports/ui/clusterDialog.h"
#include "reports/ui/reportCommands.h"
#include "storage/reportMgr.h"
#include "support/goldenText.h"
#include "uiFixture.h"

// The Eagles' season, made in its own directory, which is current while
// it lives.
struct eaglesSeason : reportFixture {
  eaglesSeason() { buildEaglesSeason(*this); }
};

struct reportCommandTest : uiTest {
  // Every test scripts all the input its dialogs need: none may be left
  // to the screen's closing Esc.
  void TearDown() override {
    EXPECT_EQ(screen.exhaustedReads(), 0) << "a dialog waited for input the test did not give";
  }

  eaglesSeason season;
  reportMgr settings{season.directory()};
  reportSession session{*app.deskTop, settings, messages, season.team, *season.games, context};

  // The desktop starts below the menu bar.
  static constexpr int kDesktopTop = 1;

  // A click on a button at `button` of a dialog at `dialog`.
  void click(const TRect& dialog, const TRect& button) {
    screen.pushClick(dialog.a.x + button.a.x + 2, dialog.a.y + button.a.y + kDesktopTop);
  }
  void pressOK(const clusterDialogSpec& spec) { click(spec.bounds, spec.ok); }
  void pressCancel(const clusterDialogSpec& spec) { click(spec.bounds, spec.cancel); }
  // The rating weights dialog's OK and Cancel.
  void rateOK() { click({0, 0, 80, 23}, {53, 20, 63, 22}); }
  void rateCancel() { click({0, 0, 80, 23}, {66, 20, 76, 22}); }
  // Types `name` into the file-name dialog and confirms it.
  void fileName(const std::string& name) {
    screen.pushText(name);
    screen.pushKey(kbEnter);
  }

  std::string fileText(const std::string& name) const { return readBytes(season.directory() + "/" + name); }
  // What the settings file holds, read afresh.
  std::string savedSettings() const { return readBytes(settings.getPath()); }

  // The path of the game whose description starts with `start`.
  std::string gamePath(const std::string& start) const {
    for (const gameEntry& entry : season.games->getDFList())
      if (entry.description.rfind(start, 0) == 0) return entry.path;
    return {};
  }
};
