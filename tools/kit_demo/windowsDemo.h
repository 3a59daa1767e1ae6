#pragma once
// The demo's Windows menu: a scrolling report window, list boxes, the
// change-directory dialog and the help window.

#include <cstdint>

#include "kit/menu.h"

TMenu windowsDemoMenu();
// Runs the command if it is one of the Windows menu; false otherwise.
bool windowsDemoCommand(uint16_t command);
// Opens the help window on `context` unless one is open already.
void windowsDemoHelp(uint16_t context);
