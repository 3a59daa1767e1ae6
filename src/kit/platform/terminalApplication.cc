// The application on the terminal: the one constructor of TApplication that
// opens the terminal itself, kept with the terminal back end so that the rest
// of the kit builds and links without curses.

#include "kit/application.h"
#include "kit/platform/terminalScreen.h"

TApplication::TApplication(const TProgramHooks& hooks, std::optional<TScreenMode> mode)
    : TApplication(std::make_unique<TTerminalScreen>(mode), hooks) {}
