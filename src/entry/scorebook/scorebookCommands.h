#pragma once
// The commands the scorebook screen's own views send it (300 and up, clear
// of the program's menu commands): its keys and the clicks on a runner, a
// batter or a play. message.infoLong carries the base, the batting slot or
// the record's index.

#include <cstdint>

enum : std::uint16_t {
  cmScoreUndo = 300,
  cmScoreRedo = 301,
  cmScoreSubstitute = 302,  // infoLong: 0, or the base of a runner clicked (1 to 3)
  cmScorePlays = 303,
  cmScoreEndGame = 304,
  cmScoreLeaveOut = 305,
  cmScoreBatter = 306,     // infoLong: the batting slot clicked, 1 to 9 (plus kInFieldSlot on the side in the field)
  cmScoreBox = 307,        // infoLong: the index of the play record of the box clicked
  cmScoreLeave = 308,      // Esc
  cmScoreRecord = 309,     // Enter
  cmScorePutBefore = 310,  // Ins while a play waits to be mended
};

// Added to a slot of cmScoreBatter clicked on the card of the side in the field.
inline constexpr long kInFieldSlot = 100;
