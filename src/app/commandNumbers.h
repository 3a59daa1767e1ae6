#pragma once
// The program's own commands, 200 to 234: one per menu item. The kit's
// standard commands (quit 1, menu 3, help 9, OK 10, Cancel 11, Yes 12, No 13)
// come from the kit.

#include <cstdint>

enum : uint16_t {
  cmSelectTeam = 200,
  cmEditTeam = 201,
  cmAddTeam = 202,
  cmRemoveTeam = 203,
  cmChangeDir = 204,
  cmSelectGame = 205,
  cmEditGame = 206,
  cmAddGame = 207,
  cmRemoveGame = 208,
  cmDisplaySched = 209,
  cmAddPlayer = 210,
  cmRemovePlayer = 211,
  cmEditPlayer = 212,
  cmDisplayRoster = 213,
  cmGameScore = 214,
  cmOpntStats = 215,
  cmHittingStats = 216,
  cmFieldingStats = 217,
  cmPitchingStats = 218,
  cmCatchingStats = 219,
  cmTeamGameRpt = 220,
  cmTeamSeasonGmRpt = 221,
  cmTeamSeasonRpt = 222,
  cmPlayerSeasonRpt = 223,
  cmCloseReport = 224,
  cmHelpIndex = 225,
  cmHelpOnHelp = 226,
  cmSeasonLeadersRpt = 227,
  cmSeasonWebPages = 228,
  cmScorebook = 230,
  cmBoxScore = 229,
  cmPitchCounts = 231,
  cmPitchingRules = 232,
  cmPitcherAvailabilityRpt = 233,
  cmPitchCountSheetRpt = 234,
};
