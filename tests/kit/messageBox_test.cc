// Message boxes: title by kind, wrapped text, the buttons asked for, and the
// command that closed the box.

#include <string>
#include <vector>

#include "kit/messageBox.h"
#include "kit/window.h"
#include "kitFixture.h"

namespace {

using MessageBoxTest = KitTest;

// The box is modal, so the snapshot and the closing key are queued before the call. The frame is
// 40 columns wide with two blanks inside each edge, which leaves 34 for text: "Unable to update
// team information." fills exactly 34, and the two spaces at the break do not indent the next
// line.
TEST_F(MessageBoxTest, ErrorBoxWrapsItsTextAndCentresOnTheDesktop) {
  std::vector<std::string> seen;
  snapshot(seen, 20, 8, 42, 17);
  screen.pushKey(kbEnter);
  uint16_t r = messageBox("Unable to update team information.  Check the disk.", mfError | mfOKButton);
  EXPECT_EQ(r, cmOK);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "╔═[■]═══════════ Error ════════════════╗▒▒",
                      "║                                      ║▒▒",
                      "║  Unable to update team information.  ║▒▒",
                      "║  Check the disk.                     ║▒▒",
                      "║                                      ║▒▒",
                      "║                                      ║▒▒",
                      "║                 OK    ▄              ║▒▒",
                      "║               ▀▀▀▀▀▀▀▀▀              ║▒▒",
                      "╚══════════════════════════════════════╝▒▒",
                      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒"}));
}

TEST_F(MessageBoxTest, TitlesButtonsAndAnswers) {
  struct Case {
    uint16_t options;
    // Must not be empty, as the failure message names the first key.
    std::vector<TKey> keys;
    std::string title;
    uint16_t answer;
  };
  // Esc answers cmCancel even in the Yes/No box, which has no Cancel button. Tab moves on from the
  // default button, so two Tabs and Space press the third one.
  const std::vector<Case> cases{
      {mfWarning | mfOKCancel, {kbEnter}, " Warning ", cmOK},
      {mfWarning | mfOKCancel, {kbTab, kbEnter}, " Warning ", cmCancel},
      {mfWarning | mfOKCancel, {kbEsc}, " Warning ", cmCancel},
      {mfInformation | mfOKButton, {kbAltK}, " Information ", cmOK},
      {mfConfirmation | mfYesButton | mfNoButton, {kbAltN}, " Confirm ", cmNo},
      {mfConfirmation | mfYesButton | mfNoButton, {kbEsc}, " Confirm ", cmCancel},
      {mfWarning | mfYesNoCancel, {'y'}, " Warning ", cmYes},
      {mfWarning | mfYesNoCancel, {kbTab, kbTab, ' '}, " Warning ", cmCancel},
  };
  for (const Case& c : cases) {
    std::string top;
    screen.pushCheck([&] { top = screen.rowText(8); });
    for (TKey k : c.keys) screen.pushKey(k);
    EXPECT_EQ(messageBox("Did Tigers bat first?  ", c.options), c.answer) << c.title << " " << keyName(c.keys[0]);
    EXPECT_NE(top.find(c.title), std::string::npos) << top;
  }
  // A dry queue supplies Esc, which would also give cmCancel, so zero reads past its end show that
  // the listed keys alone closed the boxes.
  EXPECT_EQ(screen.exhaustedReads(), 0);
}

TEST_F(MessageBoxTest, ButtonsSitSideBySideAndAClickAnswers) {
  std::vector<std::string> seen;
  snapshot(seen, 20, 14, 42, 15);
  // Column 43 is offset 23 in the captured row, just left of the middle button's shadow at offset
  // 24.
  screen.pushClick(43, 14);  // the middle button: No
  EXPECT_EQ(messageBox("Replace?", mfWarning | mfYesNoCancel), cmNo);
  EXPECT_EQ(seen, (std::vector<std::string>{"║     Yes   ▄     No    ▄   Cancel  ▄  ║▒▒",
                                            "║   ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀  ║▒▒"}));
}

TEST_F(MessageBoxTest, LongTextMakesTheBoxTaller) {
  std::string text(200, 'x');
  // Spaces at 9, 19, ... 199 leave twenty words of nine letters. Three words and two spaces take
  // 29 of the 34 columns and a fourth would need 39, so there are six full rows and one of two
  // words.
  for (size_t i = 9; i < text.size(); i += 10) text[i] = ' ';
  int rows = 0;
  screen.pushCheck([&] {
    for (int y = 0; y < 25; ++y)
      if (screen.rowText(y).find("║  xxxxxxxxx") != std::string::npos) ++rows;
  });
  screen.pushKey(kbEnter);
  messageBox(text, mfInformation | mfOKButton);
  EXPECT_EQ(rows, 7);  // 200 characters, three words of nine a line
}

TEST_F(MessageBoxTest, BlankLinesTakeOneRowAndNoLineIsLost) {
  std::vector<std::string> seen;
  snapshot(seen, 20, 7, 42, 16);
  screen.pushKey(kbEnter);
  // The first newline of each pair ends a line and the second adds one blank row, so the sentences
  // land on every other row.
  messageBox("First.\n\nSecond.\n\nThird.\n\nFourth.", mfInformation | mfOKButton);
  // Stops the test before the indexing below can run past a short or empty vector.
  ASSERT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen[1], "║  First.                              ║▒▒");
  EXPECT_EQ(seen[2], "║                                      ║▒▒");
  EXPECT_EQ(seen[3], "║  Second.                             ║▒▒");
  EXPECT_EQ(seen[5], "║  Third.                              ║▒▒");
  EXPECT_EQ(seen[7], "║  Fourth.                             ║▒▒");
}

// A plain TEST, without the fixture that supplies an application: the answer is cmCancel although
// the box offers only OK.
TEST(MessageBoxWithoutApplication, AnswersCancel) {
  EXPECT_EQ(messageBox("Nobody sees this.", mfError | mfOKButton), cmCancel);
}

// A name read from a file may hold ESC [ ... or other control characters:
// a message quoting it, and a window titled with it, show each as '?' (what
// the screen shows is what reaches the terminal).
TEST_F(MessageBoxTest, ControlCharactersInTextsAndTitlesShowAsQuestionMarks) {
  // Placed low on the desktop so that the message box does not cover its title and one capture
  // shows both.
  auto* w = new TWindow(TRect(0, 18, 40, 22), "Tigers\x1b[2J\x9b", wnNoNumber);
  app.deskTop->insert(w);
  std::string shown;
  screen.pushCheck([&] { shown = screen.screenText(); });
  screen.pushKey(kbEnter);
  messageBox("No team \x1b]0;x\x07\x7F.", mfError | mfOKButton);
  EXPECT_NE(shown.find("║  No team ?]0;x??.  "), std::string::npos) << shown;
  EXPECT_NE(shown.find("┌──────────── Tigers?[2J? ─────────────┐"), std::string::npos) << shown;
  // Where char is signed, the UTF-8 bytes of the frame characters are negative; c > 0 keeps them
  // from counting as control characters.
  for (char c : shown) EXPECT_FALSE(c > 0 && c < 0x20 && c != '\n') << static_cast<int>(c);
}

}  // namespace
