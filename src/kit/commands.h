#pragma once
// Command numbers of the kit. The program's own commands start at 200.
// Commands below 100 are the standard ones the program uses by number;
// 50..99 are broadcasts the kit's views send each other.

#include <cstdint>

enum : uint16_t {
  cmValid = 0,  // the plain validity query: valid(cmValid)
  cmQuit = 1,
  cmError = 2,
  cmMenu = 3,
  cmClose = 4,
  cmZoom = 5,
  cmResize = 6,
  cmNext = 7,
  cmPrev = 8,
  cmHelp = 9,
  cmOK = 10,
  cmCancel = 11,
  cmYes = 12,
  cmNo = 13,
  cmDefault = 14,  // Enter in a dialog: the default button presses itself
  cmPressOK = 15,  // the dialog in front presses its OK button (TDialog::pressesOK)
  cmCut = 20,
  cmCopy = 21,
  cmPaste = 22,
  cmTile = 25,
  cmCascade = 26,

  // Broadcasts.
  cmReceivedFocus = 50,  // infoPtr: the view that got the focus
  cmReleasedFocus = 51,  // infoPtr: the view that lost it
  cmCommandSetChanged = 52,
  cmScrollBarChanged = 53,  // infoPtr: the scroll bar
  cmScrollBarClicked = 54,
  cmSelectWindowNum = 55,   // infoLong: the window number
  cmListItemSelected = 56,  // infoPtr: the list viewer
  cmRecordHistory = 57,
  cmGrabDefault = 61,  // a button takes over the default role while focused
  cmReleaseDefault = 62,
};

// Help contexts: 0 means "none, ask the owner"; the program's own start at 1.
inline constexpr uint16_t hcNoContext = 0;
inline constexpr uint16_t hcDragging = 0xFFFF;
