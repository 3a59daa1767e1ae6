#pragma once
// The program's version, given by the build (the project version in CMake).

#ifndef SCORELOFT_VERSION
#define SCORELOFT_VERSION "unknown"
#endif

inline constexpr const char* kScoreloftVersion = SCORELOFT_VERSION;
