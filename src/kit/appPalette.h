#pragma once
// The application palettes: attribute bytes that every view's colours map to
// in the end. The layout (1-based entries) is shared by the whole kit:
//
//    1      desktop background
//    2..7   menu bar, menu boxes and status line: normal, disabled, hot letter,
//           selected, selected disabled, selected hot letter
//    8..15  blue window  (frame passive, frame active, frame icons,
//    16..23 cyan window   scroll bar page, scroll bar icons, text normal,
//    24..31 gray window   text selected, reserved)
//    32..63 dialog (see TDialog's palette: frame, static text, labels,
//           buttons, clusters, input lines, history, lists, info pane)
//
// An application may append its own entries after kAppPaletteSize (the help
// window, for example, maps to the eight entries that follow).

#include "kit/palette.h"
#include "kit/screen.h"

inline constexpr int kAppPaletteSize = 63;

// The standard 63 entries for a screen mode.
TPalette standardAppPalette(TScreenMode mode);
// The help window's eight entries the kit appends by default.
TPalette defaultHelpEntries(TScreenMode mode);
// The attribute of shadows in a screen mode.
uint8_t shadowAttrFor(TScreenMode mode);
