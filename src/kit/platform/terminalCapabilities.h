#pragma once
// What the terminal description says, for the terminal back end: a string
// capability of the terminal curses runs on, and whether the terminal TERM
// names is one a screen program can use at all (one that moves the cursor).

#include <string>

// The string capability `name` ("sgr0", "kLFT5") of the terminal curses
// runs on, or null when the description has none. The string stays owned
// by curses and lives as long as its terminal.
const char* terminalCapability(const char* name);

// Whether the terminal TERM names can put the cursor anywhere. One whose
// description is not installed counts as one that can (it is taken as an
// xterm); one that is, but which ncurses refuses or which has no cursor
// addressing (TERM=dumb, a printer), cannot. Asked before curses starts.
bool terminalMovesCursor();

// TERM as it may be shown in one line: printable ASCII, cut short.
std::string shownTerm();
