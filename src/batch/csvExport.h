#pragma once
// The season as comma-separated values for spreadsheets (RFC 4180: a header
// row, fields holding commas, quotes or line ends quoted, LF line ends).
// Every statistic column is named by its report abbreviation (AB, R, H, 2B,
// ...); the pitching columns carry the prefix "P_" (P_IP, P_H, P_R, ...) so
// that no two columns share a name, and the opponent's the prefix "Opp ".
// Innings pitched are decimals of whole innings and thirds (12.333).

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "records/playerList.h"
#include "reports/gameFigures.h"
#include "reports/rosterSeason.h"

// One field as RFC 4180 writes it.
std::string csvField(std::string_view text);
// The fields joined by commas, then LF.
void writeCsvRow(std::ostream& out, const std::vector<std::string>& fields);

// The exports are written a game at a time, as the games come (each game
// is let go before the next is read).

// One row per roster player: names, uniform number, games played, every
// statistic's total over the games summed in `season` (rosterSeason.h, in
// roster order), and the rates as the reports compute them (Avg, SLA, OBA,
// FldA, RCAvg, P_ERA over `inningsPerGame`).
void writePlayersCsv(std::ostream& out, const playerList& roster, std::uint16_t inningsPerGame,
                     const std::vector<playerSeasonTotals>& season);
// One row per game: date (YYYY-MM-DD), opponent, location, type, innings,
// result (W, L, T, or blank without a score), each side's runs by inning
// (blank past the innings played) and final, the team's totals and the
// opponent's. The header row, then each game's row.
void writeGamesCsvHeader(std::ostream& out);
void writeGameCsvRow(std::ostream& out, const gameFigures& game);
// One row per player per game he played in: names, the game, every figure.
// The header row, then each game's rows.
void writePlayerGamesCsvHeader(std::ostream& out);
void writePlayerGameCsvRows(std::ostream& out, const gameFigures& game);
