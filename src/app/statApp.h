#pragma once
// StatApp: the application object. It builds the menu bar, the status line
// with the team and game views, enables the commands that the session's state
// allows before every event, sends each menu command to its handler, and
// answers the help requests (F1 everywhere, Help Index, Help on help).
//
// It works on the process-wide objects of the current appState (see
// appState.h), which must exist before the application is made and outlive it.

#include <memory>

#include "app/leftButtonScreen.h"
#include "kit/application.h"

class MessageSink;
class TDeskTop;
class TMenuBar;
class TStatusLine;

// The screen StatApp runs on: the given one (or the terminal, owned here)
// seen through the left-button filter. A base of StatApp so that it exists
// before the application frame is built on it.
struct statScreen {
  explicit statScreen(TScreen& given);
  statScreen();
  std::unique_ptr<TScreen> owned;
  leftButtonScreen filtered;
};

class StatApp : private statScreen, public TApplication {
 public:
  // On the terminal.
  StatApp();
  // On `screen` (tests use the in-memory screen); the screen must outlive it.
  explicit StatApp(TScreen& screen);
  ~StatApp() override;

  // The kit hooks.
  static TStatusLine* initStatusLine(TRect r);
  static TMenuBar* initMenuBar(TRect r);
  static TDeskTop* initDeskTop(TRect r);

  // Tells what the start put right in the data directory (once), then runs
  // the event loop.
  void run() override;
  TPalette getPalette() const override;
  void getEvent(TEvent& event) override;
  void handleEvent(TEvent& event) override;
  // A typed character outside Latin-1 becomes its transliteration
  // (latin1Form); one without any is refused with a message box.
  std::string storableForm(char32_t typed) override;
  void refuseCharacter(char32_t typed) override;

  // Command handlers (each takes the desktop).
  void selectTeam(TDeskTop* desktop);
  void editTeam(TDeskTop* desktop);
  void addTeam(TDeskTop* desktop);
  void removeTeam(TDeskTop* desktop);
  void pitchingRules(TDeskTop* desktop);
  void changeDir(TDeskTop* desktop);
  void selectGame(TDeskTop* desktop);
  void editGame(TDeskTop* desktop);
  void addGame(TDeskTop* desktop);
  void removeGame(TDeskTop* desktop);
  void displaySched(TDeskTop* desktop);
  void addPlayer(TDeskTop* desktop);
  void removePlayer(TDeskTop* desktop);
  void editPlayerName(TDeskTop* desktop);
  void displayRoster(TDeskTop* desktop);
  void enterGameScore(TDeskTop* desktop);
  void enterScorebook(TDeskTop* desktop);
  void enterBoxScore(TDeskTop* desktop);
  void enterOpntStats(TDeskTop* desktop);
  void enterHittingStats(TDeskTop* desktop);
  void enterFieldingStats(TDeskTop* desktop);
  void enterPitchingStats(TDeskTop* desktop);
  void enterCatchingStats(TDeskTop* desktop);
  void enterPitchCounts(TDeskTop* desktop);
  void teamGameReport(TDeskTop* desktop);
  void teamSeasonGmRpt(TDeskTop* desktop);
  void teamSeasonReport(TDeskTop* desktop);
  void playerSeasonReport(TDeskTop* desktop);
  void seasonLeadersReport(TDeskTop* desktop);
  void seasonWebPages(TDeskTop* desktop);
  void pitcherAvailabilityReport(TDeskTop* desktop);
  void pitchCountSheetReport(TDeskTop* desktop);
  // Closes the report window, when one is open.
  void closeReport();

 private:
  void insertStatusViews();
  // Rebuilds the enabled-command set from the session's state.
  void applyEnablingRules();
  // Runs the handler the command table gives `command`, if any, on the team
  // as its file holds it now (read again when another program has changed
  // it), then shows the current team's and game's names.
  void dispatch(uint16_t command);
  // The status line's team and game names from the session: a command may
  // have read a file again that another program had changed, names and all.
  void showCurrentNames();

  // The message sink found when the application started, put back when it goes.
  MessageSink* sinkBefore_ = nullptr;
};

// The eight help-window entries StatApp appends to the standard palette.
TPalette statHelpEntries(TScreenMode mode);

// What the coach is told about a typed character that has no Latin-1 form.
inline constexpr const char* kUnstorableCharacter =
    "This character cannot be stored.  The files hold only the letters of Western European languages.";
