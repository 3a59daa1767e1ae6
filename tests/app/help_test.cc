// Help: F1 everywhere opens the topic of what is focused, Help Index and
// Help on help set the application's own context, only one help window is
// ever open, and a missing help file is reported.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "app/commandNumbers.h"
#include "app/helpRequest.h"
#include "appFixture.h"
#include "controls/helpContexts.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/help/helpWindow.h"
#include "storage/fileOps.h"
#include "support/failingFileOps.h"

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
    std::string frameTop;  // row 2, where an 80 x 25 help window has its top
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
      l.frameTop = screen->rowText(2);
      l.message = messageBoxText(*screen);
    });
  }
  // F1 on what is in front, a look at the screen, then `close` (which
  // closes the help window or the message in its place); the program runs
  // until its queue is empty.
  look f1Look(TKey close = kbEsc) {
    look l;
    screen->pushKey(kbF1);
    pushLook(l);
    screen->pushKey(close);
    run();
    return l;
  }
};

TEST_F(Help, F1OnAHighlightedMenuItemShowsItsTopic) {
  installHelpFile();
  start();
  look l;
  screen->pushKeys({kbAltT, kbDown, kbDown, kbDown, kbDown, kbF1});  // Team, on Remove...
  pushLook(l);
  run();
  EXPECT_EQ(l.windows, 1);
  EXPECT_EQ(l.context, 17);
  EXPECT_EQ(l.title, "Team | Remove...");
  // The help window's frame, with its title, over the desktop, at rows 2 to 22.
  EXPECT_EQ(l.frameTop, "▒╔═[■]═════════════════════════ Team | Remove... ═════════════════════════[↑]═╗▒");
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

TEST_F(Help, F1OnTheEmptyDesktopRightAfterStartShowsTheIndex) {
  installHelpFile();
  start();
  look l = f1Look();
  EXPECT_EQ(l.windows, 1);
  EXPECT_EQ(l.context, 69);
  EXPECT_EQ(l.title, "Help Index");
  EXPECT_EQ(l.screen.find("No help is available"), std::string::npos) << l.screen;
}

// Zoomed (F5) or moved (Ctrl-F5 and the arrows; a drag by its top row), the
// help window stays inside the desktop: the menu bar and the status line
// are never covered.
TEST_F(Help, AZoomedOrMovedHelpWindowLeavesTheMenuBarAndStatusLineAlone) {
  installHelpFile();
  for (TPoint size : {TPoint{80, 24}, TPoint{100, 40}}) {
    SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
    start(size.x, size.y);
    std::string menuRow, statusRow;
    screen->pushCheck([&] {
      menuRow = screen->rowText(0);
      statusRow = screen->rowText(size.y - 1);
    });
    std::vector<TRect> bounds;
    auto note = [&] {
      screen->pushCheck([&] {
        for (TView* v : app->children())
          if (auto* w = dynamic_cast<THelpWindow*>(v)) bounds.push_back(w->getBounds());
        EXPECT_EQ(screen->rowText(0), menuRow);
        EXPECT_EQ(screen->rowText(size.y - 1), statusRow);
      });
    };
    screen->pushKey(kbF1);
    screen->pushKey(kbF5);
    note();
    screen->pushKey(kbF5);
    screen->pushKey(kbCtrlF5);
    for (int i = 0; i < 30; ++i) screen->pushKey(kbDown);
    screen->pushKey(kbEnter);
    note();
    screen->pushKey(kbCtrlF5);
    for (int i = 0; i < 30; ++i) screen->pushKey(kbUp);
    screen->pushKey(kbEnter);
    note();
    screen->pushKey(kbEsc);
    run();
    int w = std::min(size.x, 78), h = std::min(size.y - 2, 20);
    ASSERT_EQ(bounds.size(), 3u);
    EXPECT_EQ(bounds[0], TRect(0, 1, size.x, size.y - 1));  // zoomed: the whole desktop
    EXPECT_EQ(bounds[1].b.y, size.y - 1);                   // moved down: to the desktop's bottom
    EXPECT_EQ(bounds[1].height(), h);
    EXPECT_EQ(bounds[1].width(), w);
    EXPECT_EQ(bounds[2].a.y, 1);  // moved up: to the row below the menu bar
  }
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
  look l = f1Look(kbEnter);
  EXPECT_EQ(l.windows, 0);
  EXPECT_EQ(l.message, "Could not open help file") << l.screen;
  EXPECT_FALSE(state().helpInUse);
}

// What stands in the help file's place is read only when it is a regular
// file of bounded size; anything else is a missing help file, reported at
// once (a pipe would otherwise keep F1 waiting for ever).
TEST_F(Help, AHelpFileThatCannotBeReadIsReportedAndNoWindowOpens) {
  struct unreadable {
    const char* what;
    void (*make)(const std::string& path);
  };
  const unreadable cases[] = {
      {"a directory", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"a named pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }},
      {"a link to an endless device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
      {"a file larger than any help file",
       [](const std::string& p) {
         writeBytes(p, "");
         std::filesystem::resize_file(p, THelpFile::kMaxSize + 1);
       }},
  };
  for (const unreadable& c : cases) {
    SCOPED_TRACE(c.what);
    c.make(dir() + "/HELP.HLP");
    start();
    look l;
    screen->pushKey(kbF1);
    pushLook(l);
    screen->pushKey(kbEnter);
    run();
    EXPECT_EQ(l.windows, 0);
    EXPECT_EQ(l.message, "Could not open help file") << l.screen;
    std::filesystem::remove_all(dir() + "/HELP.HLP");
    app.reset();
  }
}

TEST_F(Help, AHelpFileWhoseReadFailsIsReportedAndNoWindowOpens) {
  installHelpFile();
  FailingFileOps ops;
  ops.failAll(FileCall::read);
  ScopedFileOps guard(ops);
  start();
  look l = f1Look(kbEnter);
  EXPECT_EQ(l.windows, 0);
  EXPECT_EQ(l.message, "Could not open help file") << l.screen;
  EXPECT_GE(ops.failuresInjected(), 1);
}

TEST_F(Help, TheStartupDirectoryIsUsedEvenAfterTheWorkingDirectoryChanges) {
  installHelpFile();
  start();
  std::filesystem::create_directory(dir() + "/other");
  ASSERT_EQ(chdir((dir() + "/other").c_str()), 0);
  look l = f1Look();
  EXPECT_EQ(l.windows, 1);
}

TEST_F(Help, TheInstalledCopiesAreTheFallback) {
  start(80, 25, builtHelpDir());
  look l = f1Look();
  EXPECT_EQ(l.windows, 1);
  EXPECT_EQ(l.context, hcHelpIndex);
  EXPECT_EQ(helpFileCandidates("/home/coach", "/usr/local/bin"),
            (std::vector<std::string>{"/home/coach/HELP.HLP", "/usr/local/share/scoreloft/HELP.HLP",
                                      "/usr/local/bin/HELP.HLP"}));
  EXPECT_EQ(helpFileCandidates("", "/"), (std::vector<std::string>{"/HELP.HLP"}));
}

TEST_F(Help, AResizedTerminalPlacesTheHelpWindowAgainInTheDesktop) {
  // The window is the application's own subview, in front of the status
  // line: placed once, a shrinking terminal would leave it off screen and
  // over the status views.
  struct step {
    int width, height;
    TRect bounds;  // the rule: min(desktop, 78) x min(desktop, 20), centred in the desktop
  };
  const step steps[] = {
      {80, 25, TRect(1, 2, 79, 22)},
      {100, 30, TRect(11, 5, 89, 25)},
      {90, 26, TRect(6, 3, 84, 23)},
      {120, 40, TRect(21, 10, 99, 30)},
  };
  struct seen {
    int windows = 0;
    TRect bounds;
    std::string bottom;
  };
  std::vector<seen> looks(std::size(steps));
  installHelpFile();
  start(120, 40);
  screen->pushKey(kbF1);
  for (size_t i = 0; i < std::size(steps); ++i) {
    screen->pushCheck([this, &steps, i] { screen->resize(steps[i].width, steps[i].height); });
    screen->pushKey(kbNoKey);
    screen->pushCheck([this, &looks, &steps, i] {
      for (TView* v : app->children())
        if (auto* w = dynamic_cast<THelpWindow*>(v)) {
          ++looks[i].windows;
          looks[i].bounds = w->getBounds();
        }
      looks[i].bottom = screen->rowText(steps[i].height - 1);
    });
  }
  screen->pushKey(kbEsc);
  run();
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(std::to_string(steps[i].width) + "x" + std::to_string(steps[i].height));
    EXPECT_EQ(looks[i].windows, 1);
    EXPECT_EQ(looks[i].bounds, steps[i].bounds);
    // The status items at the left; the team and game views keep the last
    // 59 columns whatever the width.
    std::string items = " F1 Help  Alt-X Exit ";
    items.resize(static_cast<size_t>(steps[i].width - 59), ' ');
    EXPECT_EQ(looks[i].bottom, items + "| Team: NONE" + std::string(18, ' ') + " Game: NONE" + std::string(18, ' '));
  }
}

TEST_F(Help, AZoomedHelpWindowKeepsFillingTheDesktopWhenTheTerminalIsResized) {
  const TPoint sizes[] = {{100, 30}, {80, 25}, {60, 20}, {120, 40}};
  struct seen {
    TRect bounds;
    std::string top, bottom;
  };
  std::vector<seen> looks(std::size(sizes));
  installHelpFile();
  start(80, 25);
  screen->pushKey(kbF1);
  screen->pushKey(kbF5);
  for (size_t i = 0; i < std::size(sizes); ++i) {
    screen->pushCheck([this, &sizes, i] { screen->resize(sizes[i].x, sizes[i].y); });
    screen->pushKey(kbNoKey);
    screen->pushCheck([this, &looks, &sizes, i] {
      for (TView* v : app->children())
        if (auto* w = dynamic_cast<THelpWindow*>(v)) looks[i].bounds = w->getBounds();
      looks[i].top = screen->text(0, 1, 5);
      looks[i].bottom = screen->text(0, sizes[i].y - 2, 1);
    });
  }
  screen->pushKey(kbEsc);
  run();
  for (size_t i = 0; i < std::size(sizes); ++i) {
    SCOPED_TRACE(std::to_string(sizes[i].x) + "x" + std::to_string(sizes[i].y));
    EXPECT_EQ(looks[i].bounds, TRect(0, 1, sizes[i].x, sizes[i].y - 1));
    EXPECT_EQ(looks[i].top, "╔═[■]");
    EXPECT_EQ(looks[i].bottom, "╚");
  }
}

}  // namespace
