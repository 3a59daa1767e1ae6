// The menu bar, its boxes and the status line: hot letters, F10, arrows,
// Enter and Esc, greyed commands, shortcut keys, clicks, help contexts and
// status definitions by help-context range.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kit/application.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/platform/memoryScreen.h"
#include "kit/menuBar.h"
#include "kit/messageBox.h"
#include "kit/statusLine.h"

namespace {

enum : uint16_t { cmSelect = 200, cmEdit = 201, cmAdd = 202, cmRemove = 203, cmIndex = 225 };

TMenuBar* makeMenuBar(TRect r) {
  r.b.y = r.a.y + 1;
  TMenu team;
  team.item("~S~elect...", cmSelect, kbNoKey, 11, "  ")
      .item("~E~dit...", cmEdit, kbNoKey, 13, "  ")
      .separator()
      .item("~A~dd...", cmAdd, kbNoKey, 15, "  ")
      .item("~R~emove...", cmRemove, kbNoKey, 17, "  ")
      .separator()
      .item("E~x~it", cmQuit, kbAltX, 21, "Alt-X");
  TMenu help;
  help.item("~I~ndex...", cmIndex, kbNoKey, 1);
  TMenu bar;
  bar.subMenu("~T~eam    ", std::move(team)).subMenu("~H~elp", std::move(help));
  return new TMenuBar(r, std::move(bar));
}

TStatusLine* makeStatusLine(TRect r) {
  r.a.y = r.b.y - 1;
  return new TStatusLine(
      r, {TStatusDef(0, 99, {TStatusItem("", kbF10, cmMenu), TStatusItem("~F1~ Help", kbF1, cmHelp),
                             TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit)}),
          TStatusDef(100, 0xFFFF, {TStatusItem("~F2~ Add", kbF2, cmAdd), TStatusItem("~Esc~ Cancel", kbEsc, cmCancel)})});
}

// Records the commands that reach the application and the help context at
// each help request.
class Recorder : public TApplication {
 public:
  explicit Recorder(TScreen& s, TMenuBar* (*makeBar)(TRect) = &makeMenuBar)
      : TApplication(s, TProgramHooks{&makeStatusLine, makeBar, nullptr}) {}
  void getEvent(TEvent& e) override {
    TApplication::getEvent(e);
    if (e.what == evCommand && e.message.command == cmHelp) {
      helpAt.push_back(getHelpCtx());
      clearEvent(e);
    }
  }
  void handleEvent(TEvent& e) override {
    TApplication::handleEvent(e);
    if (e.what == evCommand && e.message.command >= 200) {
      commands.push_back(e.message.command);
      clearEvent(e);
    }
  }
  std::vector<uint16_t> commands;
  std::vector<uint16_t> helpAt;
};

struct MenuTest : ::testing::Test {
  TMemoryScreen screen;
  Recorder app{screen};
  std::vector<std::string> shot(int x, int y0, int w, int y1) const {
    std::vector<std::string> out;
    for (int y = y0; y <= y1; ++y) out.push_back(screen.text(x, y, w));
    return out;
  }
};

