#pragma once
// Where the game stands on the scorebook screen: the half inning and the
// outs, the count when pitches are typed, the pitcher with his pitches,
// the runner on each base, and who is at bat and on deck. A click on a
// runner asks for a pinch runner for him (cmScoreSubstitute with the base).
//
//   Top 3rd, 1 out, count 1-2               Pitching: Bo Baker, 41 pitches
//                  2B  Dee Dale
//   3B  -                         1B  Al Adams
//   At bat: 4 Cy Cole                       On deck: 5 Ed Ellis

#include <optional>
#include <string>

#include "kit/view.h"
#include "scoring/pitchSequence.h"

class scorebookSession;
struct gameState;

class TSituationView : public TView {
 public:
  TSituationView(const TRect& bounds, const scorebookSession& session);

  void draw() override;
  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override { return {6, 8, 9}; }  // text, headings, runners

  // The base whose runner's name covers `local` (view coordinates), or 0.
  int baseAt(TPoint local) const;
  // Shows `count` while the pitches of a time at bat are being typed (none:
  // the count the plays left); redraws when it changes.
  void showTypedCount(std::optional<ballStrikeCount> count);

 private:
  // "Top 3rd, 1 out, count 1-2": the count being typed, else the one the
  // time at bat's earlier plays left.
  std::string halfInningLine(const gameState& now) const;

  const scorebookSession& session;
  std::optional<ballStrikeCount> typedCount;
};
