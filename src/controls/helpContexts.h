#pragma once
// The program's help contexts: the number that ties each menu item, dialog
// and picker to its topic in the help file. The ".topic" lines of help/*.txt
// carry the same numbers, so a number never changes; a new context takes a
// number of its own and a topic. A menu item's name ends in Item and follows
// its command's name (cmSelectTeam, hcSelectTeamItem); the dialog or picker
// the item opens has the name without it (hcSelectTeam).

#include <cstdint>

// The Help menu's two items, and the application's context after Help on help.
inline constexpr std::uint16_t hcHelpOnHelp = 1;

// Team.
inline constexpr std::uint16_t hcSelectTeamItem = 11;
inline constexpr std::uint16_t hcSelectTeam = 12;  // the Select Team picker
inline constexpr std::uint16_t hcEditTeamItem = 13;
inline constexpr std::uint16_t hcEditTeam = 14;
inline constexpr std::uint16_t hcAddTeamItem = 15;
inline constexpr std::uint16_t hcAddTeam = 16;
inline constexpr std::uint16_t hcRemoveTeamItem = 17;
inline constexpr std::uint16_t hcRemoveTeam = 18;  // the Remove Team picker
inline constexpr std::uint16_t hcChangeDirItem = 19;
inline constexpr std::uint16_t hcChangeDir = 20;
inline constexpr std::uint16_t hcExitItem = 21;

// Game.
inline constexpr std::uint16_t hcSelectGameItem = 22;
inline constexpr std::uint16_t hcSelectGame = 23;  // the Select Game picker
inline constexpr std::uint16_t hcEditGameItem = 24;
inline constexpr std::uint16_t hcEditGame = 25;
inline constexpr std::uint16_t hcAddGameItem = 26;
inline constexpr std::uint16_t hcAddGame = 27;
inline constexpr std::uint16_t hcRemoveGameItem = 28;
inline constexpr std::uint16_t hcRemoveGame = 29;  // the Remove Game picker
inline constexpr std::uint16_t hcDisplaySchedItem = 30;
inline constexpr std::uint16_t hcSchedOptions = 31;  // Display Schedule Options

// Player.
inline constexpr std::uint16_t hcAddPlayerItem = 32;
inline constexpr std::uint16_t hcAddPlayer = 33;
inline constexpr std::uint16_t hcRemovePlayerItem = 34;
inline constexpr std::uint16_t hcRemovePlayer = 35;  // the Remove Player picker
inline constexpr std::uint16_t hcEditPlayerItem = 36;
inline constexpr std::uint16_t hcEditPlayer = 37;  // the Edit Player Name picker and dialog
inline constexpr std::uint16_t hcDisplayRosterItem = 38;
inline constexpr std::uint16_t hcRosterOptions = 39;  // Display Roster Options

// Enter. Each statistics context serves both the player picker and the
// entry dialog.
inline constexpr std::uint16_t hcGameScoreItem = 40;
inline constexpr std::uint16_t hcEnterInnings = 41;
inline constexpr std::uint16_t hcInningScores = 42;
inline constexpr std::uint16_t hcOpntStatsItem = 43;
inline constexpr std::uint16_t hcOpntStats = 44;
inline constexpr std::uint16_t hcHittingStatsItem = 45;
inline constexpr std::uint16_t hcHittingStats = 46;
inline constexpr std::uint16_t hcFieldingStatsItem = 47;
inline constexpr std::uint16_t hcFieldingStats = 48;
inline constexpr std::uint16_t hcPitchingStatsItem = 49;
inline constexpr std::uint16_t hcPitchingStats = 50;
inline constexpr std::uint16_t hcCatchingStatsItem = 51;
inline constexpr std::uint16_t hcCatchingStats = 52;
inline constexpr std::uint16_t hcBoxScoreItem = 75;
inline constexpr std::uint16_t hcBoxScore = 76;  // the box-score grid and its Ins player list

// The scorebook: the Enter menu's item, the screen, the notation its input
// line takes (F1 from the line), and the dialogs it opens.
inline constexpr std::uint16_t hcScorebookItem = 80;
inline constexpr std::uint16_t hcScorebook = 81;
inline constexpr std::uint16_t hcScorebookNotation = 82;
inline constexpr std::uint16_t hcLineups = 83;
inline constexpr std::uint16_t hcSubstitution = 84;
inline constexpr std::uint16_t hcPlayList = 85;

// Report. The three column dialogs serve all four statistic reports.
inline constexpr std::uint16_t hcTeamGameRptItem = 53;
inline constexpr std::uint16_t hcTGOptions = 54;
inline constexpr std::uint16_t hcHittingColumns = 55;
inline constexpr std::uint16_t hcFieldingColumns = 56;  // fielding and catching
inline constexpr std::uint16_t hcPitchingColumns = 57;
inline constexpr std::uint16_t hcTeamSeasonGmRptItem = 58;
inline constexpr std::uint16_t hcTSGOptions = 59;
inline constexpr std::uint16_t hcTeamSeasonRptItem = 60;
inline constexpr std::uint16_t hcTSPOptions = 61;
inline constexpr std::uint16_t hcPlayerSeasonRptItem = 62;
// The player season report's player picker and options dialog; the team
// season players report's player picker shares the topic.
inline constexpr std::uint16_t hcPlayerSeason = 63;
inline constexpr std::uint16_t hcCloseReportItem = 64;
inline constexpr std::uint16_t hcReportFileName = 65;
inline constexpr std::uint16_t hcRatingValues = 66;       // Enter Rating Values
inline constexpr std::uint16_t hcSelectGames = 67;        // Select Games for Report
inline constexpr std::uint16_t hcSelectGamePlayers = 68;  // the team game report's Select Players for Report
inline constexpr std::uint16_t hcSeasonLeadersRptItem = 71;
inline constexpr std::uint16_t hcLeadersOptions = 72;
inline constexpr std::uint16_t hcSeasonWebPagesItem = 73;
inline constexpr std::uint16_t hcWebPagesDialog = 74;  // the folder of the season's web pages

// Pitch counts: Enter > Pitch Counts (its list and the figure dialogs),
// Team > Pitching Rules (the presets and the rules dialog) and the two
// pitch-count reports with their options.
inline constexpr std::uint16_t hcPitchCountsItem = 77;
inline constexpr std::uint16_t hcPitchCounts = 78;
inline constexpr std::uint16_t hcPitchingRulesItem = 79;
inline constexpr std::uint16_t hcPitchingRules = 86;
inline constexpr std::uint16_t hcPitcherAvailabilityRptItem = 87;
inline constexpr std::uint16_t hcAvailabilityOptions = 88;
inline constexpr std::uint16_t hcPitchCountSheetItem = 89;
inline constexpr std::uint16_t hcSheetOptions = 90;

// The help index: the application's context after Help Index, and the
// topic shown where nothing has a context.
inline constexpr std::uint16_t hcHelpIndex = 69;
