// Buttons and clusters: keys, hot letters, clicks, disabled commands, the
// layout of items in columns and the words they exchange.

#include <string>
#include <vector>

#include "kit/appPalette.h"
#include "kit/button.h"
#include "kit/checkBoxes.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kit/radioButtons.h"
#include "kitFixture.h"

namespace {

// A dialog at desktop (10,3), screen (10,4): positions, grade and buttons.
struct PlayerParts {
  PlayerParts() : d(TRect(10, 3, 60, 17), "Player") {
    grade = new TRadioButtons(TRect(2, 2, 17, 6), {"~F~reshman", "Sop~h~omore", "~J~unior", "~S~enior"});
    d.insert(grade);
    positions = new TCheckBoxes(TRect(20, 2, 48, 5), {"~I~nfield", "~O~utfield", "~P~itcher", "C~a~tcher", "~D~H"});
    d.insert(positions);
    ok = new TButton(TRect(5, 9, 15, 11), "~O~K", cmOK, bfDefault);
    d.insert(ok);
    cancel = new TButton(TRect(20, 9, 30, 11), "~C~ancel", cmCancel, bfNormal);
    d.insert(cancel);
    line = new TInputLine(TRect(2, 7, 20, 8), 10);
    d.insert(line);
  }
  TDialog d;
  TRadioButtons* grade;
  TCheckBoxes* positions;
  TButton* ok;
  TButton* cancel;
  TInputLine* line;
};

using ControlsTest = KitTest;

TEST_F(ControlsTest, ClustersLayOutItemsInColumnsWithTheirMarks) {
  PlayerParts p;
  TDataRecord rec;
  rec.addWord(3).addWord(0b10101).addText("");
  p.d.setRecord(rec);
  std::vector<std::string> seen;
  snapshot(seen, 12, 6, 46, 9);
  screen.pushKey(kbEsc);
  app.deskTop->execView(&p.d);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      " ( ) Freshman      [X] Infield   [ ] Catcher  ",
                      " ( ) Sophomore     [ ] Outfield  [X] DH       ",
                      " ( ) Junior        [X] Pitcher                ",
                      " (•) Senior                                   "}));
  TDataRecord out = p.d.record();
  EXPECT_EQ(out.word(0), 3);
  EXPECT_EQ(out.word(1), 0b10101);
}

TEST_F(ControlsTest, ArrowsSpaceAndHotLettersWorkTheClusters) {
  PlayerParts p;
  // Alt+J picks Junior from the input line; in the focused cluster the
  // arrows choose too.
  screen.pushKey(kbAltJ);
  screen.pushKey(kbUp);
  std::vector<uint16_t> grades;
  screen.pushCheck([&] { grades.push_back(p.grade->value); });
  screen.pushKey(kbTab);       // to the check boxes
  screen.pushKey(' ');         // Infield
  screen.pushKey(kbDown);
  screen.pushKey(kbRight);     // Outfield -> DH column
  screen.pushKey(' ');         // DH
  screen.pushKey('p');         // a plain letter inside the focused cluster
  screen.pushKey(kbAltD);      // DH off again
  screen.pushKey(kbEsc);
  app.deskTop->execView(&p.d);
  EXPECT_EQ(grades, (std::vector<uint16_t>{1}));
  EXPECT_EQ(p.positions->value, 0b00101);
}

TEST_F(ControlsTest, ClicksPressTheItemUnderTheMouse) {
  PlayerParts p;
  screen.pushClick(16, 8);  // "Junior" text
  screen.pushClick(33, 7);  // "Outfield" box
  screen.pushClick(50, 7);  // "DH" text
  screen.pushClick(50, 7);  // and off again
  screen.pushMouse(evMouseDown, 33, 8);  // press on Pitcher, release elsewhere: nothing
  screen.pushMouse(evMouseUp, 50, 12);
  screen.pushKey(kbEsc);
  app.deskTop->execView(&p.d);
  EXPECT_EQ(p.grade->value, 2);
  EXPECT_EQ(p.positions->value, 0b00010);
  EXPECT_EQ(p.d.current, p.positions);  // a click focuses the cluster
}

