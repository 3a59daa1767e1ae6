// Hot letters that several controls of one dialog share: Alt with a letter
// a button has presses the button; each press of a letter that no button
// has moves the focus to the next control that has it and presses nothing;
// a letter that only one control has acts at once.

#include <gtest/gtest.h>

#include "kit/button.h"
#include "kit/checkBoxes.h"
#include "kit/commands.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kit/label.h"
#include "kit/radioButtons.h"
#include "kitFixture.h"

namespace {

// A small player dialog: S~o~phomore, ~O~utfield and ~O~K share O;
// ~C~atcher and ~C~ancel share C; ~S~enior and ~S~hort share S, which no
// button has; ~N~ame (a label) and ~J~unior are alone.
struct SharedLetters {
  SharedLetters() : d(TRect(10, 3, 60, 17), "Player") {
    name = new TInputLine(TRect(12, 1, 30, 2), 10);
    d.insert(name);
    d.insert(new TLabel(TRect(2, 1, 10, 2), "~N~ame:", name));
    grade = new TRadioButtons(TRect(2, 3, 17, 7), {"~F~reshman", "S~o~phomore", "~J~unior", "~S~enior"});
    d.insert(grade);
    positions = new TCheckBoxes(TRect(20, 3, 48, 6), {"~I~nfield", "~O~utfield", "~P~itcher", "~C~atcher", "~S~hort"});
    d.insert(positions);
    ok = new TButton(TRect(5, 9, 15, 11), "~O~K", cmOK, bfDefault);
    d.insert(ok);
    cancel = new TButton(TRect(20, 9, 30, 11), "~C~ancel", cmCancel, bfNormal);
    d.insert(cancel);
    name->focus();
  }
  const char* focusedName() const {
    if (d.current == name) return "name";
    if (d.current == grade) return "grade";
    if (d.current == positions) return "positions";
    if (d.current == ok) return "OK";
    if (d.current == cancel) return "Cancel";
    return "?";
  }
  TDialog d;
  TInputLine* name;
  TRadioButtons* grade;
  TCheckBoxes* positions;
  TButton* ok;
  TButton* cancel;
};

using HotLetters = KitTest;

TEST_F(HotLetters, AltWithALetterAButtonSharesPressesTheButton) {
  struct Case {
    TKey key;
    uint16_t ends;
  };
  for (const Case& c : {Case{kbAltO, cmOK}, Case{kbAltC, cmCancel}}) {
    SharedLetters p;
    screen.pushKey(c.key);
    screen.pushKey(kbEsc);
    EXPECT_EQ(app.deskTop->execView(&p.d), c.ends) << keyName(c.key);
    // Neither the grade nor a position was chosen on the way.
    EXPECT_EQ(p.grade->value, 0);
    EXPECT_EQ(p.positions->value, 0);
  }
}

TEST_F(HotLetters, EachPressOfALetterNoButtonHasFocusesTheNextControlThatHasIt) {
  // From the name line: S goes grade, positions and round again.
  SharedLetters p;
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    screen.pushKey(kbAltS);
    screen.pushCheck([&] { seen.push_back(p.focusedName()); });
  }
  screen.pushKey(kbEsc);
  EXPECT_EQ(app.deskTop->execView(&p.d), cmCancel);
  EXPECT_EQ(seen, (std::vector<std::string>{"grade", "positions", "grade"}));
  EXPECT_EQ(p.grade->value, 0) << "nothing was pressed on the way";
  EXPECT_EQ(p.positions->value, 0);
}

TEST_F(HotLetters, SpaceThenPressesTheControlReached) {
  SharedLetters p;
  screen.pushKeys({kbAltS, kbAltS, ' ', kbEsc});  // the positions, then their first box
  app.deskTop->execView(&p.d);
  EXPECT_EQ(p.positions->value, 0b1);
}

TEST_F(HotLetters, ALetterThatOneControlHasActsAtOnce) {
  {
    SharedLetters p;
    screen.pushKeys({kbAltJ, kbAltN});  // Junior chosen; the label focuses its line
    std::string focusAfter;
    screen.pushCheck([&] { focusAfter = p.focusedName(); });
    screen.pushKey(kbEsc);
    app.deskTop->execView(&p.d);
    EXPECT_EQ(p.grade->value, 2);
    EXPECT_EQ(focusAfter, "name");
  }
  {
    SharedLetters p;
    screen.pushKey(kbAltP);  // Pitcher, alone with its P
    screen.pushKey(kbEsc);
    app.deskTop->execView(&p.d);
    EXPECT_EQ(p.positions->value, 0b100);
  }
}

TEST_F(HotLetters, ThePlainLetterMovesLikeAltWhenTheFocusedControlDoesNotTakeIt) {
  SharedLetters p;
  p.ok->focus();
  std::vector<std::string> seen;
  for (int i = 0; i < 2; ++i) {
    screen.pushKey('o');
    screen.pushCheck([&] { seen.push_back(p.focusedName()); });
  }
  screen.pushKey(kbEsc);
  EXPECT_EQ(app.deskTop->execView(&p.d), cmCancel);
  EXPECT_EQ(seen, (std::vector<std::string>{"grade", "grade"}))
      << "on the grade buttons o is Sophomore's own letter, which the buttons take";
  EXPECT_EQ(p.grade->value, 1);
}

}  // namespace
