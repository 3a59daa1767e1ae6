#pragma once
// Putting the terminal back however the program ends, for the terminal back
// end: at exit(), and on every signal whose default action ends the program
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGINT, SIGQUIT,
// SIGHUP, SIGPIPE, SIGXCPU, SIGXFSZ), whose handler writes the bytes that
// undo the screen's modes, sets the saved terminal modes again and re-raises
// the signal with its default action. One terminal at a time.

// Keeps the terminal's modes as they are now, before curses changes them.
void saveTerminalModes();

// Arms the restore once curses runs the screen: the bytes that undo its
// modes (mouse reports, attributes, cursor, alternate screen, keypad) are
// prepared now, the signal handlers installed, and exit() told (once a run).
void armTerminalRestore();

// Disarms it: the signals get back the actions they had before. True when
// the terminal has still to be put back (exit() has not done it), which is
// then the caller's to do.
bool disarmTerminalRestore();

// Ends the program as a SIGHUP does, for a terminal that went away without
// one (a pty whose other side closed, an input that ended). Returns only
// where SIGHUP is blocked; the terminal is put back all the same.
void endAsOnHangUp();
