// The change-directory dialog on a temporary tree: what it shows, typing a
// name, moving in the tree, Chdir and Revert, its error box, the history.

#include "kit/chDirDialog.h"

#include <unistd.h>

#include "kit/dirListBox.h"
#include "kit/historyList.h"
#include "kit/inputLine.h"
#include "kitFixture.h"
#include "support/scratchDir.h"

namespace {

// The dialog (48 x 18) is centred on the desktop: screen (16,3)-(64,21); its
// input line starts at screen (19,6), the tree at (19,9).
struct ChDirTest : KitTest {
  ScratchDir t;
  ScopedWorkingDir back;
  std::string teams = t.makeDir("teams");
  ChDirTest() {
    t.makeDir("teams/varsity");
    t.makeDir("teams/jv");
    t.makeDir("other");
    historyLists().clear();
    EXPECT_EQ(chdir(teams.c_str()), 0);
  }
  ~ChDirTest() override { historyLists().clear(); }
  bool screenShows(const std::string& s) const { return screen.screenText().find(s) != std::string::npos; }
  // `s` followed by blanks to `width` characters.
  static std::string padded(const std::string& s, int width) {
    int chars = 0;
    for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
    return s + std::string(static_cast<size_t>(std::max(0, width - chars)), ' ');
  }
};

TEST_F(ChDirTest, ShowsTheTypedNameAndTheTreeDownToTheCurrentDirectory) {
  TChDirDialog d(cdNormal, 204);
  std::vector<std::string> tree;
  std::string field;
  int depth = static_cast<int>(d.dirList()->items().size()) - 3;  // levels of "teams"
  screen.pushCheck([&] {
    field = screen.text(20, 6, 38);
    tree = rows(19, 9 + depth, 29, 11 + depth);
  });
  app.deskTop->execView(&d);
  EXPECT_EQ(field, padded(teams, 38));
  std::string pad(static_cast<size_t>(2 * depth - 1), ' ');
  EXPECT_EQ(tree, (std::vector<std::string>{
                      padded(pad + "└─teams", 29),
                      padded(pad + "  ├─jv", 29),
                      padded(pad + "  └─varsity", 29),
                  }));
  EXPECT_EQ(d.dirList()->focusedPath(), teams);
}

TEST_F(ChDirTest, OkChangesToTheTypedDirectoryAndRecordsIt) {
  TChDirDialog d(cdNormal, 204);
  screen.pushText("jv/");
  screen.pushKey(kbEnter);
  EXPECT_EQ(app.deskTop->execView(&d), cmOK);
  EXPECT_EQ(currentDirectory(), teams + "/jv");
  EXPECT_EQ(historyLists().entries(204).front(), teams + "/jv");
}

TEST_F(ChDirTest, AnInvalidNameIsReportedAndTheDialogStays) {
  TChDirDialog d(cdNormal, 204);
  bool boxShown = false;
  screen.pushText("missing");
  screen.pushKey(kbEnter);
  screen.pushCheck([&] { boxShown = screenShows("Invalid directory."); });
  screen.pushKey(kbEnter);  // closes the error box
  screen.pushCheck([&] { EXPECT_EQ(d.dirInput()->text(), "missing"); });
  screen.pushKey(kbEsc);
  EXPECT_EQ(app.deskTop->execView(&d), cmCancel);
  EXPECT_TRUE(boxShown);
  EXPECT_EQ(currentDirectory(), teams);
}

TEST_F(ChDirTest, ChdirAndTheTreeShowOtherDirectoriesRevertGoesBackCancelKeepsAll) {
  TChDirDialog d(cdNormal, 204);
  screen.pushText("../other");
  screen.pushKey(kbAltC);
  screen.pushCheck([&] {
    EXPECT_EQ(d.shownDirectory(), t.path() + "/other");
    EXPECT_EQ(d.dirList()->focusedPath(), t.path() + "/other");
  });
  screen.pushKey(kbAltR);
  screen.pushCheck([&] { EXPECT_EQ(d.shownDirectory(), teams); });
  // Into the tree: the focus starts on "teams"; Down focuses "jv" and puts it in the line.
  screen.pushKeys({altLetter('T'), kbDown});
  screen.pushCheck([&] { EXPECT_EQ(d.dirInput()->text(), teams + "/jv"); });
  screen.pushKey(kbEnter);  // shows jv (no subdirectories)
  screen.pushCheck([&] {
    EXPECT_EQ(d.shownDirectory(), teams + "/jv");
    EXPECT_EQ(d.dirList()->items().back().name, "jv");
  });
  screen.pushKey(kbUp);  // "teams", then Enter on it goes back up
  screen.pushKey(kbEnter);
  screen.pushCheck([&] { EXPECT_EQ(d.shownDirectory(), teams); });
  screen.pushKey(kbEsc);
  EXPECT_EQ(app.deskTop->execView(&d), cmCancel);
  EXPECT_EQ(currentDirectory(), teams);
}

TEST_F(ChDirTest, TheHistoryButtonOffersEarlierDirectories) {
  historyLists().add(204, teams);
  historyLists().add(204, t.path() + "/other");
  TChDirDialog d(cdNormal, 204);
  std::vector<std::string> popup;
  screen.pushKey(kbDown);  // in the input line: opens the history list
  screen.pushCheck([&] { popup = rows(19, 6, 38, 7); });
  screen.pushKeys({kbEnter});  // the first entry: the newest
  screen.pushCheck([&] { EXPECT_EQ(d.dirInput()->text(), t.path() + "/other"); });
  screen.pushClick(60, 6);  // the arrow button beside the line
  screen.pushKey(kbEsc);    // closes the list unchanged
  screen.pushCheck([&] { EXPECT_EQ(d.dirInput()->text(), t.path() + "/other"); });
  screen.pushKey(kbEnter);
  EXPECT_EQ(app.deskTop->execView(&d), cmOK);
  EXPECT_EQ(currentDirectory(), t.path() + "/other");
  EXPECT_EQ(popup[0].substr(1, teams.size()), t.path() + "/other");
  EXPECT_EQ(popup[1].substr(1, teams.size()), teams);
  EXPECT_EQ(historyLists().entries(204), (std::vector<std::string>{t.path() + "/other", teams}));
}

// Typed names that were refused, relative names and names only looked at
// (Chdir, the tree, the list opened) never reach the history; each accepted
// directory is there once, as an absolute path, the newest first.
TEST_F(ChDirTest, TheHistoryKeepsOnlyAcceptedDirectoriesAbsoluteOnceEachNewestFirst) {
  auto run = [&](const std::vector<std::string>& typed, bool ok) {
    TChDirDialog d(cdNormal, 204);
    for (const std::string& text : typed) {
      screen.pushKey(altLetter('N'));
      screen.pushKey(kbCtrlY);
      screen.pushText(text);
      screen.pushKey(kbEnter);
      if (&text != &typed.back() || !ok) screen.pushKey(kbEnter);  // closes the error box
    }
    if (!ok) screen.pushKey(kbEsc);
    EXPECT_EQ(app.deskTop->execView(&d), ok ? cmOK : cmCancel);
  };
  run({"alpha", "/nonexistent/x", "varsity"}, true);       // in teams
  run({"../../other"}, true);                              // from teams/varsity
  run({"alpha"}, false);                                   // refused, then cancelled
  run({teams + "/varsity"}, true);                         // again: moves to the front
  {
    TChDirDialog d(cdNormal, 204);
    screen.pushText("jv");
    screen.pushKey(kbAltC);  // only shown
    screen.pushKey(kbDown);  // the list opened on a typed name
    screen.pushKey(kbEsc);
    screen.pushKey(kbEsc);
    EXPECT_EQ(app.deskTop->execView(&d), cmCancel);
  }
  EXPECT_EQ(historyLists().entries(204), (std::vector<std::string>{teams + "/varsity", t.path() + "/other"}));
}

}  // namespace
