#pragma once
// The roster's mark of a player with figures (the team file's dataEntered
// flag) follows the games: it is set while some game of the team holds
// figures of him, and cleared once none does, so that a player opened by
// mistake and stored without figures can still be removed from the roster.

class gameFileMgr;
class playerName;
class slTmFile;

// Brings the mark of the player with `names` in line after his figures in
// one game were stored: `figuresHere` tells whether that game now holds
// figures of him; the other games are asked through `games` only when it
// does not. A team file that cannot be written says so itself. One that
// another program had changed is read again without the mark the stored
// figures need: it is set once more there.
void markFollowsFigures(slTmFile& team, gameFileMgr& games, const playerName& names, bool figuresHere);
