// The scorebook screen's refusals, its questions and its files: each
// refusal with its sentence and nothing recorded, figures typed by hand,
// the game read again where it stopped, a save that fails, another program
// scoring the same game, a change that makes a later play wait, a game
// called early, and the mouse.
#include <gtest/gtest.h>

#include "scorebookFixture.h"
#include "storage/fileOps.h"
#include "support/failingFileOps.h"

namespace {

constexpr TKey kbCtrlD = 0x04;

class scorebookScreen : public scorebookFixture {
 public:
  // Opens the scorebook with its line-ups accepted and the plays typed,
  // then leaves it.
  void scoreFirst(std::initializer_list<const char*> texts) {
    pressF2();
    plays(texts);
    screen.pushKey(kbEsc);
    run();
  }
};

TEST_F(scorebookScreen, EachRefusalSaysWhyAndRecordsNothing) {
  scoreFirst({"S8"});
  const std::string plays = playBytes();
  const struct {
    const char* typed;
    const char* sentence;
  } cases[] = {
      {"ZZ", "Inning 1, top: \"ZZ\" is not an event code."},
      {"CS3(25)", "Inning 1, top: there is no runner on second."},
      {"S7.1-3;B-3", "Inning 1, top: two runners would be on third."},
      {"T9.1-2", "Inning 1, top: the batter passes the runner from first."},
      {"S7.1Z3", "Inning 1, top: \"1Z3\" is not an advance (such as 1-3 or 2XH)."},
      {"WP.B-1", "Inning 1, top: the batter is still at bat."},
      {"SB3", "Inning 1, top: there is no runner on second."},
      {"PH Nobody", "The roster has no player called Nobody."},
      {"PH Adams", "Al Adams is in the game already."},
      {"PR2 Jones", "There is no runner on second."},
      // the Eagles, in the field, bring in a Jones of their own at CF
      {"CF Jones", "Jones plays CF already."},
  };
  for (const auto& c : cases) {
    play(c.typed);
    check([&] {
      EXPECT_EQ(message(), c.sentence) << c.typed;
      EXPECT_EQ(playLine(), c.typed);
    });
    screen.pushKey(kbCtrlY);
    if (std::string(c.typed) == "PR2 Jones") play("CF Jones");  // Jones comes in at CF, for the next case
  }
  run();
  EXPECT_EQ(screen.beeps(), static_cast<int>(std::size(cases)));
  EXPECT_EQ(playBytes(), plays + "sub,opnt0010,\"Jones\",1,8,8\r\n");
}

TEST_F(scorebookScreen, FiguresTypedByHandAreReplacedOnlyWhenTheCoachSaysSo) {
  statRecord typed{};
  typed[statSlot::hits] = 3;           // the plays can tell it
  typed[statSlot::qualityAtBats] = 2;  // they cannot
  ASSERT_EQ(current->setPlayerRec(playerName("Ives", "Ian"), typed), StoreResult::ok);
  const std::string before = gameBytes();
  messages.answerWith(answerNo);
  messages.answerWith(answerYes);
  pressF2();
  play("S8");
  check([&] {
    EXPECT_EQ(message(), "Nothing was recorded.  The figures entered by hand stay as they are.");
    EXPECT_EQ(playLine(), "S8");
    EXPECT_EQ(gameBytes(), before);
  });
  screen.pushKey(kbEnter);
  run();
  EXPECT_EQ(messages.texts(),
            std::vector<std::string>(2,
                                     "The figures of this game were entered by hand.  Should its plays replace "
                                     "every figure they can tell?  The others are kept."));
  gameFile game(gamePath());
  const statRecord& ives = game.getPlayerRec(playerName("Ives", "Ian"))->getStats();
  EXPECT_EQ(ives[statSlot::hits], 0);
  EXPECT_EQ(ives[statSlot::qualityAtBats], 2);
  EXPECT_EQ(game.getPlayerRec(playerName("Adams", "Al"))->getStats()[statSlot::hits], 1);
}

TEST_F(scorebookScreen, AGameReadAgainStandsWhereItStopped) {
  scoreFirst({"BCX S8", "BBBB BB"});
  check([&] {
    EXPECT_EQ(rows(5, 8), (std::vector<std::string>{
                              "║ Top 1st, no outs                          Pitching: Player 1, 7 pitches      ║",
                              "║                 2B  Al Adams                                                 ║",
                              "║ 3B  -                         1B  Bo Baker                                   ║",
                              "║ At bat: 3 Cy Cole                         On deck: 4 Dee Dale                ║",
                          }));
  });
  run();
}

TEST_F(scorebookScreen, TheCountFollowsThePitchesAsTheyAreTypedAndThePitcherCountsThem) {
  scoreFirst({"S8", "1-1 SB2"});
  // the steal at 1-1: two pitches, and the count stands while Baker bats on
  check([&] {
    EXPECT_EQ(screen.text(2, 5, 76), "Top 1st, no outs, count 1-1               Pitching: Player 1, 2 pitches     ");
  });
  screen.pushText("B F ");
  check([&] { EXPECT_EQ(screen.text(2, 5, 30), "Top 1st, no outs, count 2-2   "); });
  screen.pushText("S");  // the start of a play, or a pitch: not counted yet
  check([&] { EXPECT_EQ(screen.text(2, 5, 30), "Top 1st, no outs, count 2-2   "); });
  screen.pushText("8");
  screen.pushKey(kbEnter);
  check([&] {
    EXPECT_EQ(screen.text(2, 5, 76), "Top 1st, no outs                          Pitching: Player 1, 4 pitches     ");
  });
  run();
  EXPECT_NE(playBytes().find("play,1,0,bakeb001,11,UU,SB2\r\nplay,1,0,bakeb001,??,UU.BF,S8\r\n"), std::string::npos)
      << playBytes();
}

TEST_F(scorebookScreen, APlayWhoseSaveFailsIsTakenBackAndKeptToTypeAgain) {
  scoreFirst({"S8"});
  const std::string plays = playBytes(), game = gameBytes();
  FailingFileOps ops;
  ops.failNth(FileCall::rename, 1);
  {
    ScopedFileOps guard(ops);
    play("K");
    check([&] {
      EXPECT_EQ(message(), "Nothing was recorded.");
      EXPECT_EQ(playLine(), "K");
      EXPECT_EQ(screen.text(2, 5, 16), "Top 1st, no outs");
    });
    run();
  }
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Error updating play-by-play information.  Check the disk."});
  EXPECT_EQ(playBytes(), plays);
  EXPECT_EQ(gameBytes(), game);
}

TEST_F(scorebookScreen, ASecondProgramScoringTheSameGameIsRefused) {
  scoreFirst({"S8"});
  const std::string theirs = playBytes() + "play,1,0,bakeb001,??,,W.1-2\r\n";
  // Another program records a walk while this one still shows a runner on first.
  check([&] { writeBytes(eventFile::pathFor(gamePath()), theirs); });
  play("K");
  check([&] {
    EXPECT_EQ(message(), "Nothing was recorded.");
    EXPECT_EQ(screen.text(2, 7, 48), "3B  -                         1B  Bo Baker      ");
  });
  run();
  EXPECT_EQ(messages.texts(),
            std::vector<std::string>{"The play-by-play information was changed by another program and has been read "
                                     "again.  Enter the change again."});
  EXPECT_EQ(playBytes(), theirs);
}

TEST_F(scorebookScreen, APlayThatNoLongerFitsWaitsToBeMended) {
  scoreFirst({"S8", "SB2", "K"});
  const std::string plays = playBytes();
  // The single taken out: the steal, then the strikeout, are of a batter not due.
  messages.answerWith(answerYes);
  screen.pushKey(kbF4);
  screen.pushKey(kbCtrlPgUp);
  screen.pushKey(kbDel);
  check([&] {
    EXPECT_EQ(message(),
              "The play is taken out.  Inning 1, top: Bo Baker bats out of turn; Al Adams is due up.  Correct it and "
              "press Enter.");
    EXPECT_EQ(screen.text(3, 22, 60), " Enter Mend  Ins Insert  Ctrl-D Leave out  Esc Take back the");
    EXPECT_EQ(playLine(), "SB2");
    EXPECT_EQ(playBytes(), plays);
  });
  screen.pushKey(kbEsc);
  check([&] {
    EXPECT_EQ(message(), "The change is taken back.");
    EXPECT_EQ(screen.text(2, 7, 48), "3B  -                         1B  -             ");
  });
  messages.answerWith(answerYes);
  screen.pushKey(kbF4);
  screen.pushKey(kbCtrlPgUp);
  screen.pushKey(kbDel);
  screen.pushKey(kbCtrlD);
  check([&] {
    EXPECT_EQ(message(),
              "The play is left out.  Inning 1, top: Bo Baker bats out of turn; Al Adams is due up.  Correct it and "
              "press Enter.");
    EXPECT_EQ(playLine(), "K");
  });
  // mended: Adams, now due, struck out
  screen.pushKey(kbEnter);
  check([&] { EXPECT_EQ(screen.text(2, 5, 16), "Top 1st, 1 out  "); });
  run();
  EXPECT_EQ(messages.texts().size(), 2u);
  EXPECT_EQ(playBytes().substr(plays.find("play,")), "play,1,0,adama001,??,,K\r\n");
}

TEST_F(scorebookScreen, InsPutsTheMissingPlayBeforeTheOneThatWaits) {
  scoreFirst({"K", "K", "63", "K"});
  const std::string plays = playBytes();
  // The third out was a single: the Eagles' strikeout waits for the out
  // that now ends the top half, which Ins puts before it.
  screen.pushKey(kbF4);
  screen.pushKey(kbUp);
  screen.pushKey(kbEnter);
  screen.pushKey(kbCtrlY);
  play("S6");
  check([&] {
    EXPECT_EQ(message(),
              "The play is changed.  Inning 1, top: the play is marked for inning 1, bottom.  Correct it and press "
              "Enter.");
    EXPECT_EQ(screen.text(3, 22, 67), " Enter Mend  Ins Insert  Ctrl-D Leave out  Esc Take back the change");
    EXPECT_EQ(playLine(), "K");
  });
  screen.pushKey(kbIns);
  check([&] {
    EXPECT_EQ(message(), "A play to put before K: Enter puts it in, Esc goes back.");
    EXPECT_EQ(screen.text(3, 22, 35), " Enter Store  F1 Help  Esc Go back ");
    EXPECT_EQ(playLine(), "");
  });
  // Esc goes back to the play that waits, as it was
  screen.pushKey(kbEsc);
  check([&] {
    EXPECT_EQ(playLine(), "K");
    EXPECT_EQ(screen.text(3, 22, 12), " Enter Mend ");
  });
  screen.pushKey(kbCtrlY);
  screen.pushKey(kbIns);
  play("SB3");
  check([&] {
    EXPECT_EQ(message(), "Inning 1, top: there is no runner on second.");
    EXPECT_EQ(playLine(), "SB3");
    EXPECT_EQ(playBytes(), plays);
  });
  screen.pushKey(kbCtrlY);
  play("F7");
  check([&] {
    EXPECT_EQ(message(), "The play is put in.");
    EXPECT_EQ(screen.text(2, 5, 20), "Bottom 1st, 1 out   ");
  });
  run();
  EXPECT_EQ(playBytes().substr(plays.find("play,")),
            "play,1,0,adama001,??,,K\r\nplay,1,0,bakeb001,??,,K\r\nplay,1,0,colec001,??,,S6\r\n"
            "play,1,0,daled001,??,,7/F\r\nplay,1,1,opnt0001,??,,K\r\n");
}

TEST_F(scorebookScreen, AGameCalledEarlyTakesNoMorePlaysUntilTheEndIsTakenBack) {
  scoreFirst({"S8", "K"});
  messages.answerWith(answerYes);
  screen.pushKey(kbF8);
  check([&] {
    EXPECT_EQ(message(), "The game was called: Blue Sox 0, Eagles 0.");
    EXPECT_EQ(screen.text(2, 5, 40), "The game was called in the top of the 1s");
  });
  play("K");
  check([&] { EXPECT_EQ(message(), "Inning 1, top: the game was called."); });
  screen.pushKeys({kbCtrlY, 0x1A});
  play("K");
  run();
  EXPECT_EQ(messages.texts(),
            std::vector<std::string>{"End the game here, in the top of the 1st, with Blue Sox 0 and Eagles 0?"});
  EXPECT_NE(playBytes().find("play,1,0,colec001,??,,K\r\n"), std::string::npos);
  EXPECT_EQ(playBytes().find("com,"), std::string::npos);
}

TEST_F(scorebookScreen, TheRostersMarkOfHavingPlayedFollowsThePlays) {
  scoreFirst({"S8"});
  const playerName adams("Adams", "Al");
  EXPECT_EQ(team.getDataEntered(adams), 1);
  // His single taken back with Alt-Backspace, he has no figure in any game:
  // he can be taken off the roster again.
  screen.pushKey(kbAltBack);
  run();
  EXPECT_EQ(team.getDataEntered(adams), 0);
  EXPECT_EQ(playBytes().find("play,"), std::string::npos);
}

TEST_F(scorebookScreen, AClickOnARunnerABoxOrAKeyDoesWhatItShows) {
  scoreFirst({"S8"});
  // the runner on first: a pinch runner for him
  screen.pushClick(36, 7);
  check([&] { EXPECT_EQ(frontTitle(), "Substitution"); });
  screen.pushText("Jones");
  screen.pushKey(kbEnter);
  check([&] { EXPECT_EQ(screen.text(2, 7, 48), "3B  -                         1B  Jo Jones      "); });
  // Adams's box: his single, to be changed
  screen.pushClick(24, 10);
  check([&] {
    EXPECT_EQ(playLine(), "S8");
    EXPECT_EQ(message(), "Changing (Top 1st, Al Adams: S8): Enter stores the change, Esc keeps it as it was.");
  });
  screen.pushKey(kbEsc);
  // F4 on the bottom edge: the list of plays
  screen.pushClick(20, 22);
  check([&] { EXPECT_EQ(frontTitle(), "Plays of the Game"); });
  screen.pushKey(kbEsc);
  run();
  EXPECT_NE(playBytes().find("sub,jonej001,\"Jo Jones\",0,1,12\r\n"), std::string::npos);
}

}  // namespace
