// List viewers and list boxes: layout and colours, focus movement, columns,
// the empty list, mouse and Space selection, the marked-item hook, and the
// sorted list box's type-ahead search.

#include "kit/listBox.h"

#include "kit/dialog.h"
#include "kit/sortedListBox.h"
#include "kitFixture.h"

namespace {

// Records the item-selected broadcasts that reach its dialog.
struct SelectionSpy : TView {
  SelectionSpy() : TView(TRect(0, 0, 0, 0)) { eventMask = evBroadcast; }
  void handleEvent(TEvent& e) override {
    if (e.what == evBroadcast && e.message.command == cmListItemSelected)
      picked.push_back(static_cast<TListViewer*>(e.message.infoPtr)->focused);
  }
  std::vector<int> picked;
};

struct MarkedListBox : TListBox {
  using TListBox::TListBox;
  bool isSelected(int item) const override { return item == 2 || item == 4; }
};

// Toggles an item's mark when the mouse is released over it.
struct TogglingListBox : TListBox {
  using TListBox::TListBox;
  void itemReleased(int item) override { released.push_back(item); }
  std::vector<int> released;
};

// A dialog at (10,3)-(50,15) on the desktop (screen rows 4..15) with a
// six-row list at dialog (2,2)-(30,8), i.e. screen (12,6)-(40,12), and its
// scroll bar in screen column 40.
struct ListTest : KitTest {
  TDialog d{TRect(10, 3, 50, 15), "Pick"};
  TScrollBar* bar = new TScrollBar(TRect(30, 2, 31, 8));
  SelectionSpy* spy = new SelectionSpy;
  TOrderedStringCollection items;

  template <class List = TListBox>
  List* add(int count, int cols = 1) {
    for (int i = 0; i < count; ++i) items.insert("Item " + std::to_string(i));
    auto* l = new List(TRect(2, 2, 30, 8), cols, bar);
    d.insert(spy);
    d.insert(bar);
    d.insert(l);
    l->newList(&items);
    return l;
  }
};

TEST_F(ListTest, DrawsItemsWithFocusedColourAndScrollBar) {
  add(3);
  std::vector<std::string> seen;
  snapshot(seen, 12, 6, 29, 12);
  app.deskTop->execView(&d);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      " Item 0                     ▲",
                      " Item 1                     ■",
                      " Item 2                     ░",
                      "                            ░",
                      "                            ░",
                      "                            ▼",
                      "                             "}));
}

TEST_F(ListTest, ColoursFocusedMarkedAndNormalRowsAndMarkersOnRequest) {
  add<MarkedListBox>(6)->focusItem(4);
  screen.pushCheck([&] {
    EXPECT_EQ(screen.attrAt(13, 6), 0x30);   // normal
    EXPECT_EQ(screen.attrAt(13, 8), 0x3E);   // marked by the hook
    EXPECT_EQ(screen.attrAt(13, 10), 0x2F);  // focused wins over marked
  });
  TListViewer::showMarkers = true;
  screen.pushCheck([&] {});
  std::vector<std::string> seen;
  snapshot(seen, 12, 8, 28, 10);
  app.deskTop->execView(&d);
  TListViewer::showMarkers = false;
  EXPECT_EQ(seen, (std::vector<std::string>{"»Item 2                    «",
                                            " Item 3                     ",
                                            "►Item 4                    ◄"}));
}

TEST_F(ListTest, KeysMoveTheFocusWithinTheList) {
  TListBox* l = add(20);
  struct Step {
    TKey key;
    int focused;
    int top;
  } steps[] = {
      {kbUp, 0, 0},       {kbDown, 1, 0},      {kbEnd, 5, 0},        {kbPgDn, 11, 6},
      {kbHome, 6, 6},     {kbCtrlPgDn, 19, 14}, {kbPgUp, 13, 13},    {kbDown, 14, 13},
      {kbCtrlPgUp, 0, 0}, {kbLeft, 0, 0},      {kbPgUp, 0, 0},       {kbCtrlPgDn, 19, 14},
      {kbPgDn, 19, 14},   {kbDown, 19, 14},
  };
  for (const Step& s : steps) {
    TEvent e = TEvent::key(s.key);
    l->handleEvent(e);
    EXPECT_EQ(l->focused, s.focused) << keyName(s.key);
    EXPECT_EQ(l->topItem, s.top) << keyName(s.key);
    EXPECT_EQ(bar->value, s.focused);
  }
  TEvent other = TEvent::key(kbLeft);
  l->handleEvent(other);
  EXPECT_EQ(other.what, evKeyDown);  // one column: Left passes on
}

