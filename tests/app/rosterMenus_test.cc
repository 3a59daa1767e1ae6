// The Game and Player commands reached through the application: the shared
// objects they work on and the game name on the status line.

#include <gtest/gtest.h>

#include "app/commandNumbers.h"
#include "app/tGameView.h"
#include "appFixture.h"
#include "kit/keys.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/rosterChange.h"
#include "storage/slTmFile.h"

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

namespace {

// A second program renames a player: the next command reads the changed
// team file again before it shows its list, so the list holds the new name
// and choosing it opens the player's dialog.
TEST_F(RosterMenus, AListShowsTheRosterAnotherProgramChanged) {
  start();
  openTeam();
  addGame(0);
  ASSERT_EQ(
      addPlayerToTeam(state().currentTeamFile, *state().currentGFM, playerNmGr("Smith", "John", 12, 5, 10, 175, 2, 1)),
      StoreResult::ok);
  {
    slTmFile other;
    ASSERT_EQ(other.openTeamFile(state().currentTeamFile.getTeamFileName()), StoreResult::ok);
    std::unique_ptr<gameFile> noGame;
    gameFileMgr otherGames(other.getDirectory(), other.getTeamFileName(), other, noGame);
    ASSERT_EQ(renamePlayerOnTeam(other, otherGames, playerName("Smith", "John"),
                                 playerNmGr("Smythe", "John", 12, 5, 10, 175, 2, 1)),
              StoreResult::ok);
  }
  auto shown = [&](const std::string& text) {
    for (int y = 0; y < 25; ++y)
      if (screen->rowText(y).find(text) != std::string::npos) return true;
    return false;
  };
  bool listed = false, oldListed = true, dialog = false;
  screen->pushKeys({kbAltP, 'e'});
  screen->pushCheck([&] {
    listed = shown("Smythe, John");
    oldListed = shown("Smith, John");
  });
  screen->pushKey(kbEnter);
  screen->pushCheck([&] { dialog = shown("Edit Player Name") && shown("Smythe"); });
  screen->pushKeys({kbEsc, kbAltX});
  run();
  EXPECT_TRUE(listed);
  EXPECT_FALSE(oldListed);
  EXPECT_TRUE(dialog) << "the chosen name is the roster's";
  EXPECT_NE(state().currentTeamFile.getPlayer("Smythe, John"), nullptr);
}

}  // namespace

namespace {

// The same rename seen by the statistics commands: the open game's file
// holds the new name as well, and the game is read again with the team, so
// the player's dialog opens with no word of a missing record.
TEST_F(RosterMenus, TheOpenGameIsReadAgainWhenAnotherProgramChangedIt) {
  start();
  openTeam();
  addGame(7);
  ASSERT_EQ(
      addPlayerToTeam(state().currentTeamFile, *state().currentGFM, playerNmGr("Smith", "John", 12, 5, 10, 175, 2, 1)),
      StoreResult::ok);
  ASSERT_NE(state().currentGameFile->getPlayerRec(playerName("Smith", "John")), nullptr) << "the game as read";
  {
    slTmFile other;
    ASSERT_EQ(other.openTeamFile(state().currentTeamFile.getTeamFileName()), StoreResult::ok);
    std::unique_ptr<gameFile> noGame;
    gameFileMgr otherGames(other.getDirectory(), other.getTeamFileName(), other, noGame);
    ASSERT_EQ(renamePlayerOnTeam(other, otherGames, playerName("Smith", "John"),
                                 playerNmGr("Smythe", "John", 12, 5, 10, 175, 2, 1)),
              StoreResult::ok);
  }
  std::string box = "none";
  bool dialog = false;
  screen->pushKeys({kbAltE, 'h', kbEnter});
  screen->pushCheck([&] {
    box = messageBoxText(*screen);
    for (int y = 0; y < 25; ++y) dialog = dialog || screen->rowText(y).find("Smythe, John") != std::string::npos;
  });
  screen->pushKeys({kbEsc, kbEsc, kbAltX});
  run();
  EXPECT_EQ(box.find("has no record"), std::string::npos) << box;
  EXPECT_TRUE(dialog);
  ASSERT_TRUE(state().currentGameFile);
  EXPECT_NE(state().currentGameFile->getPlayerRec(playerName("Smythe", "John")), nullptr);
  EXPECT_EQ(state().currentGameFile->getPlayerRec(playerName("Smith", "John")), nullptr);
}

}  // namespace
