#include "app/statApp.h"

#include "app/appState.h"
#include "app/commandNumbers.h"
#include "app/commandTable.h"
#include "app/enablingRules.h"
#include "app/helpRequest.h"
#include "app/kitMessageSink.h"
#include "app/screenModeSetting.h"
#include "app/tBackground.h"
#include "app/tGameView.h"
#include "app/tTeamView.h"
#include "controls/helpContexts.h"
#include "kit/appPalette.h"
#include "kit/deskTop.h"
#include "kit/inputLine.h"
#include "kit/menu.h"
#include "kit/menuBar.h"
#include "kit/messageBox.h"
#include "kit/platform/terminalScreen.h"
#include "kit/statusLine.h"
#include "records/textEncoding.h"
#include "reports/ui/fileViewer.h"
#include "storage/gameFile.h"
#include "storage/messageSink.h"

namespace {

const TProgramHooks kHooks{&StatApp::initStatusLine, &StatApp::initMenuBar, &StatApp::initDeskTop};

}  // namespace

statScreen::statScreen(TScreen& given) : filtered(given) {}

statScreen::statScreen() : owned(std::make_unique<TTerminalScreen>(requestedScreenMode())), filtered(*owned) {}

StatApp::StatApp() : statScreen(), TApplication(filtered, kHooks) { insertStatusViews(); }

StatApp::StatApp(TScreen& screen) : statScreen(screen), TApplication(filtered, kHooks) { insertStatusViews(); }

StatApp::~StatApp() {
  setMessageSink(sinkBefore_);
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
  sinkBefore_ = installKitMessageSink();
  // The start state's commands hold before the first event is read too.
  applyEnablingRules();
}

TStatusLine* StatApp::initStatusLine(TRect r) {
  r.a.y = r.b.y - 1;
  // In a dialog with OK, F2 stores it (Alt-X, which no dialog answers,
  // makes room for it).
  return new TStatusLine(r, {TStatusDef(0, 0xFFFF,
                                        {TStatusItem("", kbF10, cmMenu), TStatusItem("~F1~ Help", kbF1, cmHelp),
                                         TStatusItem("~F2~ Store", kbF2, cmPressOK, statusScope::okDialogs),
                                         TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit, statusScope::outsideDialogs)})});
}

TMenuBar* StatApp::initMenuBar(TRect r) {
  r.b.y = r.a.y + 1;
  return new TMenuBar(r, makeMenus());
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

void StatApp::run() {
  appState& s = appState::current();
  const std::vector<std::string> notices = std::move(s.startNotices);
  s.startNotices.clear();
  for (const std::string& notice : notices) showMessage(notice, MessageKind::information, mbOK);
  TApplication::run();
}

TPalette StatApp::getPalette() const { return standardAppPalette(screenMode()) + statHelpEntries(screenMode()); }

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
    case cmHelpIndex: helpCtx = hcHelpIndex; break;
    case cmHelpOnHelp: helpCtx = hcHelpOnHelp; break;
    case cmHelp: break;
    default: return;
  }
  if (requestHelp(*this)) clearEvent(event);
}

std::string StatApp::storableForm(char32_t typed) { return latin1Form(typed).value_or(std::string()); }

void StatApp::refuseCharacter(char32_t typed) {
  TApplication::refuseCharacter(typed);
  // The refusal comes in the middle of typing: the line typed into keeps
  // its cursor and what was typed, instead of having all its text selected
  // again when the box gives the focus back.
  TView* focused = modalView();
  while (auto* group = dynamic_cast<TGroup*>(focused)) focused = group->current;
  auto* line = dynamic_cast<TInputLine*>(focused);
  const int curPos = line ? line->curPos : 0, firstPos = line ? line->firstPos : 0;
  messageBox(kUnstorableCharacter, mfInformation | mfOKButton);
  if (line && modalView() && line->getState(sfFocused)) {
    line->selStart = line->selEnd = 0;
    line->curPos = curPos;
    line->firstPos = firstPos;
    line->drawView();
  }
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
  if (event.what == evCommand) {
    const commandRow* row = findCommand(event.message.command);
    if (row && row->handler) {
      dispatch(event.message.command);
      clearEvent(event);
    }
  }
}

void StatApp::dispatch(uint16_t command) {
  const commandRow* row = findCommand(command);
  // Every command starts from the team and its open game as their files
  // hold them now, so that a roster another program changed is the one its
  // lists show and the game's records go by the same names.
  if (row && row->handler) {
    appState& s = appState::current();
    s.currentTeamFile.readAgainIfChanged();
    if (s.currentGameFile) s.currentGameFile->readAgainIfChanged();
    row->handler(*this, deskTop);
  }
  showCurrentNames();
}

void StatApp::showCurrentNames() {
  appState& s = appState::current();
  if (s.teamView) s.teamView->update(s.currentGFM ? s.currentTeamFile.getTeamName() : "NONE");
  if (s.gameView)
    s.gameView->update(s.currentGameFile ? s.currentGameFile->getSchedItem().getOpponent() : std::string("NONE"));
}

void StatApp::closeReport() { closeReportWindow(appState::current().reportWindow); }
