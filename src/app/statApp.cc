#include "app/statApp.h"

#include "app/appState.h"
#include "app/commands.h"
#include "app/enablingRules.h"
#include "app/helpRequest.h"
#include "app/kitMessageSink.h"
#include "app/tBackground.h"
#include "app/tGameView.h"
#include "app/tTeamView.h"
#include "kit/appPalette.h"
#include "kit/deskTop.h"
#include "kit/menuBar.h"
#include "kit/statusLine.h"
#include "kit/platform/terminalScreen.h"
#include "storage/gameFile.h"

namespace {

const TProgramHooks kHooks{&StatApp::initStatusLine, &StatApp::initMenuBar, &StatApp::initDeskTop};

}  // namespace

statScreen::statScreen(TScreen& given) : filtered(given) {}

statScreen::statScreen() : owned(std::make_unique<TTerminalScreen>()), filtered(*owned) {}

StatApp::StatApp() : statScreen(), TApplication(filtered, kHooks) { insertStatusViews(); }

StatApp::StatApp(TScreen& screen) : statScreen(screen), TApplication(filtered, kHooks) { insertStatusViews(); }

StatApp::~StatApp() {
  installKitMessageSink(false);
  if (appState::exists()) {
    appState& s = appState::current();
    // The views (and a report window on the desktop) go with the
    // application; nobody may use them afterwards.
    s.teamView = nullptr;
    s.gameView = nullptr;
    s.reportWindow = nullptr;
  }
}

void StatApp::insertStatusViews() {
  appState& s = appState::current();
  TRect r = getExtent();
  int width = r.b.x;
  int bottom = r.b.y - 1;
  // Both sit at the right end of the status line and stay there when the
  // terminal is resized.
  auto* team = new TTeamView(TRect(width - 59, bottom, width - 29, bottom + 1));
  team->growMode = gfGrowAll;
  insert(team);
  s.teamView = team;
  team->update("NONE");
  auto* game = new TGameView(TRect(width - 29, bottom, width, bottom + 1));
  game->growMode = gfGrowAll;
  insert(game);
  s.gameView = game;
  game->update("NONE");
  installKitMessageSink(true);
  // The start state's commands hold before the first event is read too.
  applyEnablingRules();
}

TStatusLine* StatApp::initStatusLine(TRect r) {
  r.a.y = r.b.y - 1;
  return new TStatusLine(r, {TStatusDef(0, 0xFFFF, {TStatusItem("", kbF10, cmMenu),
                                                    TStatusItem("~F1~ Help", kbF1, cmHelp),
                                                    TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit)})});
}

TMenuBar* StatApp::initMenuBar(TRect r) {
  r.b.y = r.a.y + 1;
  TMenu team;
  team.item("~S~elect...", cmSelectTeam, kbNoKey, 11, "  ")
      .item("~E~dit...", cmEditTeam, kbNoKey, 13, "  ")
      .separator()
      .item("~A~dd...", cmAddTeam, kbNoKey, 15, "  ")
      .item("~R~emove...", cmRemoveTeam, kbNoKey, 17, "  ")
      .separator()
      .item("~C~hange Dir...", cmChangeDir, kbNoKey, 19, "  ")
      .separator()
      .item("E~x~it", cmQuit, kbAltX, 21, "Alt-X");
  TMenu game;
  game.item("~S~elect...", cmSelectGame, kbNoKey, 22)
      .item("~E~dit...", cmEditGame, kbNoKey, 24)
      .separator()
      .item("~A~dd...", cmAddGame, kbNoKey, 26)
      .item("~R~emove...", cmRemoveGame, kbNoKey, 28)
      .separator()
      .item("~D~isplay Schedule...", cmDisplaySched, kbNoKey, 30);
  TMenu player;
  player.item("~A~dd...", cmAddPlayer, kbNoKey, 32)
      .item("~R~emove...", cmRemovePlayer, kbNoKey, 34)
      .separator()
      .item("~E~dit...", cmEditPlayer, kbNoKey, 36)
      .separator()
      .item("~D~isplay Roster...", cmDisplayRoster, kbNoKey, 38);
  TMenu enter;
  enter.item("~G~ame Score...", cmGameScore, kbNoKey, 40)
      .item("~O~pponent Stats...", cmOpntStats, kbNoKey, 43)
      .separator()
      .item("~H~itting Stats...", cmHittingStats, kbNoKey, 45)
      .item("~F~ielding Stats...", cmFieldingStats, kbNoKey, 47)
      .item("~C~atching Stats...", cmCatchingStats, kbNoKey, 51)
      .item("~P~itching Stats...", cmPitchingStats, kbNoKey, 49);
  TMenu report;
  report.item("Team ~G~ame...", cmTeamGameRpt, kbNoKey, 53)
      .item("~T~eam Season Games...", cmTeamSeasonGmRpt, kbNoKey, 58)
      .item("Team ~S~eason Players...", cmTeamSeasonRpt, kbNoKey, 60)
      .separator()
      .item("~P~layer Season...", cmPlayerSeasonRpt, kbNoKey, 62)
      .separator()
      .item("~C~lose Report", cmCloseReport, kbNoKey, 64);
  TMenu help;
  help.item("~I~ndex...", cmHelpIndex, kbNoKey, 1).item("~H~elp on help", cmHelpOnHelp, kbNoKey, 1);
  TMenu bar;
  bar.subMenu("~T~eam    ", std::move(team), kbAltT)
      .subMenu("~G~ame    ", std::move(game), kbAltG)
      .subMenu("~P~layer    ", std::move(player), kbAltP)
      .subMenu("~E~nter    ", std::move(enter), kbAltE)
      .subMenu("~R~eport    ", std::move(report), kbAltR)
      .subMenu("~H~elp", std::move(help), kbAltH);
  return new TMenuBar(r, std::move(bar));
}

