#pragma once
// The scorebook screen: one window over the desktop (80 x 22 at the least)
// with the line score, where the game stands, the batting order of the side
// at bat with its scorebook boxes, the input line for the plays and the
// message line, and its keys on the bottom edge. With a taller desktop the
// side in the field's batting order shows below.
//
// The input line keeps the focus. Enter records what it holds; Ctrl-Z or
// Alt-Backspace undoes, Ctrl-R redoes; F3 substitutes, F4 lists the plays,
// F8 ends a game called early; Ctrl-D leaves out a play that waits to be
// mended; Esc goes back from a change, or leaves the screen. A click on a
// runner, a batter or a box does what its view says (battingCardView.h,
// situationView.h). Each key is answered with one repaint.

#include "entry/scorebook/scorebookSession.h"
#include "kit/dialog.h"

class TDeskTop;
class TInputLine;
class TMessageLineView;
class TSituationView;
class MessageSink;
class slTmFile;
class gameFileMgr;

class TScorebookWindow : public TDialog {
 public:
  // `session`, `team` and `messages` must outlive the window.
  TScorebookWindow(const TRect& bounds, std::string title, scorebookSession& session, const slTmFile& team,
                   MessageSink& messages);

  void handleEvent(TEvent& event) override;
  // The window fills the desktop, also after the terminal changes size;
  // the card of the side in the field shows while there is room for it.
  void calcBounds(TRect& bounds, TPoint delta) override;
  void changeBounds(const TRect& bounds) override;

  // The least size the screen is laid out for.
  static constexpr TPoint minSize{80, 22};

 private:
  // Runs one of the screen's commands (scorebookCommands.h).
  void command(std::uint16_t command, long info);
  void substitute(long base, long slot);
  void choosePlay();
  // Shows what an action came to: the message line, the input line, a
  // sound for a refusal, and the views redrawn.
  void show(const scorebookSession::outcome& shown);
  // The count of the pitches typed so far on the input line, on the state.
  void showTypedCount();
  TDeskTop* desktop() const;

  scorebookSession& session;
  const slTmFile& team;
  MessageSink& messages;
  TInputLine* input_ = nullptr;
  TMessageLineView* message_ = nullptr;
  TSituationView* situation_ = nullptr;
  TView* fieldCard_ = nullptr;
};
