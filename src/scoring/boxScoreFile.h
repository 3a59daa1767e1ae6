#pragma once
// A game known only from its box score. The box-score files of the years
// without play by play begin a game as a file of plays does (id, version,
// info and start records) and then give, instead of the plays, each
// player's batting, fielding and pitching lines (stat,bline, stat,dline,
// stat,pline; stat,phline and stat,prline mark a pinch hitter and a pinch
// runner), each side's line score (line) and totals (stat,tline), and the
// plays a box score lists by name (event: double plays, home runs and the
// like).
//
// Read, such a game leaves the state a replay of it would, as far as a box
// score can tell: every player's figures, the line score, the side's team
// earned runs and the decisions of the file's info records (or of the
// rules, from the pitchers' outs, where the file names none). What only
// the plays can tell is not there: pitch counts, the game-winning hit,
// called third strikes, times reached on error, which errors were throws,
// the assists made in double plays (they count as the fielder's infield or
// outfield assists), the steals against a catcher. A figure the box score
// does not know (-1) counts as 0.

#include <span>

#include "scoring/eventRecord.h"
#include "scoring/replay.h"

// Whether the game's records are a box score's: they hold a stat, line or
// event record.
bool isBoxScoreGame(std::span<const eventRecord> records);

// The game read from its box score: the state, or the state before the
// first record refused, that record's line and the sentence. Refused: a
// record of plays (sub, play, ladj, radj, presadj), a figure that is not a
// number, a fielder's position other than 1 to 9, a line score that runs
// past the 18 innings a game file keeps, and a game without the line score
// of both sides.
[[nodiscard]] replayResult readBoxScore(std::span<const eventRecord> records);
