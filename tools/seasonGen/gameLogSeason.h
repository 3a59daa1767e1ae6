// A real team's season from a published game log, as the program's own
// team and game files. A game log holds each team's totals, not each
// player's: the files keep the totals as they are, on a roster that stands
// for the team. The nine "Lineup" batters share out the team's batting in
// batting-order turns (never more hits than at bats, and so on, for any
// batter); "Fielding, Team" holds the team's fielding and catching;
// "Pitching, Staff" every out, hit, run and walk of the team's pitchers, and
// the win or loss; "Pitching, Closer" the save.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "gameLogLine.h"

// Reads every game of the log. False, with the line's number and reason in
// |error|, when a line is not a game-log line.
bool readGameLog(std::istream& in, std::vector<gameLogGame>& games, std::string& error);

// "Los Angeles Dodgers" for "LAN": the major-league teams of recent seasons
// by their log codes; the code itself for any other.
std::string gameLogTeamName(const std::string& code);

// Writes the season of the team with log code |team| into |directory|
// (which must exist): its team file and one game file per game, in the
// log's order. Returns 0; 1 with the reason in |error| when the team has no
// game in the log or a game cannot be kept (over 18 innings); 2 when a file
// could not be written (its message has been shown through the message sink).
int makeGameLogSeason(const std::string& directory, const std::vector<gameLogGame>& games, const std::string& team,
                      std::string& error);
