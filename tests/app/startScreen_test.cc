// What the coach sees at start: the title, the menu bar and its menus, the
// status line with its items and the team and game views.

#include <gtest/gtest.h>

#include "app/commandNumbers.h"
#include "appFixture.h"
#include "kit/appPalette.h"

namespace {

std::string padded(std::string text, size_t width = 80) {
  text.resize(width, ' ');
  return text;
}

std::string shades(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "\u2592";
  return s;
}

// Rows top..top+height-1 of columns x..x+width-1, each ending in '\n'.
std::string block(const TMemoryScreen& screen, int x, int top, int width, int height) {
  std::string out;
  for (int y = top; y < top + height; ++y) out += screen.text(x, y, width) + "\n";
  return out;
}

class StartScreen : public appFixture {};

TEST_F(StartScreen, ShowsTitleMenuBarAndStatusLine) {
  start();
  run();
  EXPECT_EQ(screen->rowText(0), padded("  Team      Game      Player      Enter      Report      Help"));
  EXPECT_EQ(screen->rowText(8), shades(30) + "SCORELOFT" + shades(41));
  EXPECT_EQ(screen->rowText(1), shades(80));
  EXPECT_EQ(screen->rowText(23), shades(80));
  EXPECT_EQ(screen->rowText(24), padded(" F1 Help  Alt-X Exit | Team: NONE                   Game: NONE"));
  // The team view starts at column width - 59, the game view at width - 29.
  EXPECT_EQ(screen->text(21, 24, 30), padded("| Team: NONE", 30));
  EXPECT_EQ(screen->text(51, 24, 29), padded(" Game: NONE", 29));
}

TEST_F(StartScreen, TitleAndStatusViewsTakeTheirOwnersColours) {
  start();
  run();
  TPalette palette = standardAppPalette(smColor);
  EXPECT_EQ(screen->attrAt(30, 8), palette[1]);  // the desktop's colour
  EXPECT_EQ(screen->attrAt(0, 8), palette[1]);
  EXPECT_EQ(screen->attrAt(21, 24), palette[2]);  // the status line's normal text
  EXPECT_EQ(screen->attrAt(79, 24), palette[2]);
  EXPECT_EQ(screen->attrAt(2, 24), palette[4]);   // the hot F1
}

TEST_F(StartScreen, StatusViewsFollowTheRightEdgeOfAWiderScreen) {
  start(120, 30);
  run();
  EXPECT_EQ(screen->text(61, 29, 30), padded("| Team: NONE", 30));
  EXPECT_EQ(screen->text(91, 29, 29), padded(" Game: NONE", 29));
  EXPECT_EQ(screen->rowText(8), shades(30) + "SCORELOFT" + shades(81));
}

struct menuCase {
  const char* name;
  TKey key;
  int x, width;
  std::string box;
};

std::ostream& operator<<(std::ostream& os, const menuCase& c) { return os << c.name; }

int lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

class Menus : public appFixture, public ::testing::WithParamInterface<menuCase> {};

TEST_P(Menus, EachMenuHoldsItsItemsInOrderWithTheHotKeyColumn) {
  const menuCase& c = GetParam();
  start();
  std::string shown;
  screen->pushKey(c.key);
  screen->pushCheck([&] { shown = block(*screen, c.x, 1, c.width, lines(c.box)); });
  screen->pushKey(kbEsc);
  run();
  EXPECT_EQ(shown, c.box);
}

INSTANTIATE_TEST_SUITE_P(AllMenus, Menus,
                         ::testing::Values(menuCase{"Team", kbAltT, 1, 29, R"(┌───────────────────────────┐
│ Select...                 │
│ Edit...                   │
│ Pitching Rules...         │
├───────────────────────────┤
│ Add...                    │
│ Remove...                 │
├───────────────────────────┤
│ Change Dir...             │
├───────────────────────────┤
│ Exit                Alt-X │
└───────────────────────────┘
)"},
                                           menuCase{"Game", kbAltG, 11, 23, R"(┌─────────────────────┐
│ Select...           │
│ Edit...             │
├─────────────────────┤
│ Add...              │
│ Remove...           │
├─────────────────────┤
│ Display Schedule... │
└─────────────────────┘
)"},
                                           menuCase{"Player", kbAltP, 21, 21, R"(┌───────────────────┐
│ Add...            │
│ Remove...         │
├───────────────────┤
│ Edit...           │
├───────────────────┤
│ Display Roster... │
└───────────────────┘
)"},
                                           menuCase{"Enter", kbAltE, 33, 21, R"(┌───────────────────┐
│ Game Score...     │
│ Scorebook...      │
│ Box Score...      │
│ Opponent Stats... │
├───────────────────┤
│ Hitting Stats...  │
│ Fielding Stats... │
│ Catching Stats... │
│ Pitching Stats... │
├───────────────────┤
│ Pitch Counts...   │
└───────────────────┘
)"},
                                           menuCase{"Report", kbAltR, 44, 27, R"(┌─────────────────────────┐
│ Team Game...            │
│ Team Season Games...    │
│ Team Season Players...  │
├─────────────────────────┤
│ Player Season...        │
├─────────────────────────┤
│ Season Leaders...       │
│ Season Web Pages...     │
├─────────────────────────┤
│ Pitcher Availability... │
│ Pitch Count Sheet...    │
├─────────────────────────┤
│ Close Report            │
└─────────────────────────┘
)"},
                                           menuCase{"Help", kbAltH, 56, 16, R"(┌──────────────┐
│ Index...     │
│ Help on help │
└──────────────┘
)"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(StartScreen, MenuTitlesCarryTheirTrailingBlanksAndHotLetters) {
  start();
  run();
  TPalette palette = standardAppPalette(smColor);
  // "~T~eam    " and its neighbours: each title is followed by four blanks
  // of its own before the kit's one-blank margins.
  for (int x : {2, 12, 22, 34, 45, 57}) EXPECT_EQ(screen->attrAt(x, 0), palette[4]) << "hot letter at " << x;
  EXPECT_EQ(screen->attrAt(3, 0), palette[2]);
}

TEST_F(StartScreen, F10OnTheStatusLineEntersTheMenuBar) {
  start();
  std::string row;
  screen->pushKeys({kbF10, kbEnter});
  screen->pushCheck([&] { row = screen->text(1, 2, 29); });
  screen->pushKeys({kbEsc, kbEsc});
  run();
  EXPECT_EQ(row, "│ Select...                 │");
}

TEST_F(StartScreen, ExitIsBoundToAltXAndEndsTheProgram) {
  start();
  screen->pushKey(kbAltX);
  run();
  EXPECT_EQ(screen->exhaustedReads(), 0);
}


}  // namespace

namespace {

TEST_F(StartScreen, AResizedTerminalKeepsTitleBackgroundAndStatusViewsInPlace) {
  start();
  std::string bottom, title, lastShaded;
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] { screen->resize(120, 30); });
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] {
    bottom = screen->rowText(29);
    title = screen->rowText(8);
    lastShaded = screen->rowText(28);
  });
  run();
  EXPECT_EQ(bottom, padded(" F1 Help  Alt-X Exit", 61) + padded("| Team: NONE", 30) + padded(" Game: NONE", 29));
  EXPECT_EQ(title, shades(30) + "SCORELOFT" + shades(81));
  EXPECT_EQ(lastShaded, shades(120));
}

TEST_F(StartScreen, ThePaletteEndsWithTheHelpWindowsEntriesForEachScreenMode) {
  EXPECT_EQ(statHelpEntries(smColor), TPalette({0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E}));
  EXPECT_EQ(statHelpEntries(smBW), TPalette({0x07, 0x07, 0x0F, 0x70, 0x70, 0x07, 0x0F, 0x70}));
  EXPECT_EQ(statHelpEntries(smMono), statHelpEntries(smBW));
  start();
  TPalette p = app->getPalette();
  ASSERT_EQ(p.size(), kAppPaletteSize + 8);
  EXPECT_EQ(p[kAppPaletteSize + 1], 0x37);
  EXPECT_EQ(p[kAppPaletteSize + 8], 0x1E);
  EXPECT_EQ(p[1], standardAppPalette(smColor)[1]);
}

}  // namespace
