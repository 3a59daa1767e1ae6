// Input lines: editing keys, the selection on entry, the length limit,
// insert and overwrite, sideways scrolling and the mouse.

#include <string>
#include <vector>

#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kitFixture.h"

namespace {

// An input line of |maxLen| characters at |bounds| in |d|, holding |text|
// (set as the dialog's data, so that it is selected when the line is entered).
TInputLine* addLine(TDialog& d, const TRect& bounds, int maxLen, const std::string& text = {}) {
  auto* line = new TInputLine(bounds, maxLen);
  d.insert(line);
  if (!text.empty()) {
    TDataRecord rec;
    rec.addText(text);
    d.setRecord(rec);
  }
  return line;
}

struct EditCase {
  const char* name;
  std::string start;
  std::vector<TKey> keys;
  std::string expected;
  int cursor;  // curPos afterwards
};

std::ostream& operator<<(std::ostream& os, const EditCase& c) { return os << c.name; }

class InputLineEditing : public KitTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(InputLineEditing, KeysEditTheText) {
  const EditCase& c = GetParam();
  TDialog d(TRect(10, 5, 40, 10), "Edit");
  TInputLine* line = addLine(d, TRect(2, 2, 22, 3), 8, c.start);
  for (TKey k : c.keys) screen.pushKey(k);
  int cursor = -1;
  screen.pushCheck([&] { cursor = line->curPos; });
  screen.pushKey(kbEsc);
  app.deskTop->execView(&d);
  EXPECT_EQ(line->text(), c.expected);
  EXPECT_EQ(cursor, c.cursor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputLineEditing,
    ::testing::Values(
        EditCase{"typing replaces the selected text", "Tigers", {'L', 'i'}, "Li", 2},
        EditCase{"an arrow keeps the text and ends the selection", "Tigers", {kbLeft, 'x'}, "Tigerxs", 6},
        EditCase{"Home then typing inserts at the start", "Tigers", {kbHome, 'A'}, "ATigers", 1},
        EditCase{"End after Home", "ab", {kbHome, kbEnd, 'c'}, "abc", 3},
        EditCase{"Backspace deletes the selection", "Tigers", {kbBack}, "", 0},
        EditCase{"Backspace deletes before the cursor", "Tigers", {kbEnd, kbBack, kbBack}, "Tige", 4},
        EditCase{"Del deletes at the cursor", "Tigers", {kbHome, kbDel, kbRight, kbDel}, "iers", 1},
        EditCase{"Del at the end does nothing", "ab", {kbEnd, kbDel}, "ab", 2},
        EditCase{"at most eight characters", "", {'1', '2', '3', '4', '5', '6', '7', '8', '9'}, "12345678", 8},
        EditCase{"Ins switches to overwrite", "abcd", {kbHome, kbIns, 'X', 'Y'}, "XYcd", 2},
        EditCase{"overwrite extends at the end up to the limit", "abcdefg", {kbEnd, kbIns, 'h', 'i'}, "abcdefgh", 8},
        EditCase{"Left and Right stop at the ends", "ab", {kbHome, kbLeft, kbLeft, 'x', kbEnd, kbRight, 'y'}, "xaby", 4},
        EditCase{"bytes above 127 are kept as typed", "", {0xE9, 'a'}, "\xE9" "a", 2},
        EditCase{"Ctrl-Left goes to the start of the word, then the one before", "ab cd", {kbEnd, kbCtrlLeft, 'X', kbCtrlLeft, kbCtrlLeft, 'Y'}, "Yab Xcd", 1},
        EditCase{"Ctrl-Right goes to the start of the next word, then the end", "ab  cd", {kbHome, kbCtrlRight, 'X', kbCtrlRight, 'Y'}, "ab  XcdY", 8},
        EditCase{"Ctrl-Left and Ctrl-Right stop at the ends", "a b", {kbHome, kbCtrlLeft, kbCtrlRight, kbCtrlRight, kbCtrlRight, 'c'}, "a bc", 4},
        EditCase{"Ctrl-Y clears the line", "Tigers", {kbHome, kbCtrlY}, "", 0},
        EditCase{"Ctrl-Y clears, then typing starts afresh", "Tigers", {kbCtrlY, 'O', 'x'}, "Ox", 2},
        EditCase{"Shift-Left selects what typing replaces", "abcd", {kbEnd, kbShiftLeft, kbShiftLeft, 'X'}, "abX", 3},
        EditCase{"Shift-Home selects to the start", "abcd", {kbEnd, kbLeft, kbShiftHome, kbDel}, "d", 0},
        EditCase{"Shift-End selects to the end", "abcd", {kbHome, kbRight, kbShiftEnd, kbBack}, "a", 1},
        EditCase{"Ctrl-Shift-Left selects to the start of the word", "ab cd", {kbEnd, kbCtrlLeft | kmShift, 'X'}, "ab X", 4},
        EditCase{"Ctrl-Shift-Right selects word by word", "ab cd", {kbHome, kbCtrlRight | kmShift, kbCtrlRight | kmShift, kbDel}, "", 0},
        EditCase{"Shift-Right then Shift-Left shrinks the selection", "abcd", {kbHome, kbShiftRight, kbShiftRight, kbShiftRight, kbShiftLeft, 'X'}, "Xcd", 1},
        EditCase{"Shift-Left past the anchor turns the selection round", "abcd", {kbHome, kbRight, kbRight, kbShiftRight, kbShiftLeft, kbShiftLeft, 'X'}, "aXcd", 2},
        EditCase{"Shift-Left shrinks the selection made on entry", "ab", {kbShiftLeft, 'X'}, "Xb", 1},
        EditCase{"an arrow after Shift ends the selection", "abcd", {kbHome, kbShiftEnd, kbRight, 'X'}, "abcdX", 5}));

using InputLineTest = KitTest;

// A typed character is stored as one Latin-1 byte; one outside Latin-1
// cannot be, and is refused with a beep instead of being dropped without a
// word or stored as something else.
TEST_F(InputLineTest, ACharacterOutsideLatin1IsRefusedWithABeep) {
  TDialog d(TRect(10, 5, 40, 10), "Edit");
  auto* line = new TInputLine(TRect(2, 2, 22, 3), 20);
  d.insert(line);
  screen.pushText("Mu");
  screen.pushKey(U'ñ');
  screen.pushKeys({'o', 'z', ' '});
  screen.pushKey(U'ł');   // Polish l with stroke
  screen.pushKey(U'€');
  screen.pushKey(0x1F600);  // an emoji
  screen.pushKey('!');
  std::string shown;
  screen.pushCheck([&] { shown = screen.text(13, 8, 10); });
  screen.pushKey(kbEsc);
  app.deskTop->execView(&d);
  EXPECT_EQ(line->text(), "Mu\xF1oz !");
  EXPECT_EQ(shown, "Muñoz !   ");
  EXPECT_EQ(screen.beeps(), 3);
}

TEST_F(InputLineTest, WideTextScrollsSidewaysWithArrowsAtTheEnds) {
  TDialog d(TRect(10, 5, 40, 10), "Scroll");
  addLine(d, TRect(2, 2, 12, 3), 30);  // 8 characters show
  std::vector<std::string> seen;
  screen.pushText("abcdefghijklmn");
  snapshot(seen, 12, 8, 10, 8);
  screen.pushKey(kbHome);
  std::vector<std::string> atHome;
  snapshot(atHome, 12, 8, 10, 8);
  screen.pushKey(kbEsc);
  app.deskTop->execView(&d);
  EXPECT_EQ(seen, (std::vector<std::string>{"◄hijklmn  "}));
  EXPECT_EQ(atHome, (std::vector<std::string>{" abcdefgh►"}));
}

TEST_F(InputLineTest, AClickOnTheLeftArrowScrollsBeforeTheNextKey) {
  TDialog d(TRect(10, 5, 40, 10), "Scroll");
  addLine(d, TRect(2, 2, 12, 3), 30);  // 8 characters show
  std::vector<std::string> seen;
  screen.pushText("abcdefghijklmn");
  screen.pushClick(12, 8);  // the left arrow
  snapshot(seen, 12, 8, 10, 8);
  screen.pushKey(kbEsc);
  app.deskTop->execView(&d);
  EXPECT_EQ(seen, (std::vector<std::string>{"◄ghijklmn "}));
}

TEST_F(InputLineTest, SelectionOnEntryIsShownAndClickPlacesTheCursor) {
  TDialog d(TRect(10, 5, 40, 10), "Mouse");
  TInputLine* line = addLine(d, TRect(2, 2, 22, 3), 20, "Tigers");
  uint8_t selected = 0, plain = 0;
  screen.pushCheck([&] {
    selected = screen.attrAt(13, 8);
    plain = screen.attrAt(20, 8);
  });
  screen.pushClick(15, 8);  // between "Ti" and "gers"
  screen.pushKey('X');
  screen.pushMouse(evMouseDown, 14, 8, mbLeftButton, true);  // a double click selects all
  screen.pushMouse(evMouseUp, 14, 8);
  screen.pushKey('Z');
  screen.pushKey(kbEsc);
  app.deskTop->execView(&d);
  EXPECT_EQ(selected, 0x2F);
  EXPECT_EQ(plain, 0x1F);
  EXPECT_EQ(line->text(), "Z");
}

TEST_F(InputLineTest, DraggingSelectsAndTypingReplacesTheSelection) {
  TDialog d(TRect(10, 5, 40, 10), "Mouse");
  TInputLine* line = addLine(d, TRect(2, 2, 22, 3), 20, "Tigers");
  screen.pushMouse(evMouseDown, 14, 8);   // before 'i'
  screen.pushMouse(evMouseMove, 17, 8);   // after 'e'
  screen.pushMouse(evMouseUp, 17, 8);
  screen.pushKey('-');
  screen.pushKey(kbEsc);
  app.deskTop->execView(&d);
  EXPECT_EQ(line->text(), "T-rs");
}

}  // namespace
