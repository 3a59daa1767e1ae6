// The help file built from help/*.txt holds a real topic for every help
// context the program uses: the menu items, the dialogs and pickers, the
// application's own contexts after Help Index and Help on help.

#include <gtest/gtest.h>

#include <fstream>

#include "appFixture.h"
#include "kit/help/helpFile.h"

namespace {

TEST(HelpTopics, EveryContextOfTheProgramHasATopicWithATitleAndText) {
  std::ifstream in(builtHelpDir() + "/HELP.HLP", std::ios::binary);
  ASSERT_TRUE(in) << "the build makes HELP.HLP beside the program";
  THelpFile file;
  ASSERT_TRUE(file.read(in));
  std::vector<uint16_t> contexts = {1};
  // 70 is the statistics topic, reached through cross references; 71 to
  // 74 the season leaders and the web pages; 75 and 76 Box Score's menu
  // item and its grid; 77 to 79 and 86 to 90 the pitch counts.
  for (uint16_t c = 11; c <= 79; ++c) contexts.push_back(c);
  // The scorebook's item, screen, notation and dialogs.
  for (uint16_t c = 80; c <= 85; ++c) contexts.push_back(c);
  for (uint16_t c = 86; c <= 90; ++c) contexts.push_back(c);
  std::vector<uint16_t> missing;
  for (uint16_t c : contexts) {
    THelpTopic topic = file.topic(c);
    if (!file.hasTopic(c) || topic.title.empty() || topic.lines.size() < 2) missing.push_back(c);
  }
  EXPECT_EQ(missing, std::vector<uint16_t>{});
  // Nothing beyond them: a context of its own would never be shown.
  EXPECT_EQ(file.contexts(), contexts);
}

}  // namespace
