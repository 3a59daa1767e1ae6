// The multi-mark list: Ins, Del and mouse releases mark items; marked rows
// show in the selected colour; getSelData reads the marks in item order.

#include "controls/selListBox.h"

#include <gtest/gtest.h>

#include "kit/application.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/platform/memoryScreen.h"
#include "kit/scrollBar.h"
#include "kit/stringCollection.h"

namespace {

// Records the list's item-selected broadcasts.
class selectionRecorder : public TView {
 public:
  selectionRecorder() : TView(TRect(0, 0, 1, 1)) { eventMask |= evBroadcast; }
  void handleEvent(TEvent& event) override {
    if (event.what == evBroadcast && event.message.command == cmListItemSelected) ++selections;
  }
  int selections = 0;
};

// A dialog at (10,2)-(50,14) with a five-row list of eight names at (4,3):
// the list's first row is screen row 6, its text starts at column 15.
class MarkList : public ::testing::Test {
 protected:
  MarkList() {
    for (const char* n :
         {"Adams, Ann", "Baker, Bo", "Cole, Cy", "Dunn, Di", "Eck, Ed", "Fox, Flo", "Gray, Gus", "Hale, Hy"})
      names.insert(n);
    dialog = new TDialog(TRect(10, 2, 50, 14), "Select players for report");
    auto* bar = new TScrollBar(TRect(32, 3, 33, 8));
    dialog->insert(bar);
    list = new SelListBox(TRect(4, 3, 32, 8), 1, bar, 8);
    dialog->insert(list);
    list->newList(&names);
    recorder = new selectionRecorder;
    dialog->insert(recorder);
    list->select();
  }
  ~MarkList() override { delete dialog; }

  // Runs the dialog over the queued events (Esc at the end closes it) and
  // returns the marks.
  std::vector<uint16_t> run() {
    screen.pushCheck([&] { shown = screen.screenText(); });
    screen.pushKey(kbEsc);
    app.deskTop->execView(dialog);
    std::vector<uint16_t> marks(list->count);
    list->getSelData(marks.data());
    return marks;
  }

  // The list's five rows and its scroll bar as the screen showed them at
  // the last check queued.
  std::vector<std::string> listRows() const {
    std::vector<std::string> rows;
    for (int y = kTop; y < kTop + 5; ++y) rows.push_back(screen.text(14, y, 29));
    return rows;
  }

  static constexpr int kTop = 6;  // the screen row of the list's first row
  static constexpr int kX = 16;   // a column inside the list's text

