#pragma once
// The scorebook screen's keys, on its bottom edge as a status line: each
// key with what it does, for the scorer's state (scoring, changing a play,
// mending one). A click on an item does what its key does.
//
//   F3 Substitute  F4 Plays  F8 End game  Ctrl-Z Undo  Ctrl-R Redo  F1 Help  Esc Leave

#include <cstdint>
#include <string>
#include <vector>

#include "kit/keys.h"
#include "kit/view.h"

class scorebookSession;

struct scorebookKey {
  std::string key, what;
  std::uint16_t command;
};

class TKeyLineView : public TView {
 public:
  TKeyLineView(const TRect& bounds, const scorebookSession& session);

  void draw() override;
  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override { return {2, 9}; }  // frame, key

  // The keys shown now, in order.
  std::vector<scorebookKey> keys() const;

 private:
  const scorebookSession& session;
};