TEST_F(ListTest, ColumnsAreDividedAndLeftRightMoveByAColumn) {
  TListBox* l = add(14, 2);  // columns of 14 cells: divider at list x 14
  std::vector<std::string> seen;
  snapshot(seen, 12, 6, 28, 7);
  screen.pushCheck([&] { EXPECT_EQ(screen.attrAt(26, 6), 0x31); });
  screen.pushKeys({kbRight, kbDown});
  screen.pushCheck([&] { EXPECT_EQ(l->focused, 7); });
  screen.pushKeys({kbRight, kbRight});
  screen.pushCheck([&] {
    EXPECT_EQ(l->focused, 13);
    EXPECT_EQ(l->topItem, 6);
  });
  screen.pushKey(kbLeft);
  screen.pushCheck([&] { EXPECT_EQ(l->focused, 7); });
  app.deskTop->execView(&d);
  EXPECT_EQ(seen, (std::vector<std::string>{" Item 0       │ Item 6      ",
                                            " Item 1       │ Item 7      "}));
}

TEST_F(ListTest, AnEmptyListSaysSo) {
  TListBox* l = add(0);
  std::vector<std::string> seen;
  snapshot(seen, 12, 6, 10, 7);
  screen.pushKeys({kbDown, U' '});
  app.deskTop->execView(&d);
  EXPECT_EQ(seen, (std::vector<std::string>{" <empty>  ", "          "}));
  EXPECT_EQ(l->focused, 0);
  EXPECT_TRUE(spy->picked.empty());
}

TEST_F(ListTest, ClickFocusesDoubleClickAndSpaceSelect) {
  TListBox* l = add(10);
  screen.pushClick(15, 8);
  screen.pushCheck([&] { EXPECT_EQ(l->focused, 2); });
  screen.pushClick(15, 9, true);
  screen.pushKeys({kbDown, U' '});
  screen.pushClick(15, 13);  // below the list: nothing
  // Held down and dragged below the list, the focus follows and scrolls.
  screen.pushMouse(evMouseDown, 15, 6);
  screen.pushMouse(evMouseMove, 15, 11);
  screen.pushMouse(evMouseMove, 15, 13);
  screen.pushMouse(evMouseAuto, 15, 13);
  screen.pushMouse(evMouseUp, 15, 13, 0);
  screen.pushCheck([&] {
    EXPECT_EQ(l->focused, 7);
    EXPECT_EQ(l->topItem, 2);
  });
  // The scroll bar's arrows move the focus too.
  screen.pushClick(40, 11);
  screen.pushCheck([&] { EXPECT_EQ(l->focused, 8); });
  app.deskTop->execView(&d);
  EXPECT_EQ(spy->picked, (std::vector<int>{3, 4}));
}

// Letters match without regard to case; the prefix keeps what was typed.
TEST_F(ListTest, TheReleaseHookGetsTheItemUnderTheMouse) {
  auto* l = add<TogglingListBox>(4);
  screen.pushClick(15, 7);
  screen.pushMouse(evMouseDown, 15, 6);
  screen.pushMouse(evMouseUp, 15, 8, 0);  // released over another item: it is focused
  screen.pushCheck([&] { EXPECT_EQ(l->focused, 2); });
  screen.pushClick(15, 11);  // below the last item
  screen.pushClick(15, 6, true);
  app.deskTop->execView(&d);
  EXPECT_EQ(l->released, (std::vector<int>{1, 2, -1, 0}));
  EXPECT_EQ(spy->picked, std::vector<int>{0});
}

