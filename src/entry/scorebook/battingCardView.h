#pragma once
// A side's batting order on the scorebook screen (the side at bat; on a
// screen tall enough, also the side in the field below it): each slot's
// player now with his position, and the scorebook box of every time at bat
// of the slot so far (a * when the batter came round to score). The batter
// due is marked. A click on a box chooses its play to be changed
// (cmScoreBox with the record's index); a click on a player asks for a
// substitution in his slot (cmScoreBatter with the slot).
//
//    Cubs at bat
//   >1 Al Adams      CF  S8*     K       6-3
//    2 Bo Baker      SS  BB      F8

#include <vector>

#include "kit/view.h"
#include "scoring/gameState.h"

class scorebookSession;
struct timeAtBat;

class TBattingCardView : public TView {
 public:
  // The card of the side at bat, or with `inField` of the side in the field.
  TBattingCardView(const TRect& bounds, const scorebookSession& session, bool inField = false);

  void draw() override;
  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override { return {6, 8, 27, 9}; }  // text, heading, batter due, scored

  static constexpr int kBoxesAt = 22;
  static constexpr int kBoxWidth = 8;

  // The boxes slot `slot` (1 to 9) shows, oldest first; at most as many as
  // fit, the latest ones.
  std::vector<const timeAtBat*> boxesOf(int slot) const;

 private:
  side shownSide() const;
  const scorebookSession& session;
  bool inField;
};
