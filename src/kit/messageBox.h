#pragma once
// messageBox: a modal box on the desktop with a title for its kind, the
// text wrapped to fit, and the buttons asked for, the first of them the
// default. Returns the command of the button pressed (cmCancel for Esc or
// the close icon), or cmCancel when no application is running. While a menu
// is open the box stands in front of it, over the same part of the desktop.

#include <cstdint>
#include <string_view>

#include "kit/rect.h"

enum : uint16_t {
  mfWarning = 0x0000,
  mfError = 0x0001,
  mfInformation = 0x0002,
  mfConfirmation = 0x0003,

  mfYesButton = 0x0100,
  mfNoButton = 0x0200,
  mfOKButton = 0x0400,
  mfCancelButton = 0x0800,

  mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
  mfOKCancel = mfOKButton | mfCancelButton,
};

uint16_t messageBox(std::string_view text, uint16_t options);
// Where messageBox puts the box for `text`: centred on the desktop, as
// high as the wrapped text needs (desktop coordinates; empty without a
// running application).
TRect messageBoxBounds(std::string_view text);
// The least height of a box `width` columns wide for `text` (for
// messageBoxRect): the wrapped text, the buttons and the frame.
int messageBoxHeight(std::string_view text, int width);
// The same in the given rectangle (desktop coordinates).
uint16_t messageBoxRect(const TRect& bounds, std::string_view text, uint16_t options);