TEST_F(MenuTest, AltLetterOpensABoxWithHotLettersHotKeyColumnSeparatorsAndGreyedItems) {
  app.disableCommand(cmEdit);
  std::vector<std::string> box;
  TScreenBuffer cells;
  screen.pushKey(kbAltT);
  screen.pushCheck([&] {
    box = shot(0, 0, 26, 10);
    cells = screen.cells();
  });
  screen.pushKey(kbEsc);
  screen.pushKey(kbEsc);
  screen.pushCommand(cmQuit);
  app.run();
  EXPECT_EQ(box, (std::vector<std::string>{
                     "  Team      Help          ",
                     "▒┌───────────────────┐▒▒▒▒",
                     "▒│ Select...         │▒▒▒▒",
                     "▒│ Edit...           │▒▒▒▒",
                     "▒├───────────────────┤▒▒▒▒",
                     "▒│ Add...            │▒▒▒▒",
                     "▒│ Remove...         │▒▒▒▒",
                     "▒├───────────────────┤▒▒▒▒",
                     "▒│ Exit        Alt-X │▒▒▒▒",
                     "▒└───────────────────┘▒▒▒▒",
                     "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒"}));
  EXPECT_EQ(cells.at(0, 0).attr, 0x70);  // light grey bar
  EXPECT_EQ(cells.at(2, 0).attr, 0x24);  // open menu: black on green, red hot letter
  EXPECT_EQ(cells.at(3, 0).attr, 0x20);
  EXPECT_EQ(cells.at(12, 0).attr, 0x74);  // red hot letter of a closed menu
  EXPECT_EQ(cells.at(3, 2).attr, 0x24);  // highlighted first item
  EXPECT_EQ(cells.at(4, 2).attr, 0x20);
  EXPECT_EQ(cells.at(3, 3).attr, 0x78);  // greyed item, hot letter greyed too
  EXPECT_EQ(cells.at(3, 5).attr, 0x74);
  EXPECT_EQ(cells.at(4, 5).attr, 0x70);
  EXPECT_EQ(cells.at(22, 3).attr, 0x08);  // the box's shadow
  EXPECT_TRUE(app.commands.empty());
}

TEST_F(MenuTest, ArrowsEnterAndHotLettersChooseEnabledCommandsOnly) {
  app.disableCommand(cmEdit);
  screen.pushKey(kbAltT);
  screen.pushKeys({kbDown, kbEnter});  // Edit is grey: Enter does nothing
  screen.pushKeys({kbDown, kbEnter});  // the separator is skipped: Add
  screen.pushKey(kbAltT);
  screen.pushKey('r');                 // the hot letter inside the box
  screen.pushKey(kbAltT);
  screen.pushKey('e');                 // a greyed item's letter does nothing
  screen.pushKey(kbEsc);
  screen.pushKey(kbEsc);
  screen.pushKeys({kbF10, kbRight, kbLeft, kbEnter, kbUp, kbEnter});  // F10 enters the bar; Up wraps to Exit
  EXPECT_EQ(screen.exhaustedReads(), 0);
  app.run();
  EXPECT_EQ(app.commands, (std::vector<uint16_t>{cmAdd, cmRemove}));
  EXPECT_EQ(screen.exhaustedReads(), 0);  // Exit ended the run
}

TEST_F(MenuTest, RightAndLeftMoveBetweenBoxesAndEscClosesStepByStep) {
  std::vector<std::string> rows;
  screen.pushKeys({kbAltT, kbRight});
  screen.pushCheck([&] { rows = shot(0, 0, 30, 3); });
  screen.pushKey(kbEsc);  // closes the box, the bar stays
  bool barStillActive = false;
  screen.pushCheck([&] { barStillActive = app.menuBar->current == 1; });
  screen.pushKey(kbEsc);
  screen.pushCheck([&] { barStillActive = barStillActive && app.menuBar->current == -1; });
  screen.pushCommand(cmQuit);
  app.run();
  EXPECT_EQ(rows, (std::vector<std::string>{"  Team      Help              ",
                                            "▒▒▒▒▒▒▒▒▒▒▒┌──────────┐▒▒▒▒▒▒▒",
                                            "▒▒▒▒▒▒▒▒▒▒▒│ Index... │▒▒▒▒▒▒▒",
                                            "▒▒▒▒▒▒▒▒▒▒▒└──────────┘▒▒▒▒▒▒▒"}));
  EXPECT_TRUE(barStillActive);
}

// The bar of makeMenuBar with a command of its own at the end, "Now".
TMenuBar* makeMenuBarWithCommand(TRect r) {
  TMenuBar* bar = makeMenuBar(r);
  bar->menu->item("~N~ow", cmEdit);
  return bar;
}

