#include "app/commandTable.h"

#include "app/commandNumbers.h"
#include "app/statApp.h"
#include "controls/helpContexts.h"
#include "kit/commands.h"
#include "kit/menu.h"

namespace {

template <void (StatApp::*member)(TDeskTop*)>
void call(StatApp& app, TDeskTop* desktop) {
  (app.*member)(desktop);
}

void callCloseReport(StatApp& app, TDeskTop*) { app.closeReport(); }

using enum enableRule;

constexpr commandRow separator{0, "", kbNoKey, "", 0, nullptr, always};

// A menu item without a hot key of its own.
constexpr commandRow item(std::uint16_t command, const char* text, std::uint16_t helpCtx, commandHandler handler,
                          enableRule rule, const char* keyText = "") {
  return {command, text, kbNoKey, keyText, helpCtx, handler, rule};
}

// The Team items show two blanks in the hot-key column.
constexpr const char* teamKeys = "  ";

const std::vector<menuRow>& table() {
  static const std::vector<menuRow> menus = {
      {"~T~eam    ",
       kbAltT,
       {
           item(cmSelectTeam, "~S~elect...", hcSelectTeamItem, call<&StatApp::selectTeam>, always, teamKeys),
           item(cmEditTeam, "~E~dit...", hcEditTeamItem, call<&StatApp::editTeam>, teamSelected, teamKeys),
           item(cmPitchingRules, "~P~itching Rules...", hcPitchingRulesItem, call<&StatApp::pitchingRules>,
                teamSelected, teamKeys),
           separator,
           item(cmAddTeam, "~A~dd...", hcAddTeamItem, call<&StatApp::addTeam>, always, teamKeys),
           item(cmRemoveTeam, "~R~emove...", hcRemoveTeamItem, call<&StatApp::removeTeam>, always, teamKeys),
           separator,
           item(cmChangeDir, "~C~hange Dir...", hcChangeDirItem, call<&StatApp::changeDir>, always, teamKeys),
           separator,
           {cmQuit, "E~x~it", kbAltX, "Alt-X", hcExitItem, nullptr, always},
       }},
      {"~G~ame    ",
       kbAltG,
       {
           item(cmSelectGame, "~S~elect...", hcSelectGameItem, call<&StatApp::selectGame>, teamSelected),
           item(cmEditGame, "~E~dit...", hcEditGameItem, call<&StatApp::editGame>, gameSelected),
           separator,
           item(cmAddGame, "~A~dd...", hcAddGameItem, call<&StatApp::addGame>, teamSelected),
           item(cmRemoveGame, "~R~emove...", hcRemoveGameItem, call<&StatApp::removeGame>, teamSelected),
           separator,
           item(cmDisplaySched, "~D~isplay Schedule...", hcDisplaySchedItem, call<&StatApp::displaySched>,
                teamSelected),
       }},
      {"~P~layer    ",
       kbAltP,
       {
           item(cmAddPlayer, "~A~dd...", hcAddPlayerItem, call<&StatApp::addPlayer>, teamSelected),
           item(cmRemovePlayer, "~R~emove...", hcRemovePlayerItem, call<&StatApp::removePlayer>, teamSelected),
           separator,
           item(cmEditPlayer, "~E~dit...", hcEditPlayerItem, call<&StatApp::editPlayerName>, teamSelected),
           separator,
           item(cmDisplayRoster, "~D~isplay Roster...", hcDisplayRosterItem, call<&StatApp::displayRoster>,
                teamSelected),
       }},
      {"~E~nter    ",
       kbAltE,
       {
           item(cmGameScore, "~G~ame Score...", hcGameScoreItem, call<&StatApp::enterGameScore>, gameSelected),
           item(cmScorebook, "~S~corebook...", hcScorebookItem, call<&StatApp::enterScorebook>, gameSelected),
           item(cmBoxScore, "~B~ox Score...", hcBoxScoreItem, call<&StatApp::enterBoxScore>, scoreEntered),
           item(cmOpntStats, "~O~pponent Stats...", hcOpntStatsItem, call<&StatApp::enterOpntStats>, scoreEntered),
           separator,
           item(cmHittingStats, "~H~itting Stats...", hcHittingStatsItem, call<&StatApp::enterHittingStats>,
                scoreEntered),
           item(cmFieldingStats, "~F~ielding Stats...", hcFieldingStatsItem, call<&StatApp::enterFieldingStats>,
                scoreEntered),
           item(cmCatchingStats, "~C~atching Stats...", hcCatchingStatsItem, call<&StatApp::enterCatchingStats>,
                scoreEntered),
           item(cmPitchingStats, "~P~itching Stats...", hcPitchingStatsItem, call<&StatApp::enterPitchingStats>,
                scoreEntered),
           separator,
           item(cmPitchCounts, "Pitch Co~u~nts...", hcPitchCountsItem, call<&StatApp::enterPitchCounts>, gameSelected),
       }},
      {"~R~eport    ",
       kbAltR,
       {
           item(cmTeamGameRpt, "Team ~G~ame...", hcTeamGameRptItem, call<&StatApp::teamGameReport>, gameSelected),
           item(cmTeamSeasonGmRpt, "~T~eam Season Games...", hcTeamSeasonGmRptItem, call<&StatApp::teamSeasonGmRpt>,
                teamSelected),
           item(cmTeamSeasonRpt, "Team ~S~eason Players...", hcTeamSeasonRptItem, call<&StatApp::teamSeasonReport>,
                teamSelected),
           separator,
           item(cmPlayerSeasonRpt, "~P~layer Season...", hcPlayerSeasonRptItem, call<&StatApp::playerSeasonReport>,
                teamSelected),
           separator,
           item(cmSeasonLeadersRpt, "Season ~L~eaders...", hcSeasonLeadersRptItem, call<&StatApp::seasonLeadersReport>,
                teamSelected),
           item(cmSeasonWebPages, "Season ~W~eb Pages...", hcSeasonWebPagesItem, call<&StatApp::seasonWebPages>,
                teamSelected),
           separator,
           item(cmPitcherAvailabilityRpt, "Pitcher ~A~vailability...", hcPitcherAvailabilityRptItem,
                call<&StatApp::pitcherAvailabilityReport>, teamSelected),
           item(cmPitchCountSheetRpt, "Pitch Count S~h~eet...", hcPitchCountSheetItem,
                call<&StatApp::pitchCountSheetReport>, gameSelected),
           separator,
           item(cmCloseReport, "~C~lose Report", hcCloseReportItem, callCloseReport, reportOpen),
       }},
      {"~H~elp",
       kbAltH,
       {
           item(cmHelpIndex, "~I~ndex...", hcHelpOnHelp, nullptr, always),
           item(cmHelpOnHelp, "~H~elp on help", hcHelpOnHelp, nullptr, always),
       }},
  };
  return menus;
}

}  // namespace

std::span<const menuRow> commandTable() { return table(); }

const commandRow* findCommand(std::uint16_t command) {
  if (command == 0) return nullptr;
  for (const menuRow& menu : table())
    for (const commandRow& row : menu.items)
      if (row.command == command) return &row;
  return nullptr;
}

TMenu makeMenus() {
  TMenu bar;
  for (const menuRow& menu : table()) {
    TMenu box;
    for (const commandRow& row : menu.items) {
      if (row.command == 0)
        box.separator();
      else
        box.item(row.menuText, row.command, row.hotKey, row.helpCtx, row.keyText);
    }
    bar.subMenu(menu.title, std::move(box), menu.key);
  }
  return bar;
}