  TMemoryScreen screen;
  TApplication app{screen};
  TOrderedStringCollection names;
  TDialog* dialog;
  SelListBox* list;
  selectionRecorder* recorder;
  std::string shown;
};

std::vector<uint16_t> marks(std::initializer_list<int> on) {
  std::vector<uint16_t> m(8, 0);
  for (int i : on) m[static_cast<size_t>(i)] = 1;
  return m;
}

TEST_F(MarkList, InsTogglesAndDelClearsTheFocusedItemWithoutMovingTheFocus) {
  screen.pushKeys({kbIns, kbDown, kbIns, kbIns, kbDown, kbIns, kbDel, kbDel, kbDown, kbDel, kbDown, kbIns});
  EXPECT_EQ(run(), marks({0, 4}));
  EXPECT_EQ(list->focused, 4);
}

TEST_F(MarkList, AClickFocusesTheItemUnderTheMouseAndTogglesIt) {
  screen.pushClick(kX, kTop + 2);
  screen.pushClick(kX, kTop + 4);
  screen.pushClick(kX, kTop + 4);  // a second click on the same item: unmarked again
  screen.pushClick(kX, kTop + 1);
  EXPECT_EQ(run(), marks({1, 2}));
  EXPECT_EQ(list->focused, 1);
  EXPECT_EQ(recorder->selections, 0);
}

TEST_F(MarkList, OnlyTheItemWhereTheButtonIsReleasedIsToggled) {
  screen.pushMouse(evMouseDown, kX, kTop);
  screen.pushMouse(evMouseMove, kX, kTop + 1);
  screen.pushMouse(evMouseMove, kX, kTop + 3);
  screen.pushMouse(evMouseUp, kX, kTop + 3);
  EXPECT_EQ(run(), marks({3}));
  EXPECT_EQ(list->focused, 3);
}

TEST_F(MarkList, AReleaseOutsideTheItemsTogglesNothing) {
  screen.pushMouse(evMouseDown, kX, kTop + 1);
  screen.pushMouse(evMouseMove, kX + 30, kTop + 1);
  screen.pushMouse(evMouseUp, kX + 30, kTop + 1);
  EXPECT_EQ(run(), marks({}));
}

TEST_F(MarkList, ADoubleClickTogglesTwiceAndSelectsTheItem) {
  screen.pushClick(kX, kTop + 2);
  screen.pushClick(kX, kTop + 2, true);
  EXPECT_EQ(run(), marks({}));
  EXPECT_EQ(recorder->selections, 1);
}

// Space marks as Ins does (the pickers say so below the list), and chooses
// nothing: only a double click selects the item.
TEST_F(MarkList, SpaceMarksAsInsDoes) {
  screen.pushKeys({kbDown, U' ', kbDown, U' ', U' '});
  EXPECT_EQ(run(), marks({1}));
  EXPECT_EQ(recorder->selections, 0);
}

TEST_F(MarkList, MarkedRowsAreDrawnInTheSelectedColourAndTheFocusedRowInTheFocusedColour) {
  uint8_t normal = 0, focusedColour = 0, marked = 0, markedRow = 0, focusRow = 0, plainRow = 0;
  screen.pushKeys({kbIns, kbDown, kbDown, kbIns, kbDown});
  screen.pushCheck([&] {
    normal = list->getColor(1);
    focusedColour = list->getColor(3);
    marked = list->getColor(4);
    markedRow = screen.attrAt(kX, kTop + 2);
    focusRow = screen.attrAt(kX, kTop + 3);
    plainRow = screen.attrAt(kX, kTop + 1);
  });
  std::vector<std::string> rows;
  screen.pushCheck([&] { rows = listRows(); });
  run();
  EXPECT_NE(marked, normal);
  EXPECT_EQ(markedRow, marked);
  EXPECT_EQ(focusRow, focusedColour);
  EXPECT_EQ(plainRow, normal);
  EXPECT_EQ(rows, (std::vector<std::string>{
                      " Adams, Ann                 ▲",
                      " Baker, Bo                  ░",
                      " Cole, Cy                   ■",
                      " Dunn, Di                   ░",
                      " Eck, Ed                    ▼",
                  }));
}

// Held below the list, the mouse scrolls it on; where the button comes up,
// in the scrolled list, is the item marked.
TEST_F(MarkList, DraggingBelowTheListScrollsItAndTheReleaseMarksTheItemUnderTheMouse) {
  screen.pushMouse(evMouseDown, kX, kTop);
  screen.pushMouse(evMouseMove, kX, kTop + 5);
  for (int i = 0; i < 5; ++i) screen.pushMouse(evMouseAuto, kX, kTop + 5);
  screen.pushMouse(evMouseMove, kX, kTop + 4);
  screen.pushMouse(evMouseUp, kX, kTop + 4);
  std::vector<std::string> rows;
  screen.pushCheck([&] { rows = listRows(); });
  EXPECT_EQ(run(), marks({6}));
  EXPECT_EQ(list->focused, 6);
  EXPECT_EQ(list->topItem, 2);
  EXPECT_EQ(rows, (std::vector<std::string>{
                      " Cole, Cy                   ▲",
                      " Dunn, Di                   ░",
                      " Eck, Ed                    ░",
                      " Fox, Flo                   ■",
                      " Gray, Gus                  ▼",
                  }));
  EXPECT_EQ(recorder->selections, 0);
}

TEST(SelListBoxMarks, TogglingAndClearingFollowTheFlagRules) {
  SelListBox list(TRect(0, 0, 20, 5), 1, nullptr, 3);
  list.toggleSelected(1);
  EXPECT_TRUE(list.isSelected(1));
  list.toggleSelected(1);
  EXPECT_FALSE(list.isSelected(1));
  list.toggleSelected(2);
  list.clearSelected(2);
  list.clearSelected(0);
  EXPECT_FALSE(list.isSelected(2));
  EXPECT_FALSE(list.isSelected(0));
  // Items outside the list are never marked and never written.
  list.toggleSelected(3);
  list.toggleSelected(-1);
  EXPECT_FALSE(list.isSelected(3));
  uint16_t out[4] = {9, 9, 9, 9};
  list.toggleSelected(0);
  list.getSelData(out);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], 0);
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(out[3], 9);
}

}  // namespace
