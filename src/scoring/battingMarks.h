#pragma once
// What a paper scorebook writes in a batter's box for a time at bat, made
// from the play that ended it: at most seven characters, in the marks a
// scorer knows (scorebookMarks.h reads the same marks back).
//
//   K        a strikeout                 BB IBB HBP CI   walks, hit by pitch, interference
//   S8 D7 T9 HR   hits (the fielder who played the ball, when given)
//   6-3 4-6-3     a ground out, fielder to fielder   G3  a ground out unassisted
//   F8 L6 P4      a fly, a line drive, a pop up caught
//   6-4-3DP 5-4-3TP  double and triple plays (the fielders of the batter's part, or all)
//   SAC1-3 SF8    sacrifices                E6 FC6  on an error, a fielder's choice

#include <string>
#include <string_view>

#include "scoring/playNotation.h"

// The mark of `event`, the play `text` was read into (the text tells how
// the ball was hit, which the event leaves out); "" for a play that does
// not end a time at bat.
std::string battingMark(const notation::playEvent& event, std::string_view text);

// A play as a list of plays shows it: the batter's mark, with the runners'
// advances after a comma ("D7, 2-H;1-3"); the notation itself for a play
// with plays on runners or without a mark ("K+SB2", "SB2").
std::string playSummary(const notation::playEvent& event, std::string_view text);