TEST_F(ControlsTest, ButtonsPressByClickSpaceAndHotLetter) {
  {
    PlayerParts p;
    screen.pushClick(32, 13);  // Cancel's face
    EXPECT_EQ(app.deskTop->execView(&p.d), cmCancel);
  }
  {
    PlayerParts p;
    screen.pushMouse(evMouseDown, 16, 13);  // OK, but released outside
    screen.pushMouse(evMouseMove, 16, 16);
    screen.pushMouse(evMouseUp, 16, 16);
    screen.pushKey(kbAltC);
    EXPECT_EQ(app.deskTop->execView(&p.d), cmCancel);
  }
  {
    PlayerParts p;
    screen.pushKeys({kbTab, kbTab, kbTab, ' '});  // line -> grade -> positions -> OK
    EXPECT_EQ(app.deskTop->execView(&p.d), cmOK);
  }
  {
    PlayerParts p;
    p.grade->focus();
    screen.pushKey('c');  // not an item of the grade cluster: Cancel takes the plain letter
    EXPECT_EQ(app.deskTop->execView(&p.d), cmCancel);
  }
  EXPECT_EQ(screen.exhaustedReads(), 0);
}

TEST_F(ControlsTest, ButtonDrawsPressedWhileTheMouseIsDownOverIt) {
  PlayerParts p;
  std::vector<std::string> up, down;
  snapshot(up, 15, 13, 11, 14);
  screen.pushMouse(evMouseDown, 17, 13);
  snapshot(down, 15, 13, 11, 14);
  screen.pushMouse(evMouseUp, 17, 13);
  app.deskTop->execView(&p.d);
  EXPECT_EQ(up, (std::vector<std::string>{"   OK    ▄ ", " ▀▀▀▀▀▀▀▀▀ "}));
  EXPECT_EQ(down, (std::vector<std::string>{"    OK     ", "           "}));
}

TEST_F(ControlsTest, ADisabledCommandGreysItsButtonWhichCannotBePressed) {
  app.disableCommand(cmOK);
  PlayerParts p;
  uint8_t face = 0;
  screen.pushCheck([&] { face = screen.attrAt(16, 13); });
  screen.pushKey(kbEnter);   // the default button is disabled
  screen.pushKey(kbAltO);    // Outfield, not OK
  screen.pushClick(17, 13);
  std::vector<uint16_t> ends;
  screen.pushCheck([&] { ends.push_back(p.d.endState); });
  screen.pushCheck([&] { app.enableCommand(cmOK); });
  screen.pushKey(kbAltC);    // cancel, so that the command set is looked at again
  app.deskTop->execView(&p.d);
  EXPECT_EQ(face, 0x78);
  EXPECT_EQ(ends, (std::vector<uint16_t>{0}));
  EXPECT_EQ(p.positions->value, 0b10);
  // Enabled again, the button takes part at the next event.
  PlayerParts again;
  screen.pushKey(kbEnter);
  EXPECT_EQ(app.deskTop->execView(&again.d), cmOK);
}

}  // namespace

namespace {

// The focused item of a radio button or check box cluster keeps its hot
// letter in the hot colour, on every screen mode; the other letters of the
// focused item take the focused colour.
TEST(ClusterHotLetters, TheFocusedItemKeepsItsHotLetterHighlighted) {
  for (TScreenMode mode : {smColor, smBW, smMono}) {
    SCOPED_TRACE(mode);
    TMemoryScreen screen(80, 25, mode);
    TApplication app(screen);
    PlayerParts p;  // "Freshman" at screen (17,6), "Sophomore" at (17,7)
    uint8_t focusedHot = 0, focusedText = 0, otherHot = 0, checkHot = 0;
    screen.pushKey(kbAltH);  // focuses Sophomore, its hot letter "h" at screen (20,7)
    screen.pushCheck([&] {
      focusedHot = screen.attrAt(20, 7);
      focusedText = screen.attrAt(17, 7);
      otherHot = screen.attrAt(17, 6);
    });
    screen.pushKey(kbTab);  // the positions: "Infield" focused, its "I" at screen (35,6)
    screen.pushCheck([&] { checkHot = screen.attrAt(35, 6); });
    screen.pushKey(kbEsc);
    app.deskTop->execView(&p.d);
    TPalette pal = standardAppPalette(mode);
    // The cluster's normal, selected and hot colours are entries 47, 48, 49.
    EXPECT_EQ(otherHot, pal[49]);
    EXPECT_EQ(focusedText, pal[48]);
    EXPECT_EQ(focusedHot, pal[49]);
    EXPECT_EQ(checkHot, pal[49]);
  }
}

}  // namespace
