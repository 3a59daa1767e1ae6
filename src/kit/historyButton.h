#pragma once
// THistory: the small down-arrow button beside an input line. A click on
// it, or Down while the line has the focus, opens a list of the texts
// recorded under its history number (newest first); choosing one (Enter,
// Space or a double click) puts it into the line, Esc or a click outside
// closes the list unchanged. The line's text is recorded when a button of
// the dialog is pressed (cmRecordHistory) and when the list opens.
//
// Palette: 1 arrow, 2 sides (the dialog's history entries).

#include <cstdint>

#include "kit/historyList.h"
#include "kit/view.h"

class TInputLine;

class THistory : public TView {
 public:
  // `aLink` is a sibling in the same dialog; `lists` must outlive the button.
  THistory(const TRect& bounds, TInputLine* aLink, uint16_t aHistoryId, THistoryList& lists = historyLists());

  void draw() override;
  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override { return {22, 23}; }

  // Records the line's text, then opens the list; returns the command that
  // closed it (cmOK when an entry was taken).
  uint16_t openList();
  // Records the line's text, unless recordsTyped is off.
  void recordHistory();

  TInputLine* link;
  uint16_t historyId;
  // Whether whatever is typed goes on the history (when the line loses the
  // focus, a button is pressed or the list is opened). A dialog that checks
  // its text turns this off and records only what it accepted.
  bool recordsTyped = true;

 private:
  THistoryList& lists_;
};
