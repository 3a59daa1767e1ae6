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
        EditCase{"bytes above 127 are kept as typed", "", {0xE9, 'a'}, "\xE9" "a", 2}));

using InputLineTest = KitTest;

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
