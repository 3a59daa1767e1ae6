// Dialogs: layout, focus and Tab order, labels, default button, Esc,
// validation on OK, data records, the close icon and dragging.

#include <string>
#include <vector>

#include "kit/button.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kit/label.h"
#include "kit/radioButtons.h"
#include "kitFixture.h"

namespace {

// The team dialog of the program: the controls in its insertion order.
struct TeamDialog {
  // Bounds are in desktop coordinates and the desktop starts on screen row 1, so this 49 by 9
  // dialog has its corner at screen (15, 7). A control at (x, y) inside it appears at screen (15 +
  // x, 7 + y), which is how the tests below pick their cells and clicks.
  explicit TeamDialog(uint16_t okFlags = bfDefault) : d(TRect(15, 6, 64, 15), "Add Team") {
    d.helpCtx = 16;
    // Each label takes a pointer to its control, so the control has to be created before the label
    // that names it.
    type = new TRadioButtons(TRect(2, 5, 16, 7), {"~B~aseball", "~S~oftball"});
    d.insert(type);
    d.insert(new TLabel(TRect(2, 4, 13, 5), "Team Type:", type));
    innings = new TInputLine(TRect(40, 4, 44, 5), 1);
    d.insert(innings);
    d.insert(new TLabel(TRect(20, 4, 38, 5), "Innings Per Game:", innings));
    ok = new TButton(TRect(19, 6, 29, 8), "~O~K", cmOK, okFlags);
    d.insert(ok);
    cancel = new TButton(TRect(35, 6, 45, 8), "~C~ancel", cmCancel, bfNormal);
    d.insert(cancel);
    // Inserted last although it is the topmost field, which gives it the initial focus and the
    // last place in the data record.
    name = new TInputLine(TRect(14, 2, 43, 3), 26);
    d.insert(name);
    d.insert(new TLabel(TRect(2, 2, 13, 3), "Team ~N~ame:", name));
  }
  TDialog d;
  TRadioButtons* type;
  TInputLine* innings;
  TButton* ok;
  TButton* cancel;
  TInputLine* name;
};

// Fields must come in the order the dialog inserts its controls: the cluster's word, then the
// innings text, then the name. Labels and buttons add nothing to the record.
TDataRecord teamRecord(uint16_t type, const std::string& innings, const std::string& name) {
  TDataRecord r;
  r.addWord(type).addText(innings).addText(name);
  return r;
}

using DialogTest = KitTest;

TEST_F(DialogTest, DrawsFrameTitleControlsAndShadow) {
  TeamDialog t;
  t.d.setRecord(teamRecord(0, "7", "Tigers"));
  std::vector<std::string> seen;
  // The 51 columns are the dialog's 49 plus two of shadow. The rows run from 7 to 17: nine of
  // dialog, one of shadow below it and one of plain desktop.
  snapshot(seen, 15, 7, 51, 17);
  TScreenBuffer shot;
  TPoint cursor;
  // Queued now but run inside execView's modal loop, so the cells and cursor are copied while the
  // dialog is still on the screen.
  screen.pushCheck([&] {
    shot = screen.cells();
    // The name line starts at column 15 + 14 = 29 and its text one column further in, so after the
    // six letters of "Tigers" the cursor is at 36.
    cursor = screen.cursor();
  });
  app.deskTop->execView(&t.d);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "╔═[■]══════════════ Add Team ═══════════════════╗▒▒",
                      "║                                               ║▒▒",
                      "║  Team Name:  Tigers                           ║▒▒",
                      "║                                               ║▒▒",
                      "║  Team Type:        Innings Per Game:   7      ║▒▒",
                      "║  (•) Baseball                                 ║▒▒",
                      "║  ( ) Softball       OK    ▄       Cancel  ▄   ║▒▒",
                      "║                   ▀▀▀▀▀▀▀▀▀       ▀▀▀▀▀▀▀▀▀   ║▒▒",
                      "╚═══════════════════════════════════════════════╝▒▒",
                      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
                      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒"}));
  // Colours that make the classic look.
  EXPECT_EQ(shot.at(15, 7).attr, 0x7F);   // white double frame on grey
  EXPECT_EQ(shot.at(18, 7).attr, 0x7A);   // close icon
  EXPECT_EQ(shot.at(20, 9).attr, 0x7F);   // label of the focused line
  EXPECT_EQ(shot.at(20, 11).attr, 0x70);  // label of another control
  EXPECT_EQ(shot.at(56, 11).attr, 0x1F);  // input line: white on blue
  // The K of "OK": the button starts at dialog column 19 and its centred text puts O at 22 and K
  // at 23, which are screen columns 37 and 38.
  EXPECT_EQ(shot.at(38, 13).attr, 0x2B);  // default button
  EXPECT_EQ(shot.at(37, 13).attr, 0x2E);  // its hot letter
  EXPECT_EQ(shot.at(54, 13).attr, 0x20);  // a plain button: black on green
  EXPECT_EQ(shot.at(43, 13).attr, 0x70);  // button shadow
  EXPECT_EQ(shot.at(64, 8).attr, 0x08);   // dialog shadow
  EXPECT_EQ(shot.at(17, 12).attr, 0x30);  // cluster
  // The cursor sits at the end of the selected name.
  EXPECT_EQ(cursor, (TPoint{36, 9}));
}

TEST_F(DialogTest, FocusStartsOnTheLastInsertedControlAndTabFollowsInsertionOrder) {
  TeamDialog t;
  std::vector<TView*> seen;
  // The inner lambda reads the focus when the event loop reaches it, not when look() is called, so
  // each look() reports the effect of the key queued before it.
  auto look = [&] { screen.pushCheck([&] { seen.push_back(t.d.current); }); };
  look();
  // Five Tabs go once round the five selectable controls and end on the name again; the labels are
  // skipped.
  for (int i = 0; i < 5; ++i) {
    screen.pushKey(kbTab);
    look();
  }
  screen.pushKey(kbShiftTab);
  look();
  screen.pushKey(kbEsc);
  EXPECT_EQ(app.deskTop->execView(&t.d), cmCancel);
  EXPECT_EQ(seen, (std::vector<TView*>{t.name, t.type, t.innings, t.ok, t.cancel, t.name, t.cancel}));
}

TEST_F(DialogTest, LabelsFocusTheirControlsByHotLetterAndClick) {
  TeamDialog t;
  std::vector<TView*> seen;
  // Moves the focus off the name first, since otherwise Alt-N would have nothing visible to
  // change.
  screen.pushKey(kbTab);
  screen.pushKey(kbAltN);
  screen.pushCheck([&] { seen.push_back(t.d.current); });
  screen.pushClick(40, 11);  // on "Innings Per Game:"
  screen.pushCheck([&] { seen.push_back(t.d.current); });
  screen.pushClick(19, 11);  // on "Team Type:"
  screen.pushCheck([&] { seen.push_back(t.d.current); });
  screen.pushKey(kbEsc);
  app.deskTop->execView(&t.d);
  EXPECT_EQ(seen, (std::vector<TView*>{t.name, t.innings, t.type}));
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndTypingReplacesTheText) {
  TeamDialog t;
  t.d.setRecord(teamRecord(0, "7", "Tigers"));
  // The focused line starts with its text selected, so the first letter typed replaces "Tigers"
  // instead of adding to it.
  screen.pushText("Lions");
  screen.pushKey(kbEnter);
  EXPECT_EQ(app.deskTop->execView(&t.d), cmOK);
  TDataRecord r = t.d.record();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r.word(0), 0);
  EXPECT_EQ(r.text(1), "7");
  EXPECT_EQ(r.text(2), "Lions");
  // Two bytes for the cluster's word, then one more than the length limit for each input line: 1 +
  // 1 and 26 + 1.
  EXPECT_EQ(t.d.dataSize(), 2u + 2u + 27u);
}

