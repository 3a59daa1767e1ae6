// The colour, black-and-white and monochrome palettes: the cells where the
// modes differ (a dialog's frame, its default button and focused input line,
// a greyed and a highlighted menu item, the help window's eight entries), and
// that a monochrome screen is only ever asked for attributes it can show.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kit/application.h"
#include "kit/button.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/help/helpCompiler.h"
#include "kit/help/helpFileFormat.h"
#include "kit/help/helpWindow.h"
#include "kit/inputLine.h"
#include "kit/platform/memoryScreen.h"
#include "kit/menuBar.h"
#include "kit/staticText.h"

namespace {

enum : uint16_t { cmOpenFile = 200, cmCloseFile = 201, cmSaveFile = 202 };

TMenuBar* makeMenuBar(TRect r) {
  r.b.y = r.a.y + 1;
  TMenu file;
  file.item("~O~pen", cmOpenFile).item("~C~lose", cmCloseFile).item("~S~ave", cmSaveFile);
  TMenu bar;
  bar.subMenu("~F~ile", std::move(file));
  return new TMenuBar(r, std::move(bar));
}

class ModeApp : public TApplication {
 public:
  explicit ModeApp(TScreen& s) : TApplication(s, TProgramHooks{nullptr, &makeMenuBar, nullptr}) {
    disableCommand(cmCloseFile);
  }
};

THelpFile oneTopic() {
  THelpBook book;
  std::vector<std::string> errors;
  EXPECT_TRUE(compileHelp({{"s.txt", ".topic 1\n.title Index\nSee {Open:2} and {Close:2}.\n"
                                     ".topic 2\n.title File\nFiles.\n"}},
                          book, errors));
  THelpFile file;
  EXPECT_TRUE(file.load(encodeHelpFile(book)));
  return file;
}

// Attributes a monochrome screen shows: normal, bright, reverse, bright on
// reverse, and the underlined forms (bright underlined on reverse too).
const std::set<uint8_t> kMonoAttrs = {0x07, 0x0F, 0x70, 0x7F, 0x01, 0x09, 0x79};

void expectMonoOnly(const TMemoryScreen& screen, const char* where) {
  TPoint s = screen.size();
  for (int y = 0; y < s.y; ++y)
    for (int x = 0; x < s.x; ++x)
      EXPECT_TRUE(kMonoAttrs.count(screen.attrAt(x, y)))
          << where << ": attribute 0x" << std::hex << int(screen.attrAt(x, y)) << std::dec << " at (" << x << ","
          << y << ")";
}

struct ModeCase {
  TScreenMode mode;
  const char* name;
  uint8_t frame, text, defaultButton, inputFocused, greyedItem, highlightedItem;
  uint8_t help[8];  // frame passive, active, icons, bar page, bar icons, text, reference, selected reference
};

const ModeCase kCases[] = {
    {smColor, "colour", 0x7F, 0x70, 0x2B, 0x2F, 0x78, 0x20, {0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E}},
    {smBW, "black-and-white", 0x7F, 0x70, 0x0F, 0x70, 0x78, 0x07, {0x07, 0x07, 0x0F, 0x70, 0x70, 0x07, 0x0F, 0x70}},
    {smMono, "monochrome", 0x70, 0x70, 0x0F, 0x70, 0x70, 0x0F, {0x07, 0x07, 0x0F, 0x70, 0x70, 0x07, 0x0F, 0x70}},
};

class ScreenModeTest : public ::testing::TestWithParam<ModeCase> {};

// The help window (78 x 20) fills the desktop from screen (1,1): its text
// starts at (2,2), its vertical bar is column 78. A dialog in front of it at
// screen (40,10) makes its frame passive.
TEST_P(ScreenModeTest, CellsTakeTheModesPalette) {
  const ModeCase& c = GetParam();
  TMemoryScreen screen(80, 25, c.mode);
  ModeApp app(screen);
  app.deskTop->insert(new THelpWindow(oneTopic(), 1));

  TDialog d(TRect(39, 9, 75, 19), "Mode");
  d.insert(new TStaticText(TRect(2, 2, 20, 3), "Some text"));
  d.insert(new TButton(TRect(2, 6, 12, 8), "~O~K", cmOK, bfDefault));
  auto* line = new TInputLine(TRect(2, 4, 20, 5), 16);
  d.insert(line);
  line->setRecord(TDataRecord().addText("abc"));
  screen.pushCheck([&] {
    EXPECT_EQ(screen.attrAt(39, 10), c.frame) << "dialog frame";
    EXPECT_EQ(screen.attrAt(41, 12), c.text) << "static text";
    EXPECT_EQ(screen.attrAt(41, 16), c.defaultButton) << "default button";
    EXPECT_EQ(screen.attrAt(42, 14), c.inputFocused) << "focused input line";
    EXPECT_EQ(screen.attrAt(1, 2), c.help[0]) << "help frame passive";
    if (c.mode == smMono) expectMonoOnly(screen, "dialog over the help window");
  });
  app.deskTop->execView(&d);

  screen.pushCheck([&] {
    EXPECT_EQ(screen.attrAt(1, 2), c.help[1]) << "help frame active";
    EXPECT_EQ(screen.attrAt(4, 2), c.help[2]) << "help frame icon";
    EXPECT_EQ(screen.attrAt(78, 8), c.help[3]) << "help scroll bar page";
    EXPECT_EQ(screen.attrAt(78, 3), c.help[4]) << "help scroll bar arrow";
    EXPECT_EQ(screen.attrAt(2, 3), c.help[5]) << "help text";
    EXPECT_EQ(screen.attrAt(16, 3), c.help[6]) << "help reference";
    EXPECT_EQ(screen.attrAt(7, 3), c.help[7]) << "help selected reference";
  });
  screen.pushKey(kbAltF);
  screen.pushCheck([&] {
    EXPECT_EQ(screen.attrAt(5, 2), c.highlightedItem) << "highlighted menu item";
    EXPECT_EQ(screen.attrAt(5, 3), c.greyedItem) << "greyed menu item";
    // Plainly different from an enabled one, on every screen.
    EXPECT_NE(screen.attrAt(5, 3), screen.attrAt(5, 4)) << "greyed and enabled menu items";
    EXPECT_NE(screen.attrAt(6, 3), screen.attrAt(6, 4)) << "greyed and enabled menu items";
    if (c.mode == smMono) expectMonoOnly(screen, "open menu over the help window");
  });
  screen.pushKey(kbEsc);
  app.run();
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreenModeTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.mode == smColor ? "Color"
                                                                   : test.param.mode == smBW  ? "BlackAndWhite"
                                                                                              : "Mono"); });

}  // namespace
