#pragma once
// What the scorebook screen does with each thing the scorer asks, apart
// from the drawing: a play or a substitution typed and Enter, undo and
// redo, the end of a game called early, a substitution from its dialog, an
// earlier play chosen to be changed, a play inserted or removed, and the
// mending of a play a change made impossible. Each answers with the
// message line and the input line the screen shows next.
//
// Everything recorded is saved at once (scorebookStore.h). A step whose
// plays could not be saved is taken back, so that the screen never shows
// a play the file does not hold; when another program changed the file,
// the game is shown as that program left it.
//
// Typed substitutions, beside the plays:
//   PH Adams         a pinch hitter for the batter due (side at bat)
//   PR2 Adams        a pinch runner for the runner on second (side at bat)
//   SS Adams, P #12  a fielder: a player coming in, or one moving, at a
//                    position (the side in the field)
// Our players are named as the roster has them ("Adams, Al"), by last name
// alone when it is the roster's only one, by first and last name, or by
// uniform number (#12); the other side's by the name or number the scorer
// gives them.

#include <cstddef>
#include <optional>
#include <string>

#include "scoring/lineupRecords.h"
#include "scoring/scorebookGame.h"

class MessageSink;
class scorebookStore;
class slTmFile;

class scorebookSession {
 public:
  // `ours` is the side of the team's players. The store, the team and the
  // sink must outlive the session.
  scorebookSession(scorebookStore& store, scorebookGame game, side ours, const slTmFile& team, std::string opponentName,
                   MessageSink& messages);

  const scorebookGame& game() const { return game_; }
  side ours() const { return ours_; }
  const std::string& teamName(side team) const;

  // puttingBefore: a play waits to be mended, and the one typed goes in
  // before it.
  enum class mode { scoring, changing, inserting, waiting, puttingBefore };
  mode current() const;
  // The record being changed or inserted before (changing, inserting).
  std::size_t chosenRecord() const { return chosen_; }
  // The game as the screen shows it: now, or before the record chosen.
  const gameState& shownState() const;
  // The boxes of the batting order as far as the state shown.
  std::size_t shownRecords() const;

  struct outcome {
    std::string message;  // the message line; "" clears it
    std::string input;    // the input line's text
    bool refused = false;
  };

  // The text of the input line and Enter: a play or a substitution, the
  // change of the chosen play, or the mending of the play that waits.
  outcome enter(const std::string& typed);
  outcome undo();
  outcome redo();
  outcome callGame();
  outcome substitute(const substitution& change);
  // The record at `index` chosen from the list of plays or by a click:
  // replace shows its text to be changed, insertBefore an empty line for
  // the play to put before it; remove takes it out at once.
  outcome choose(std::size_t index, scorebookGame::edit kind);
  // The play that waits is left out.
  outcome leaveOut();
  // Ins while a play waits: the next play typed goes in before it.
  outcome putBefore();
  // Esc: back from a change or an insertion (one before the play that
  // waits included), or the change that made a play wait taken back;
  // `leave` says the screen may close instead.
  outcome escape(bool& leave);
  // What the screen opens with: the play that waits to be mended, or the
  // situation.
  outcome opening() const;
  // What the message line says when nothing else is to be said: who is up,
  // a position left empty, the game's end.
  std::string situation() const;

 private:
  outcome record(const eventRecord& record, const std::string& typed);
  outcome afterChange(const scorebookGame::changeResult& result, const std::string& typed, const std::string& done);
  outcome waitingOutcome(const std::string& before) const;
  // Saves; false (the game put back as `before`, or as the file now holds
  // it) when the plays could not be saved.
  bool save(const scorebookGame& before);
  // Whether the first play may replace figures typed by hand (asked once).
  bool mayReplaceTypedFigures();
  void leaveChoice();

  scorebookStore& store_;
  scorebookGame game_;
  side ours_;
  const slTmFile& team_;
  std::string opponent_;
  MessageSink& messages_;
  mode chosenMode_ = mode::scoring;
  bool puttingBefore_ = false;  // while a play waits: Enter puts the play typed before it
  std::size_t chosen_ = 0;
  gameState chosenState_;
  bool replaceAllowed_ = false;
  // The game before a change that made a play wait, to go back to.
  std::optional<scorebookGame> beforeChange_;
};
