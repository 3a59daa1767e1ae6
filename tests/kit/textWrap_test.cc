// Wrapping of static texts and message boxes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/staticText.h"
#include "kit/textWrap.h"
#include "kitFixture.h"

namespace {

struct WrapCase {
  std::string text;
  int width;
  std::vector<std::string> lines;
};

TEST(TextWrap, BreaksAtBlanksCutsLongWordsAndKeepsLineBreaks) {
  const std::vector<WrapCase> cases{
      {"Unable to update team information.  Check the disk.", 34,
       {"Unable to update team information.", "Check the disk."}},
      {"exactly ten", 11, {"exactly ten"}},
      {"exactly ten", 10, {"exactly", "ten"}},
      {"abcdefghijkl mn", 5, {"abcde", "fghij", "kl mn"}},
      {"one\ntwo three", 20, {"one", "two three"}},
      {"a\n\nb", 5, {"a", "", "b"}},
      {"", 5, {""}},
      {"word", 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(wrapText(c.text, c.width), c.lines) << '"' << c.text << "\" in " << c.width;
}

using StaticTextTest = KitTest;

TEST_F(StaticTextTest, CentresMarkedLinesAndClipsToItsRectangle) {
  auto* t = new TStaticText(TRect(10, 5, 30, 7), "\x03" "Inning Scores\nleft side\nnot shown");
  app.deskTop->insert(t);
  app.redrawScreen();
  EXPECT_EQ(rows(10, 6, 20, 8), (std::vector<std::string>{"   Inning Scores    ", "left side           ",
                                                         "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒"}));
}

}  // namespace
