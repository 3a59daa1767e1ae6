#pragma once
// The season as comma-separated values for spreadsheets, databases and data
// frames (RFC 4180: a header row, fields holding commas, quotes or line ends
// quoted, LF line ends). Every statistic column is named by its report
// abbreviation (AB, R, H, 2B, ...); the pitching columns carry the prefix
// "P_" (P_IP, P_H, P_R, ...) so that no two columns share a name, and the
// opponent's the prefix "Opp_" (Opp_AB, Opp_P_IP): no name holds a blank.
//
// Innings pitched come twice: P_OUT, the outs recorded (a whole number, the
// one to add up), and P_IP in the usual baseball form, whole innings and
// the outs of the last one after a point ("12.1" is 12 1/3, "12.0" twelve
// innings). A figure that cannot be computed is an empty field, never 0: a
// rate over nothing (Avg at 0 at bats, ERA at 0 outs, FldA at 0 chances),
// and every figure of a game that has no score yet.
//
// A game is keyed by Game, its place in the schedule (the N that --game
// takes, whatever splits chose it), and Home, 1 when the team batted second.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "records/playerList.h"
#include "reports/gameFigures.h"
#include "reports/rosterSeason.h"

// One field as RFC 4180 writes it; a text that a spreadsheet would take for
// a formula (it begins with =, +, -, @, a tab or a CR) gets a leading '.
std::string csvField(std::string_view text);
// The fields joined by commas, then LF.
void writeCsvRow(std::ostream& out, const std::vector<std::string>& fields);

// The exports are written a game at a time, as the games come (each game
// is let go before the next is read).

// One row per roster player: names, the roster's uniform number, grade,
// positions, height (inches) and weight (pounds), games played, every
// statistic's total over the games summed in `season` (rosterSeason.h, in
// roster order), and the rates as the reports compute them (Avg, SLA, OBA,
// FldA, RCAvg, P_ERA over `inningsPerGame`).
void writePlayersCsv(std::ostream& out, const playerList& roster, std::uint16_t inningsPerGame,
                     const std::vector<playerSeasonTotals>& season);
// One row per game: its number, date (YYYY-MM-DD), opponent, location,
// type, Home, innings, result (W, L or T), each side's runs by inning (blank
// past the innings played) and final, the team's totals and the opponent's;
// all but the schedule's columns blank for a game without a score. The
// header row, then each game's row.
void writeGamesCsvHeader(std::ostream& out);
void writeGameCsvRow(std::ostream& out, const gameFigures& game);
// One row per player per game he played in: names, the game, every figure.
// The header row, then each game's rows.
void writePlayerGamesCsvHeader(std::ostream& out);
void writePlayerGameCsvRows(std::ostream& out, const gameFigures& game);