TEST_F(ListTest, TypeAheadFindsTheFirstItemWithThePrefix) {
  TStringCollection teams;
  for (const char* t : {"cubs", "Eagles", "Bears", "Cardinals", "Blue Sox"}) teams.insert(t);
  auto* l = new TSortedListBox(TRect(2, 2, 30, 8), 1, bar);
  d.insert(spy);
  d.insert(bar);
  d.insert(l);
  l->newList(&teams);  // Bears, Blue Sox, Cardinals, Eagles, cubs
  struct Step {
    TKey key;
    int focused;
    const char* prefix;
  } steps[] = {
      {'c', 2, "c"},   {'U', 4, "cU"},  {'x', 4, "cU"},   {kbBack, 2, "c"}, {kbBack, 2, ""},
      {'b', 0, "b"},   {'l', 1, "bl"},  {'u', 1, "blu"},  {'e', 1, "blue"}, {' ', 1, "blue "},
      {'S', 1, "blue S"}, {kbDown, 2, ""}, {'e', 3, "e"},
  };
  for (const Step& s : steps) {
    TEvent e = TEvent::key(s.key);
    l->handleEvent(e);
    EXPECT_EQ(l->focused, s.focused) << keyName(s.key);
    EXPECT_EQ(l->searchText(), s.prefix) << keyName(s.key);
    EXPECT_EQ(e.what, evNothing);
  }
  EXPECT_EQ(l->cursor, (TPoint{2, 3}));
  TEvent space = TEvent::key(kbDown);
  l->handleEvent(space);
  space = TEvent::key(' ');
  l->handleEvent(space);  // no search under way: Space selects
  EXPECT_EQ(spy->picked, std::vector<int>{4});
}

}  // namespace

namespace {

// The wheel over the list (screen rows 6..11) scrolls it three rows a notch;
// the focus stays where it was while it is on the page, else it is kept on
// the nearest visible row. Several columns scroll a column at a time.
TEST_F(ListTest, TheWheelScrollsThreeRowsAndKeepsTheFocusOnThePage) {
  TListBox* l = add(20);
  struct Step {
    uint8_t wheel;
    int top;
    int focused;
  } steps[] = {{mwDown, 3, 3}, {mwDown, 6, 6}, {mwUp, 3, 6}, {mwDown, 6, 6}, {mwDown, 9, 9},
               {mwDown, 12, 12}, {mwDown, 14, 14}, {mwDown, 14, 14}, {mwUp, 11, 14}, {mwUp, 8, 13},
               {mwUp, 5, 10}, {mwUp, 2, 7}, {mwUp, 0, 5}, {mwUp, 0, 5}};
  for (const Step& s : steps) {
    screen.pushWheel(20, 8, s.wheel);
    screen.pushCheck([&, s] {
      EXPECT_EQ(l->topItem, s.top) << (s.wheel == mwUp ? "up" : "down");
      EXPECT_EQ(l->focused, s.focused);
      EXPECT_EQ(bar->value, s.focused);
    });
  }
  std::vector<std::string> seen;
  snapshot(seen, 12, 6, 28, 7);
  app.deskTop->execView(&d);
  EXPECT_EQ(seen, (std::vector<std::string>{" Item 0                     ", " Item 1                     "}));
}

TEST_F(ListTest, TheWheelMovesSeveralColumnsAColumnAtATime) {
  TListBox* l = add(30, 2);  // six rows: a page is twelve items, the last page starts at 18
  for (uint8_t wheel : {mwDown, mwDown, mwDown, mwDown, mwUp}) screen.pushWheel(20, 8, wheel);
  std::vector<int> tops;
  screen.pushCheck([&] { tops.push_back(l->topItem); });
  app.deskTop->execView(&d);
  EXPECT_EQ(tops, std::vector<int>{12});
  EXPECT_EQ(l->focused, 18);
}

TEST_F(ListTest, TheWheelOverAnEmptyListDoesNothing) {
  TListBox* l = add(0);
  screen.pushWheel(20, 8, mwDown);
  app.deskTop->execView(&d);
  EXPECT_EQ(l->topItem, 0);
  EXPECT_EQ(l->focused, 0);
}

}  // namespace
