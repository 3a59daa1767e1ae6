#pragma once
// The scorebook screen's line score: each side's runs inning by inning as
// far as the game has gone, with its runs, hits and errors (errors counted
// as the box score counts them: fielding and throwing errors, passed balls
// and wild pitches).
//
//                1  2  3  4  5  6  7     R  H  E
//   Eagles       0  1  0                 1  3  0
//   Cubs         2  0                    2  4  1

#include "kit/view.h"

class scorebookSession;

class TLineScoreView : public TView {
 public:
  // `session` must outlive the view.
  TLineScoreView(const TRect& bounds, const scorebookSession& session);

  void draw() override;
  TPalette getPalette() const override { return {6, 8}; }  // text, totals

 private:
  const scorebookSession& session;
};
