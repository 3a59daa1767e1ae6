// The help window: a topic with its title and highlighted cross references,
// Tab and Shift-Tab between them, Enter and clicks following one, scrolling,
// the no-help topic, and Esc closing the window.

#include "kit/help/helpWindow.h"

#include "kit/help/helpCompiler.h"
#include "kit/help/helpFileFormat.h"
#include "kitFixture.h"

namespace {

THelpFile sampleHelp() {
  std::string index = ".topic 69\n.title Help Index\nTeams: {Select:11}, {Add:15}\nHelp: {Using help:1}\n";
  for (int i = 0; i < 30; ++i) index += "line " + std::to_string(i) + "\n";
  index += "Last: {Select again:11}\n";
  THelpBook book;
  std::vector<std::string> errors;
  EXPECT_TRUE(compileHelp({{"s.txt", index + ".topic 1\n.title Using help\nPress F1.\n"
                                             ".topic 11\n.title Team | Select...\nPick a team.\n"
                                             ".topic 15\n.title Team | Add...\nAdd a team.\n"}},
                          book, errors));
  THelpFile file;
  EXPECT_TRUE(file.load(encodeHelpFile(book)));
  return file;
}

// The 78 x 20 window is centred on the 80 x 23 desktop: screen (1,2)-(79,22);
// its 76 x 18 interior starts at screen (2,3).
struct HelpTest : KitTest {
  THelpWindow w{sampleHelp(), 69};
  THelpViewer* v = w.viewer();
  std::vector<std::string> text(int rows) const { return this->rows(2, 3, 76, 2 + rows); }
};

TEST_F(HelpTest, ShowsTheTopicInTheHelpColours) {
  std::vector<std::string> seen;
  screen.pushCheck([&] {
    seen = rows(1, 2, 78, 4);
    EXPECT_EQ(screen.attrAt(2, 3), 0x30);   // text
    EXPECT_EQ(screen.attrAt(9, 3), 0x1E);   // selected reference "Select"
    EXPECT_EQ(screen.attrAt(17, 3), 0x3E);  // other reference "Add"
    EXPECT_EQ(screen.attrAt(1, 2), 0x3F);   // active frame
    EXPECT_EQ(screen.attrAt(4, 2), 0x3A);   // close icon
    EXPECT_EQ(screen.attrAt(78, 4), 0x13);  // scroll bar
  });
  app.deskTop->execView(&w);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "╔═[■]════════════════════════════ Help Index ════════════════════════════[↑]═╗",
                      "║Teams: Select, Add                                                          ▲",
                      "║Help: Using help                                                            ■",
                  }));
}

TEST_F(HelpTest, TabAndShiftTabWalkTheReferencesAndEnterFollows) {
  struct Step {
    TKey key;
    int selected;
    int top;
  } steps[] = {{kbTab, 1, 0}, {kbTab, 2, 0}, {kbTab, 3, 15}, {kbTab, 0, 0}, {kbShiftTab, 3, 15},
               {kbShiftTab, 2, 1}, {kbShiftTab, 1, 0}};
  for (const Step& s : steps) {
    screen.pushKey(s.key);
    screen.pushCheck([&, s] {
      EXPECT_EQ(v->selected(), s.selected) << keyName(s.key);
      EXPECT_EQ(v->delta.y, s.top) << keyName(s.key);
    });
  }
  screen.pushKey(kbEnter);  // "Add"
  std::vector<std::string> seen;
  screen.pushCheck([&] { seen = rows(1, 2, 78, 4); });
  app.deskTop->execView(&w);
  EXPECT_EQ(v->context(), 15);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "╔═[■]══════════════════════════ Team | Add... ═══════════════════════════[↑]═╗",
                      "║Add a team.                                                                 ▲",
                      "║                                                                            ■",
                  }));
}

TEST_F(HelpTest, ScrollKeysStopAtTheEndOfTheTopic) {
  // 33 lines in an 18-row interior: the last top line is 15.
  screen.pushKeys({kbDown, kbDown});
  screen.pushCheck([&] { EXPECT_EQ(v->delta.y, 2); });
  screen.pushKeys({kbPgDn, kbPgDn, kbPgDn});
  screen.pushCheck([&] { EXPECT_EQ(v->delta.y, 15); });
  screen.pushCheck([&] { EXPECT_EQ(text(18).back(), std::string("Last: Select again") + std::string(58, ' ')); });
  screen.pushKey(kbCtrlPgUp);
  screen.pushCheck([&] { EXPECT_EQ(v->delta.y, 0); });
  screen.pushKeys({kbCtrlPgDn, kbUp});
  screen.pushCheck([&] { EXPECT_EQ(v->delta.y, 14); });
  app.deskTop->execView(&w);
}

