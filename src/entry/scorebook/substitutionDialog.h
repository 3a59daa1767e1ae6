#pragma once
// The scorebook screen's substitution dialog: the side, the kind of change
// (a pinch hitter for the batter due, a pinch runner for the runner on a
// base, a fielder at a position: a new pitcher is a fielder at P), the
// player (ours from the roster, the other side's by any name or number)
// and, for a new fielder, the batting slot when it cannot be told.
//
//   Side:    (*) Cubs   ( ) Eagles
//   Change:  (*) Pinch hitter  ( ) Pinch runner  ( ) Fielder
//   Base or position:  [2 ]      Player: [Adams, Al        ] [Roster]
//   Batting slot:      [  ]      (empty: the one he must take)

#include <cstdint>

#include "scoring/lineupRecords.h"

class TDeskTop;
class MessageSink;
class scorebookSession;
class slTmFile;

// What the dialog opens with.
struct substitutionPreset {
  side team = side::visitors;
  substitutionKind kind = substitutionKind::pinchHitter;
  std::uint8_t base = 0;      // a pinch runner's
  std::uint8_t position = 0;  // a fielder's
  std::string player;         // the player's name as typed
};

// Runs the dialog until OK with a change that names a player (true, and
// `change` made) or Cancel (false). A field that names no base, position,
// slot or player is refused with its message and the dialog runs again.
bool getSubstitution(TDeskTop& desktop, const scorebookSession& session, const slTmFile& team,
                     const substitutionPreset& preset, MessageSink& messages, substitution& change);
