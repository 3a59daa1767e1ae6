#pragma once
// A dialog that stays on the desktop between its runs: a check that refuses
// what it holds shows its message box in front of it, with the figures still
// in view, before the dialog runs again. The dialog is inserted when the
// guard is made and taken off again (not deleted) when it goes.

#include "kit/deskTop.h"

class keptOnDesk {
 public:
  keptOnDesk(TDeskTop& deskTop, TView& view) : deskTop_(deskTop), view_(view) { deskTop_.insert(&view_); }
  ~keptOnDesk() { deskTop_.remove(&view_); }
  keptOnDesk(const keptOnDesk&) = delete;
  keptOnDesk& operator=(const keptOnDesk&) = delete;

 private:
  TDeskTop& deskTop_;
  TView& view_;
};