TEST_F(DialogTest, WithoutADefaultButtonEnterDoesNothingButAFocusedButtonTakesIt) {
  TeamDialog t(bfNormal);
  std::vector<uint16_t> endState;
  screen.pushKey(kbEnter);
  // An endState of 0 means the modal loop has not been told to end, so the Enter sent to the name
  // line had no effect.
  screen.pushCheck([&] { endState.push_back(t.d.endState); });
  screen.pushKeys({kbTab, kbTab, kbTab});  // to OK
  screen.pushKey(kbEnter);
  EXPECT_EQ(app.deskTop->execView(&t.d), cmOK);
  EXPECT_EQ(endState, (std::vector<uint16_t>{0}));
  // Zero means no read went past the end of the script, so it was a scripted key that ended the
  // dialog.
  EXPECT_EQ(screen.exhaustedReads(), 0);
}

TEST_F(DialogTest, EscapeAndTheCloseIconCancel) {
  {
    TeamDialog t;
    screen.pushKey(kbEsc);
    EXPECT_EQ(app.deskTop->execView(&t.d), cmCancel);
  }
  {
    // A fresh dialog, so that nothing left from the first run can affect the second.
    TeamDialog t;
    screen.pushClick(18, 7);
    EXPECT_EQ(app.deskTop->execView(&t.d), cmCancel);
  }
  EXPECT_EQ(screen.exhaustedReads(), 0);
}

