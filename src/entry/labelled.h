#pragma once
// A dialog control with its label: the control is inserted first, then the
// label that names it and sends the focus to it (its hot letter included).

#include <string>
#include <utility>

#include "kit/dialog.h"
#include "kit/label.h"

// Inserts `control` and its label at `labelBounds` into `dialog`; returns
// the control, which belongs to the dialog.
template <class Control>
Control* insertLabelled(TDialog& dialog, Control* control, const TRect& labelBounds, std::string text) {
  dialog.insert(control);
  dialog.insert(new TLabel(labelBounds, std::move(text), control));
  return control;
}