TEST_F(HelpTest, AClickOnAReferenceFollowsIt) {
  screen.pushClick(4, 4);  // "Help:" is plain text
  screen.pushCheck([&] { EXPECT_EQ(v->context(), 69); });
  screen.pushClick(10, 4);  // "Using help"
  app.deskTop->execView(&w);
  EXPECT_EQ(v->context(), 1);
  EXPECT_EQ(v->topic().lines, std::vector<std::string>{"Press F1."});
}

TEST_F(HelpTest, AMissingContextShowsTheNoHelpTopic) {
  THelpWindow missing(sampleHelp(), 42);
  std::vector<std::string> seen;
  screen.pushKeys({kbTab, kbEnter});  // no references: nothing happens
  screen.pushCheck([&] { seen = rows(1, 2, 78, 4); });
  app.deskTop->execView(&missing);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "╔═[■]═══════════════════════════════ Help ═══════════════════════════════[↑]═╗",
                      "║No help is available for this item.                                         ▲",
                      "║                                                                            ■",
                  }));
  EXPECT_EQ(missing.viewer()->selected(), -1);
}

TEST_F(HelpTest, EscAndTheCloseIconEndTheModalWindow) {
  screen.pushKey(kbEsc);
  EXPECT_EQ(app.deskTop->execView(&w), cmCancel);
  EXPECT_EQ(screen.exhaustedReads(), 0);
  screen.pushClick(4, 2);
  EXPECT_EQ(app.deskTop->execView(&w), cmCancel);
  EXPECT_EQ(screen.exhaustedReads(), 0);
}

}  // namespace

namespace {

// Alt-F1 and Backspace go back along the references followed, each topic as
// it was left (scrolled, its reference selected); with nothing to go back
// to they do nothing.
TEST_F(HelpTest, AltF1AndBackspaceGoBackAlongTheReferencesFollowed) {
  struct Step {
    TKey key;
    uint16_t context;
    int selected;
    int top;
  } steps[] = {
      {kbBack, 69, 0, 0},                                // nothing to go back to
      {kbShiftTab, 69, 3, 15}, {kbEnter, 11, -1, 0},     // "Select again", far down the index
      {kbAltF1, 69, 3, 15},                              // back where it was
      {kbTab, 69, 0, 0},       {kbTab, 69, 1, 0},      {kbEnter, 15, -1, 0},
      {kbBack, 69, 1, 0},      {kbTab, 69, 2, 0},      {kbEnter, 1, -1, 0},
      {kbAltF1, 69, 2, 0},     {kbAltF1, 69, 2, 0},    // the history is used up
  };
  for (const Step& s : steps) {
    screen.pushKey(s.key);
    screen.pushCheck([&, s] {
      EXPECT_EQ(v->context(), s.context) << keyName(s.key);
      EXPECT_EQ(v->selected(), s.selected) << keyName(s.key);
      EXPECT_EQ(v->delta.y, s.top) << keyName(s.key);
    });
  }
  std::vector<std::string> seen;
  screen.pushCheck([&] { seen = rows(1, 2, 78, 3); });
  app.deskTop->execView(&w);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "╔═[■]════════════════════════════ Help Index ════════════════════════════[↑]═╗",
                      "║Teams: Select, Add                                                          ▲",
                  }));
}

TEST_F(HelpTest, ClicksGoOnTheHistoryAndItKeepsOnlyTheLatestTopics) {
  screen.pushClick(10, 4);  // "Using help"
  screen.pushKey(kbBack);
  screen.pushCheck([&] { EXPECT_EQ(v->context(), 69); });
  app.deskTop->execView(&w);
  for (size_t i = 0; i < THelpViewer::kMaxHistory + 10; ++i) v->followTopic(i % 2 ? 1 : 11);
  EXPECT_EQ(v->historySize(), THelpViewer::kMaxHistory);
  size_t back = 0;
  while (v->goBack()) ++back;
  EXPECT_EQ(back, THelpViewer::kMaxHistory);
}

// The wheel scrolls the topic three lines a notch.
TEST_F(HelpTest, TheWheelScrollsTheTopic) {
  for (int i = 0; i < 6; ++i) screen.pushWheel(40, 10, mwDown);
  screen.pushCheck([&] { EXPECT_EQ(v->delta.y, 15); });  // the last top line
  screen.pushWheel(40, 10, mwUp);
  screen.pushCheck([&] { EXPECT_EQ(v->delta.y, 12); });
  app.deskTop->execView(&w);
}

}  // namespace