TDeskTop* StatApp::initDeskTop(TRect r) {
  r.a.y += 1;
  r.b.y -= 1;
  auto* desktop = new TDeskTop(r);
  TRect extent = desktop->getExtent();
  desktop->setBackground(new TBackground(extent, TDeskBackground::defaultPattern));
  return desktop;
}

TPalette statHelpEntries(TScreenMode mode) {
  if (mode == smColor) return {0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E};
  return {0x07, 0x07, 0x0F, 0x70, 0x70, 0x07, 0x0F, 0x70};
}

TPalette StatApp::getPalette() const {
  return standardAppPalette(screenMode()) + statHelpEntries(screenMode());
}

void StatApp::getEvent(TEvent& event) {
  TApplication::getEvent(event);
  // Only the left button acts. The screen already holds back every other
  // button's clicks (so that the status line never sees them either); a
  // mouse event put in the queue by a view is held to the same rule here.
  if ((event.what & evMouse) && !leftButtonOnly(event)) {
    event.what = evNothing;
    return;
  }
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmHelpIndex:
      helpCtx = hcHelpIndex;
      break;
    case cmHelpOnHelp:
      helpCtx = 1;
      break;
    case cmHelp:
      break;
    default:
      return;
  }
  if (requestHelp(*this)) clearEvent(event);
}

void StatApp::applyEnablingRules() {
  appState& s = appState::current();
  sessionFacts facts;
  facts.teamSelected = s.currentTeamFile.teamExists() != 0;
  facts.gameSelected = s.currentGameFile != nullptr;
  if (facts.gameSelected) {
    gameScores scores{};
    s.currentGameFile->getScores(scores);
    facts.scoreEntered = scores[scoreIndex::innings] != 0;
  }
  facts.reportOpen = s.reportWindow != nullptr;
  commandChanges changes = enablingRules(facts);
  TCommandSet commands;
  getCommands(commands);
  for (uint16_t c : changes.enable) commands.enableCmd(c);
  for (uint16_t c : changes.disable) commands.disableCmd(c);
  setCommands(commands);
}

void StatApp::handleEvent(TEvent& event) {
  applyEnablingRules();
  TApplication::handleEvent(event);
  if (event.what == evCommand && event.message.command >= cmSelectTeam && event.message.command <= cmCloseReport) {
    dispatch(event.message.command);
    clearEvent(event);
  }
}

void StatApp::dispatch(uint16_t command) {
  TDeskTop* d = deskTop;
  switch (command) {
    case cmSelectTeam: selectTeam(d); break;
    case cmEditTeam: editTeam(d); break;
    case cmAddTeam: addTeam(d); break;
    case cmRemoveTeam: removeTeam(d); break;
    case cmChangeDir: changeDir(d); break;
    case cmSelectGame: selectGame(d); break;
    case cmEditGame: editGame(d); break;
    case cmAddGame: addGame(d); break;
    case cmRemoveGame: removeGame(d); break;
    case cmDisplaySched: displaySched(d); break;
    case cmAddPlayer: addPlayer(d); break;
    case cmRemovePlayer: removePlayer(d); break;
    case cmEditPlayer: editPlayerName(d); break;
    case cmDisplayRoster: displayRoster(d); break;
    case cmGameScore: enterGameScore(d); break;
    case cmOpntStats: enterOpntStats(d); break;
    case cmHittingStats: enterHittingStats(d); break;
    case cmFieldingStats: enterFieldingStats(d); break;
    case cmPitchingStats: enterPitchingStats(d); break;
    case cmCatchingStats: enterCatchingStats(d); break;
    case cmTeamGameRpt: teamGameReport(d); break;
    case cmTeamSeasonGmRpt: teamSeasonGmRpt(d); break;
    case cmTeamSeasonRpt: teamSeasonReport(d); break;
    case cmPlayerSeasonRpt: playerSeasonReport(d); break;
    case cmCloseReport: closeReport(); break;
  }
}

void StatApp::closeReport() {
  appState& s = appState::current();
  TView* window = s.reportWindow;
  if (!window) return;
  // The viewer's destructor clears reportWindow itself; clearing it here too
  // keeps the pointer from dangling should a window not do so.
  if (window->owner) window->owner->destroy(window);
  else delete window;
  s.reportWindow = nullptr;
}
