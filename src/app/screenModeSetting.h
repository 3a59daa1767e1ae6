#pragma once
// The screen mode the user asks for in SCORELOFT_SCREEN: "color", "bw" or
// "mono". The kit decides whether the terminal can show it.

#include <optional>

#include "kit/screen.h"

// The mode a value of SCORELOFT_SCREEN names; nothing for no value (nullptr)
// or a value that names no mode.
std::optional<TScreenMode> screenModeSetting(const char* value);

// The mode the environment asks for, read from SCORELOFT_SCREEN.
std::optional<TScreenMode> requestedScreenMode();