// The ways from one menu to another without closing the menus, the bar
// when no box is open, and a command on the bar itself: where each leaves
// the menus (the open box, the highlighted bar item) and what it sends.
TEST(MenuMoves, EachWayLeavesTheMenusWhereItSays) {
  struct moveCase {
    const char* name;
    std::function<void(TMemoryScreen&)> input;
    std::string open;  // the box left open: "Team", "Help" or none
    int barCurrent;
    std::vector<uint16_t> commands;
    bool nowDisabled = false;
  };
  auto keys = [](const std::vector<TKey>& k) {
    return [k](TMemoryScreen& s) {
      for (TKey key : k) s.pushKey(key);
    };
  };
  const std::vector<moveCase> cases{
      {"Left in the Help box opens the Team box", keys({kbAltH, kbLeft}), "Team", 0, {}},
      {"Alt and another menu's letter in a box opens that box", keys({kbAltT, kbAltH}), "Help", 1, {}},
      {"a press on another menu from a box opens its box",
       [](TMemoryScreen& s) {
         s.pushKey(kbAltT);
         s.pushClick(12, 0);
       },
       "Help",
       1,
       {}},
      {"a press on the open menu's own name closes its box, the bar stays",
       [](TMemoryScreen& s) {
         s.pushKey(kbAltT);
         s.pushClick(3, 0);
       },
       "",
       0,
       {}},
      {"on the bar, Alt and a letter opens that box", keys({kbAltT, kbEsc, kbAltH}), "Help", 1, {}},
      {"on the bar, a letter alone opens that box", keys({kbAltT, kbEsc, 'h'}), "Help", 1, {}},
      {"on the bar, a click on a menu opens its box",
       [](TMemoryScreen& s) {
         s.pushKeys({kbAltT, kbEsc});
         s.pushClick(12, 0);
       },
       "Help",
       1,
       {}},
      {"on the bar, a click elsewhere leaves the menus",
       [](TMemoryScreen& s) {
         s.pushKeys({kbAltT, kbEsc});
         s.pushClick(60, 12);
       },
       "",
       -1,
       {}},
      {"the bar's own command sends it at once", keys({kbAltN}), "", -1, {cmEdit}},
      {"the bar's own command greyed sends nothing", keys({kbAltN}), "", -1, {}, true},
      {"a click on the bar's own command sends it", [](TMemoryScreen& s) { s.pushClick(18, 0); }, "", -1, {cmEdit}},
  };
  for (const moveCase& c : cases) {
    TMemoryScreen screen;
    Recorder app(screen, &makeMenuBarWithCommand);
    if (c.nowDisabled) app.disableCommand(cmEdit);
    std::string open = "?";
    int barCurrent = -2;
    c.input(screen);
    screen.pushCheck([&] {
      std::string row = screen.rowText(2);
      open = row.find("Select...") != std::string::npos  ? "Team"
             : row.find("Index...") != std::string::npos ? "Help"
                                                         : "";
      barCurrent = app.menuBar->current;
    });
    screen.pushKeys({kbEsc, kbEsc});
    screen.pushCommand(cmQuit);
    app.run();
    EXPECT_EQ(open, c.open) << c.name;
    EXPECT_EQ(barCurrent, c.barCurrent) << c.name;
    EXPECT_EQ(app.commands, c.commands) << c.name;
    EXPECT_EQ(screen.exhaustedReads(), 0) << c.name;
  }
}

TEST_F(MenuTest, F1InAnOpenMenuUsesTheHighlightedItemsContext) {
  app.helpCtx = 69;
  screen.pushKeys({kbAltT, kbDown, kbDown, kbDown, kbF1, kbEsc, kbEsc, kbF1});
  screen.pushCommand(cmQuit);
  app.run();
  EXPECT_EQ(app.helpAt, (std::vector<uint16_t>{17, 69}));
}

TEST_F(MenuTest, ACommandArrivingWhileAMenuIsOpenClosesItAndIsDelivered) {
  std::vector<std::string> after;
  int barCurrent = 0;
  screen.pushKey(kbAltT);
  screen.pushCommand(cmAdd);
  screen.pushCheck([&] {
    after = shot(0, 0, 26, 2);
    barCurrent = app.menuBar->current;
  });
  screen.pushKeys({kbAltT, kbEsc});  // only the bar is left
  screen.pushCommand(cmRemove);
  screen.pushKeys({kbAltT, kbF10});  // F10 leaves the menus altogether
  screen.pushCheck([&] { barCurrent = barCurrent == -1 ? app.menuBar->current : 99; });
  screen.pushCommand(cmQuit);
  app.run();
  EXPECT_EQ(app.commands, (std::vector<uint16_t>{cmAdd, cmRemove}));
  EXPECT_EQ(after, (std::vector<std::string>{"  Team      Help          ", "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
                                             "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒"}));
  EXPECT_EQ(barCurrent, -1);
  EXPECT_EQ(screen.exhaustedReads(), 0);
}

