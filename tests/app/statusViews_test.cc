// The team and game views on the status line, and the waiting note.

#include <gtest/gtest.h>

#include "reports/ui/msg.h"
#include "app/tGameView.h"
#include "app/tTeamView.h"
#include "appFixture.h"
#include "kit/appPalette.h"
#include "kit/deskTop.h"

namespace {

class StatusViews : public appFixture {};

TEST_F(StatusViews, LongNamesAreCutTo22CharactersAndShortOnesLeaveBlanks) {
  start();
  state().teamView->update("Lincoln High Fighting Ra");  // 24 characters
  state().gameView->update("Eagles");
  run();
  EXPECT_EQ(screen->text(21, 24, 30), "| Team: Lincoln High Fighting ");
  EXPECT_EQ(screen->text(51, 24, 29), " Game: Eagles                ");
  state().teamView->update("Sox");
  state().gameView->update("Westside Community Colle");
  run();
  EXPECT_EQ(screen->text(21, 24, 30), "| Team: Sox                   ");
  EXPECT_EQ(screen->text(51, 24, 29), " Game: Westside Community Col");
  EXPECT_EQ(state().gameView->text(), " Game: Westside Community Col");
}

TEST_F(StatusViews, TheWaitingNoteIsADoubleFramedBoxInTheDesktopColour) {
  start();
  // On the screen at the repaint its caller asks for, before any event is read.
  app->deskTop->insert(new msg(TRect(25, 10, 54, 14)));
  app->redrawScreen();
  std::string shown;
  for (int y = 11; y < 15; ++y) shown += screen->text(25, y, 29) + "\n";
  EXPECT_EQ(shown, R"(╔═══════════════════════════╗
║ One moment please.  The   ║
║ report is being prepared. ║
╚═══════════════════════════╝
)");
  uint8_t desktop = standardAppPalette(smColor)[1];
  EXPECT_EQ(screen->attrAt(25, 11), desktop);
  EXPECT_EQ(screen->attrAt(40, 12), desktop);
  EXPECT_EQ(screen->attrAt(53, 14), desktop);
  EXPECT_EQ(screen->exhaustedReads(), 0);
}

}  // namespace
