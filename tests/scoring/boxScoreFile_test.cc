// A game known only from its box score: every figure of its lines lands in
// the slot the replay of its plays would fill, how each substitute came in,
// the line score with its unplayed last half, the decisions, and the
// refusals.
#include "scoring/boxScoreFile.h"

#include <gtest/gtest.h>

#include "scoring/eventText.h"
#include "scoring/gameBox.h"

namespace {

namespace ss = statSlot;

// A made-up game of a box-score file: the visitors lose 1 to 2, the home
// side not batting in the ninth. Figures of -1 are not known.
constexpr const char* kGame =
    "id,HOM190005010\n"
    "version,3\n"
    "info,visteam,VIS\n"
    "info,hometeam,HOM\n"
    "info,date,1900/05/01\n"
    "info,wp,hp1\n"
    "info,lp,vp1\n"
    "info,save,\n"
    "start,v1,\"Vee One\",0,1,6\n"
    "start,vc,\"Vee Catcher\",0,2,2\n"
    "start,vp1,\"Vee Pitcher\",0,3,1\n"
    "start,h1,\"Aitch One\",1,1,8\n"
    "start,hp1,\"Aitch Pitcher\",1,2,1\n"
    // ab,r,h,2b,3b,hr,rbi,sh,sf,hbp,bb,ibb,k,sb,cs,gidp,int
    "stat,bline,v1,0,1,1,4,1,2,1,0,0,0,1,-1,1,1,-1,0,1,1,-1,0\n"
    "stat,bline,vc,0,2,1,3,0,1,0,0,1,1,0,1,0,0,0,2,0,-1,1,0\n"
    "stat,bline,vp1,0,3,1,2,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0\n"
    "stat,bline,vph,0,3,2,1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
    "stat,phline,vph,8,0,1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
    "stat,bline,h1,1,1,1,3,2,2,0,1,0,1,0,0,0,1,0,1,0,0,0,0\n"
    "stat,bline,hp1,1,2,1,3,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0\n"
    "stat,bline,hpr,1,2,2,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0\n"
    "stat,prline,hpr,7,1,0,1,0\n"
    // position,outs in the field,po,a,e,dp,tp,pb
    "stat,dline,v1,0,1,6,24,3,4,1,1,0,0\n"
    "stat,dline,v1,0,2,7,0,1,1,0,0,0,0\n"
    "stat,dline,vc,0,1,2,24,19,1,0,0,0,2\n"
    "stat,dline,vp1,0,1,1,15,1,2,0,0,0,0\n"
    "stat,dline,vp2,0,1,1,9,0,0,1,0,0,0\n"
    "stat,dline,h1,1,1,8,27,4,0,0,0,0,0\n"
    "stat,dline,hp1,1,1,1,27,23,5,2,0,0,0\n"
    // outs,no-out,bfp,h,2b,3b,hr,r,er,bb,ibb,k,hbp,wp,bk,sh,sf
    "stat,pline,vp1,0,1,15,0,20,1,-1,0,0,1,1,0,0,1,0,1,0,0,0\n"
    "stat,pline,vp2,0,2,9,0,12,1,0,1,0,1,-1,1,0,1,0,0,1,0,0\n"
    "stat,pline,hp1,1,1,27,0,34,4,1,0,1,1,1,1,0,3,1,0,0,1,1\n"
    "event,dpline,0,v1,vc\n"
    "line,0,0,0,0,1,0,0,0,0,0\n"
    "line,1,0,1,0,0,0,0,1,0,x\n"
    "stat,tline,0,5,1,1,0\n"
    "stat,tline,1,6,1,0,0\n";

std::vector<eventRecord> records(const std::string& text) {
  recordError error;
  std::vector<eventRecord> read = readEventText(text, error);
  EXPECT_TRUE(error.reason.empty()) << "line " << error.line << ": " << error.reason;
  return read;
}

const boxPlayer& player(const gameBox& box, side s, const std::string& id) {
  for (const boxPlayer& p : box.at(s).players)
    if (p.id == id) return p;
  static const boxPlayer none;
  ADD_FAILURE() << "no player " << id;
  return none;
}

std::string figures(const gameBox& box, side s, const std::string& id) {
  std::ostringstream text;
  printStatRecord(text, player(box, s, id).stats);
  return text.str();
}

TEST(BoxScoreFile, EveryFigureOfALineLandsInItsSlot) {
  const std::vector<eventRecord> game = records(kGame);
  ASSERT_TRUE(isBoxScoreGame(game));
  const replayResult read = readBoxScore(game);
  ASSERT_TRUE(read.ok()) << "line " << read.line << ": " << read.refusal;
  const gameBox box = boxScore(read.state);

  // Sacrifice hits and flies are one slot; a stolen base attempt is a
  // steal or a runner caught; the intentional walks are among the walks;
  // what the box score does not know (-1) is 0. A fielder's assists are
  // infield or outfield ones by the position of each fielding line.
  EXPECT_EQ(figures(box, side::visitors, "v1"),
            "atBats=4 runs=1 hits=2 doubles=1 walks=1 sacrifices=1 hitByPitch=1 stolenBaseAttempts=2 stolenBases=1 "
            "infieldAssists=4 outfieldAssists=1 putOuts=4 fieldingErrors=1");
  EXPECT_EQ(figures(box, side::visitors, "vc"),
            "atBats=3 hits=1 homeRuns=1 runsBattedIn=1 sacrifices=1 strikeOuts=2 infieldAssists=1 putOuts=19 "
            "passedBalls=2");
  // A pitcher's outs are his innings and thirds; the earned runs are his
  // line's; the decisions are the file's.
  EXPECT_EQ(figures(box, side::visitors, "vp1"),
            "atBats=2 strikeOuts=1 infieldAssists=2 putOuts=1 fullInnings=5 hitsAllowed=1 runsAllowed=1 earnedRuns=1 "
            "wildPitches=1 pitchStrikeOuts=1 loss=1");
  EXPECT_EQ(figures(box, side::visitors, "vp2"),
            "fieldingErrors=1 fullInnings=3 hitsAllowed=1 runsAllowed=1 walksAllowed=1 pitchStrikeOuts=1 balks=1");
  EXPECT_EQ(figures(box, side::home, "hp1"),
            "atBats=3 strikeOuts=1 infieldAssists=5 putOuts=23 fieldingErrors=2 fullInnings=9 hitsAllowed=4 "
            "runsAllowed=1 earnedRuns=1 walksAllowed=1 hitBatters=1 pitchStrikeOuts=3 completeGame=1 win=1");

  // How each player came in: the starters as the start records say, a
  // pinch hitter or runner by his own line, anyone else at the position of
  // his first fielding line.
  const struct {
    side team;
    const char* id;
    bool started;
    int position;
  } entries[] = {{side::visitors, "v1", true, 6},
                 {side::visitors, "vph", false, 11},
                 {side::visitors, "vp2", false, 1},
                 {side::home, "hp1", true, 1},
                 {side::home, "hpr", false, 12}};
  for (const auto& e : entries) {
    EXPECT_EQ(player(box, e.team, e.id).started, e.started) << e.id;
    EXPECT_EQ(player(box, e.team, e.id).firstPosition, e.position) << e.id;
  }

  // The line score: the home side did not bat in the ninth.
  EXPECT_EQ(box.innings, 9u);
  EXPECT_FALSE(box.lastHalfPlayed);
  EXPECT_EQ(box.at(side::visitors).runs, 1);
  EXPECT_EQ(box.at(side::home).runs, 2);
  EXPECT_EQ(box.at(side::home).inningRuns[1], 1);
  EXPECT_EQ(box.at(side::home).inningRuns[6], 1);
  EXPECT_EQ(box.at(side::visitors).teamEarnedRuns, 1);
  EXPECT_EQ(box.at(side::visitors).totals[ss::fullInnings], 8);
}

// The game with one record changed: `from` (a whole line of kGame) becomes
// `to`.
std::vector<eventRecord> changed(const std::string& from, const std::string& to) {
  std::string text = kGame;
  const std::size_t at = text.find(from + "\n");
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return records(text);
}

TEST(BoxScoreFile, RefusesWhatABoxScoreCannotHold) {
  const struct {
    const char* from;
    const char* to;
    const char* refusal;
  } cases[] = {
      {"event,dpline,0,v1,vc", "play,1,0,v1,??,,S8", "\"play\" is a record of plays; a box score's game has none."},
      {"event,dpline,0,v1,vc", "sub,vph,\"Vee Hitter\",0,3,11",
       "\"sub\" is a record of plays; a box score's game has none."},
      {"stat,tline,1,6,1,0,0", "stat,tline,1,6,?,0,0", "the figure \"?\" of a stat,tline record is not a number."},
      {"stat,dline,h1,1,1,8,27,4,0,0,0,0,0", "stat,dline,h1,1,1,10,27,4,0,0,0,0,0",
       "a fielder plays a position from 1 to 9, not \"10\"."},
      {"line,1,0,1,0,0,0,0,1,0,x", "line,1,0,1,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0",
       "the line score has 19 innings; a game file keeps at most 18."},
      {"line,1,0,1,0,0,0,0,1,0,x", "line,1,0,1,x,0,0,0,1,0,0", "the runs \"x\" of inning 3 are not a number."},
      {"line,1,0,1,0,0,0,0,1,0,x", "com,\"no line\"", "a box score's game needs the line score of both sides."},
  };
  for (const auto& c : cases) {
    const std::vector<eventRecord> game = changed(c.from, c.to);
    const replayResult read = readBoxScore(game);
    EXPECT_EQ(read.refusal, c.refusal) << c.to;
  }
}

TEST(BoxScoreFile, TheReplayOfPlaysRefusesABoxScoresRecords) {
  // A file of plays cannot take a box score's lines: the replay needs the
  // plays themselves.
  const std::vector<eventRecord> game = records(kGame);
  EXPECT_FALSE(isBoxScoreGame(std::span(game).first(13)));
  const replayResult replay = replayGame(game);
  EXPECT_EQ(replay.line, 14u);
  EXPECT_EQ(replay.refusal,
            "Inning 1, top: \"stat\" is a record of a box score, not of play by play; the replay needs every play.");
}

}  // namespace