TEST_F(DialogTest, DraggingTheTopRowMovesTheDialogWithinTheDesktop) {
  TeamDialog t;
  // The drag moves the origin by the mouse's own travel, (+5, +2), taking it from (15, 6) to (20,
  // 8).
  screen.pushMouse(evMouseDown, 30, 7);
  screen.pushMouse(evMouseMove, 35, 9);
  screen.pushMouse(evMouseUp, 35, 9);
  TPoint moved;
  screen.pushCheck([&] { moved = t.d.origin; });
  // The top row is now on screen row 8 + 1 = 9, so the second press has to land there. Its travel
  // of (-60, -14) would put the origin at (-40, -6), which is limited to (0, 0).
  screen.pushMouse(evMouseDown, 40, 9);
  screen.pushMouse(evMouseMove, -20, -5);
  screen.pushMouse(evMouseUp, -20, -5);
  TPoint limited;
  screen.pushCheck([&] { limited = t.d.origin; });
  screen.pushKey(kbEsc);
  app.deskTop->execView(&t.d);
  EXPECT_EQ(moved, (TPoint{20, 8}));
  EXPECT_EQ(limited, (TPoint{0, 0}));
}

TEST_F(DialogTest, TheResizeCommandMovesTheDialogFromTheKeyboard) {
  TeamDialog t;
  screen.pushCommand(cmResize);
  // Three steps right and one down take the origin from (15, 6) to (18, 7), and Enter keeps it.
  screen.pushKeys({kbRight, kbRight, kbRight, kbDown, kbEnter});
  TPoint kept, restored;
  screen.pushCheck([&] { kept = t.d.origin; });
  screen.pushCommand(cmResize);
  // This Esc ends only the move and puts back the position held when it began; the later Esc
  // closes the dialog.
  screen.pushKeys({kbLeft, kbUp, kbEsc});
  screen.pushCheck([&] { restored = t.d.origin; });
  screen.pushKey(kbEsc);
  EXPECT_EQ(app.deskTop->execView(&t.d), cmCancel);
  EXPECT_EQ(kept, (TPoint{18, 7}));
  EXPECT_EQ(restored, (TPoint{18, 7}));
  EXPECT_EQ(screen.exhaustedReads(), 0);
}

// A line that refuses OK while it holds "bad", and takes the focus then.
class PickyLine : public TInputLine {
 public:
  using TInputLine::TInputLine;
  // Cancel and cmValid pass without being counted, so a bad line can still be abandoned and asked
  // counts just the remaining queries, such as OK.
  bool valid(uint16_t command) override {
    if (command == cmCancel || command == cmValid) return true;
    ++asked;
    if (data == "bad") {
      focus();
      return false;
    }
    return true;
  }
  int asked = 0;
};

TEST_F(DialogTest, OkIsRefusedWhileAControlIsInvalidAndTheDialogKeepsWhatWasTyped) {
  TDialog d(TRect(10, 5, 50, 15), "Check");
  auto* picky = new PickyLine(TRect(2, 2, 20, 3), 10);
  d.insert(picky);
  auto* other = new TInputLine(TRect(2, 4, 20, 5), 10);
  d.insert(other);
  d.insert(new TButton(TRect(2, 6, 12, 8), "~O~K", cmOK, bfDefault));
  // Starts the focus away from the picky line, so finding it there after the refusal proves that
  // valid() moved it.
  other->focus();
  TDataRecord rec;
  rec.addText("bad").addText("kept");
  d.setRecord(rec);
  std::vector<TView*> focusAfterRefusal;
  screen.pushKey(kbEnter);
  screen.pushCheck([&] { focusAfterRefusal.push_back(d.current); });
  screen.pushText("good");  // the refused line's text is selected: typing replaces it
  screen.pushKey(kbEnter);
  EXPECT_EQ(app.deskTop->execView(&d), cmOK);
  EXPECT_EQ(focusAfterRefusal, (std::vector<TView*>{picky}));
  // One query for each Enter: the first refused with "bad", the second accepted with "good".
  EXPECT_EQ(picky->asked, 2);
  TDataRecord out = d.record();
  EXPECT_EQ(out.text(0), "good");
  EXPECT_EQ(out.text(1), "kept");
}

}  // namespace
