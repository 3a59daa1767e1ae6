// Help: F1 everywhere opens the topic of what is focused, Help Index and
// Help on help set the application's own context, only one help window is
// ever open, and a missing help file is reported.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/commands.h"
#include "app/helpRequest.h"
#include "appFixture.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/helpWindow.h"

namespace {

class Help : public appFixture {
 protected:
  // The help windows on the desktop and the topic of the first, read when
  // the check runs.
  struct look {
    int windows = 0;
    uint16_t context = 0;
    std::string title;
    std::string screen;
    std::string message;
  };
  void pushLook(look& l) {
    screen->pushCheck([&] {
      l = look{};
      for (TView* v : app->children())
        if (auto* w = dynamic_cast<THelpWindow*>(v)) {
          if (l.windows++ == 0) {
            l.context = w->viewer()->context();
            l.title = w->viewer()->topic().title;
          }
        }
      l.screen = screen->screenText();
      l.message = messageBoxText(*screen);
    });
  }
};

TEST_F(Help, F1OnAHighlightedMenuItemShowsItsTopic) {
  installHelpFile();
  start();
  look l;
  screen->pushKeys({kbAltT, kbDown, kbDown, kbDown, kbF1});  // Team, on Remove...
  pushLook(l);
  run();
  EXPECT_EQ(l.windows, 1);
  EXPECT_EQ(l.context, 17);
  EXPECT_EQ(l.title, "Team | Remove...");
  EXPECT_NE(l.screen.find("Team | Remove..."), std::string::npos) << l.screen;
}

TEST_F(Help, F1InADialogShowsTheDialogsTopic) {
  installHelpFile();
  start();
  look l;
  auto* d = new TDialog(TRect(15, 6, 64, 15), "Add Team");
  d->helpCtx = 16;
  screen->pushKey(kbF1);
  pushLook(l);
  screen->pushKey(kbEsc);  // the help window
  screen->pushKey(kbEsc);  // the dialog
  app->deskTop->execView(d);
  delete d;
  EXPECT_EQ(l.windows, 1);
  EXPECT_EQ(l.context, 16);
  EXPECT_EQ(l.title, "Add Team");
}

TEST_F(Help, F1InsideTheHelpWindowOpensNoSecondOne) {
  installHelpFile();
  start();
  look first, second, after;
  screen->pushKey(kbF1);
  pushLook(first);
  screen->pushKey(kbF1);
  pushLook(second);
  screen->pushKey(kbEsc);
  pushLook(after);
  run();
  EXPECT_EQ(first.windows, 1);
  EXPECT_EQ(second.windows, 1);
  EXPECT_EQ(after.windows, 0);
  EXPECT_FALSE(state().helpInUse);
}

TEST_F(Help, HelpIndexAndHelpOnHelpSetTheContextF1UsesOnTheDesktop) {
  installHelpFile();
  start();
  look index, desktopAfterIndex, onHelp, desktopAfterOnHelp;
  screen->pushCommand(cmHelpIndex);
  pushLook(index);
  screen->pushKey(kbEsc);
  screen->pushKey(kbF1);
  pushLook(desktopAfterIndex);
  screen->pushKey(kbEsc);
  screen->pushCommand(cmHelpOnHelp);
  pushLook(onHelp);
  screen->pushKey(kbEsc);
  screen->pushKey(kbF1);
  pushLook(desktopAfterOnHelp);
  screen->pushKey(kbEsc);
  run();
  EXPECT_EQ(index.context, 69);
  EXPECT_EQ(index.title, "Help Index");
  EXPECT_EQ(desktopAfterIndex.context, 69);
  EXPECT_EQ(onHelp.context, 1);
  EXPECT_EQ(onHelp.title, "Using help");
  EXPECT_EQ(desktopAfterOnHelp.context, 1);
}

TEST_F(Help, TheHelpMenuItemsOpenTheirTopics) {
  installHelpFile();
  start();
  look index, onHelp;
  screen->pushKeys({kbAltH, kbEnter});
  pushLook(index);
  screen->pushKey(kbEsc);
  screen->pushKeys({kbAltH, kbDown, kbEnter});
  pushLook(onHelp);
  screen->pushKey(kbEsc);
  run();
  EXPECT_EQ(index.context, 69);
  EXPECT_EQ(onHelp.context, 1);
}

TEST_F(Help, AMissingHelpFileIsReportedAndNoWindowOpens) {
  start();  // no HELP.HLP in the start-up directory, none beside the program
  look l;
  screen->pushKey(kbF1);
  pushLook(l);
  screen->pushKey(kbEnter);
  run();
  EXPECT_EQ(l.windows, 0);
  EXPECT_EQ(l.message, "Could not open help file") << l.screen;
  EXPECT_FALSE(state().helpInUse);
}

TEST_F(Help, TheStartupDirectoryIsUsedEvenAfterTheWorkingDirectoryChanges) {
  installHelpFile();
  start();
  std::filesystem::create_directory(dir() + "/other");
  ASSERT_EQ(chdir((dir() + "/other").c_str()), 0);
  look l;
  screen->pushKey(kbF1);
  pushLook(l);
  screen->pushKey(kbEsc);
  run();
  EXPECT_EQ(l.windows, 1);
}

TEST_F(Help, TheInstalledCopyBesideTheProgramIsTheFallback) {
  start(80, 25, builtHelpDir());
  look l;
  screen->pushKey(kbF1);
  pushLook(l);
  screen->pushKey(kbEsc);
  run();
  EXPECT_EQ(l.windows, 1);
  EXPECT_EQ(l.context, 0);
  EXPECT_EQ(helpFileCandidates("/home/coach", "/usr/local/bin"),
            (std::vector<std::string>{"/home/coach/HELP.HLP", "/usr/local/bin/HELP.HLP"}));
  EXPECT_EQ(helpFileCandidates("", "/"), (std::vector<std::string>{"/HELP.HLP"}));
}

}  // namespace