TEST_F(MenuTest, ShortcutKeysAndClicks) {
  screen.pushClick(3, 0);   // opens Team
  screen.pushClick(5, 5);   // Add...
  screen.pushMouse(evMouseDown, 12, 0);  // press on Help, drag into its box, release on Index
  screen.pushMouse(evMouseMove, 13, 2);
  screen.pushMouse(evMouseUp, 13, 2);
  screen.pushClick(3, 0);
  screen.pushClick(60, 12);  // outside: closes everything
  screen.pushKey(kbAltX);    // Exit's key
  app.run();
  EXPECT_EQ(app.commands, (std::vector<uint16_t>{cmAdd, cmIndex}));
  EXPECT_EQ(screen.exhaustedReads(), 0);
}

TEST_F(MenuTest, StatusLineShowsItemsOfTheContextRangeAndSendsTheirCommands) {
  std::vector<std::string> plain, inDialog;
  uint8_t hot = 0, text = 0;
  screen.pushCheck([&] {
    plain = shot(0, 24, 30, 24);
    hot = screen.attrAt(1, 24);
    text = screen.attrAt(4, 24);
  });
  screen.pushKey(kbF2);     // not bound in this context
  screen.pushClick(3, 24);  // F1 Help
  screen.pushCheck([&] {
    TDialog d(TRect(10, 5, 40, 12), "Context");
    d.helpCtx = 100;
    screen.pushCheck([&] { inDialog = shot(0, 24, 30, 24); });
    screen.pushKey(kbF2);             // now it is: F2 sends Add to the dialog, which ignores it
    screen.pushClick(14, 24);         // "Esc Cancel" ends it
    EXPECT_EQ(app.deskTop->execView(&d), cmCancel);
    screen.pushKey(kbAltX);
  });
  app.run();
  EXPECT_EQ(plain, (std::vector<std::string>{" F1 Help  Alt-X Exit          "}));
  EXPECT_EQ(inDialog, (std::vector<std::string>{" F2 Add  Esc Cancel           "}));
  EXPECT_EQ(hot, 0x74);
  EXPECT_EQ(text, 0x70);
  EXPECT_EQ(app.helpAt, (std::vector<uint16_t>{0}));
  EXPECT_TRUE(app.commands.empty());
  EXPECT_EQ(screen.exhaustedReads(), 0);
}

TEST_F(MenuTest, DisabledCommandsAreGreyedAndIgnoredEverywhere) {
  app.disableCommand(cmQuit);
  app.disableCommand(cmAdd);
  uint8_t exitAttr = 0;
  screen.pushCheck([&] { exitAttr = screen.attrAt(11, 24); });
  screen.pushKey(kbAltX);        // the status line ignores it
  screen.pushCommand(cmAdd);     // a disabled command that arrives anyway
  screen.pushCheck([&] { app.enableCommand(cmQuit); });
  screen.pushKey(kbAltX);
  app.run();
  EXPECT_EQ(exitAttr, 0x78);
  EXPECT_TRUE(app.commands.empty());
  EXPECT_EQ(screen.exhaustedReads(), 0);
}

// The status line without Alt-X: the Exit item's own key has to be found.
TStatusLine* makeBareStatusLine(TRect r) {
  r.a.y = r.b.y - 1;
  return new TStatusLine(r, {TStatusDef(0, 0xFFFF, {TStatusItem("", kbF10, cmMenu)})});
}

