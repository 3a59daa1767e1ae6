// The Game and Player commands reached through the application: the shared
// objects they work on and the game name on the status line.

#include <gtest/gtest.h>

#include "app/commandNumbers.h"
#include "app/tGameView.h"
#include "appFixture.h"
#include "kit/keys.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"

namespace {

class RosterMenus : public appFixture {};

TEST_F(RosterMenus, AddGameOpensTheNewGameAndNamesItOnTheStatusLine) {
  start();
  openTeam();
  screen->pushKeys({kbAltG, 'a'});
  screen->pushText("Eagles");
  screen->pushKey(kbTab);
  screen->pushText("4/12/96");
  screen->pushKeys({kbAltO, kbEsc});
  screen->pushCheck([&] { EXPECT_NE(screen->rowText(24).find("Game: Eagles"), std::string::npos); });
  // Remove it again: the open game goes and the status line says NONE.
  screen->pushKeys({kbAltG, 'r', kbEnter});
  // The box wraps the question after "removed."; its lines are joined with one blank.
  screen->pushCheck([&] {
    EXPECT_EQ(messageBoxText(*screen), "All statistics for the game \"Apr 12 Eagles HOME\" will be removed. Continue?");
  });
  screen->pushKey(kbEnter);
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] { EXPECT_NE(screen->rowText(24).find("Game: NONE"), std::string::npos); });
  screen->pushKey(kbAltX);
  run();
  EXPECT_FALSE(state().currentGameFile);
  EXPECT_TRUE(state().currentGFM->getDFList().empty());
}

TEST_F(RosterMenus, AddPlayerWritesTheCurrentTeamsRosterAndItsGames) {
  start();
  openTeam();
  addGame(0);
  screen->pushKeys({kbAltP, 'a'});
  screen->pushText("John");
  screen->pushKey(kbTab);
  screen->pushText("Smith");
  screen->pushKeys({kbEnter, kbEsc, kbAltX});
  run();
  ASSERT_EQ(state().currentTeamFile.getPlayerList().size(), 1u);
  EXPECT_EQ(state().currentTeamFile.getPlayerList()[0].getDisplayName(), "Smith, John");
  ASSERT_TRUE(state().currentGameFile);
  EXPECT_NE(state().currentGameFile->getPlayerRec(playerName("Smith", "John")), nullptr);
}

// A name typed with a letter Latin-1 lacks keeps its transliteration
// (Łukasz is Lukasz); a character with none is refused with a message, the
// rest of the name kept and the cursor where it was.
TEST_F(RosterMenus, ATypedCharacterTheFilesCannotHoldIsTransliteratedOrRefusedOutLoud) {
  start();
  openTeam();
  screen->pushKeys({kbAltP, 'a'});
  screen->push(TEvent::key(U'\u0141'));  // Ł
  screen->pushText("ukasz");
  screen->pushKey(kbTab);
  screen->push(TEvent::key(U'\u0150'));  // Ő
  screen->pushText("rs");
  screen->push(TEvent::key(U'\u4E2D'));  // a Chinese character
  std::string told;
  screen->pushCheck([&] { told = messageBoxText(*screen); });
  screen->pushKey(kbEnter);
  screen->pushText("i");
  screen->pushKeys({kbEnter, kbEsc, kbAltX});
  run();
  EXPECT_EQ(told, "This character cannot be stored. The files hold only the letters of Western European languages.");
  EXPECT_GE(screen->beeps(), 1);
  ASSERT_EQ(state().currentTeamFile.getPlayerList().size(), 1u);
  EXPECT_EQ(state().currentTeamFile.getPlayerList()[0].getDisplayName(), "\xD6rsi, Lukasz");
}

}  // namespace