TEST(MenuQuit, AltXEndsTheProgramWhereverTheMenusAre) {
  struct where {
    const char* name;
    std::vector<TKey> keys;
  };
  const std::vector<where> places = {
      {"in the open Team box", {kbAltT}},
      {"on Remove..., three items down the box", {kbAltT, kbDown, kbDown, kbDown}},
      {"in the Help box, moved to from Team", {kbAltT, kbRight}},
      {"on the bar after Esc closed the box", {kbAltT, kbEsc}},
      {"on the bar entered with F10", {kbF10}},
      {"on the bar after Left from a box", {kbF10, kbEnter, kbEsc, kbLeft}},
  };
  for (auto hook : {&makeStatusLine, &makeBareStatusLine}) {
    for (const where& w : places) {
      TMemoryScreen screen;
      TApplication app(screen, TProgramHooks{hook, &makeMenuBar, nullptr});
      for (TKey k : w.keys) screen.pushKey(k);
      screen.pushKey(kbAltX);
      app.run();
      EXPECT_EQ(screen.exhaustedReads(), 0)
          << w.name << (hook == &makeStatusLine ? ", status line binding Alt-X" : ", Exit's own key");
    }
  }
}

TEST(MenuQuit, AClickOnTheStatusLinesExitEndsTheProgramFromAnOpenMenu) {
  TMemoryScreen screen;
  TApplication app(screen, TProgramHooks{&makeStatusLine, &makeMenuBar, nullptr});
  screen.pushKey(kbAltT);
  screen.pushClick(12, 24);  // "Alt-X Exit"
  app.run();
  EXPECT_EQ(screen.exhaustedReads(), 0);
}

TEST(MenuHelp, F1InAnOpenMenuThatNobodyAnswersLeavesTheMenuOpen) {
  // A plain application answers no help command: the menu stays as it is,
  // on the same item, and the next key still works in it.
  TMemoryScreen screen;
  TApplication app(screen, TProgramHooks{&makeStatusLine, &makeMenuBar, nullptr});
  std::vector<std::string> box;
  int highlighted = -1;
  screen.pushKeys({kbAltT, kbDown, kbF1});
  screen.pushCheck([&] {
    box = {screen.text(1, 1, 21), screen.text(1, 3, 21)};
    highlighted = screen.attrAt(4, 3);
  });
  screen.pushKey(kbAltX);
  app.run();
  EXPECT_EQ(box, (std::vector<std::string>{"┌───────────────────┐", "│ Edit...           │"}));
  EXPECT_EQ(highlighted, 0x20);
  EXPECT_EQ(screen.exhaustedReads(), 0);
}

// Answers F1 as a program without its help file does: with an error box,
// shown from getEvent while the menu stays open.
class NoHelpFile : public TApplication {
 public:
  explicit NoHelpFile(TScreen& s) : TApplication(s, TProgramHooks{&makeStatusLine, &makeMenuBar, nullptr}) {}
  void getEvent(TEvent& e) override {
    TApplication::getEvent(e);
    if (e.what == evCommand && e.message.command == cmHelp) {
      messageBox("Could not open help file", mfError | mfOKButton);
      clearEvent(e);
    }
  }
};

TEST(MenuHelp, AMessageBoxShownFromAnOpenMenuStandsInFrontOfIt) {
  TMemoryScreen screen;
  NoHelpFile app(screen);
  std::vector<std::string> overlap;
  uint8_t frame = 0;
  std::vector<std::string> menuAfter;
  screen.pushKeys({kbAltT, kbF1});
  screen.pushCheck([&] {
    overlap = {screen.text(18, 8, 8), screen.text(18, 9, 8)};  // where the box meets the menu
    frame = screen.attrAt(20, 8);
  });
  screen.pushKey(kbEnter);  // OK: back in the menu
  screen.pushCheck([&] { menuAfter = {screen.text(1, 8, 22), screen.text(1, 9, 22)}; });
  screen.pushKey(kbAltX);
  app.run();
  EXPECT_EQ(overlap, (std::vector<std::string>{"-X╔═[■]═", "──║     "}));
  EXPECT_EQ(frame, 0x7F);
  EXPECT_EQ(menuAfter, (std::vector<std::string>{"│ Exit        Alt-X │▒", "└───────────────────┘▒"}));
  EXPECT_EQ(screen.exhaustedReads(), 0);
}

}  // namespace
