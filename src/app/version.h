#pragma once
// The program's version, given by the build (the project version in CMake),
// and the licence it is given under (LICENSE at the top of the sources).

#ifndef SCORELOFT_VERSION
#define SCORELOFT_VERSION "unknown"
#endif

inline constexpr const char* kScoreloftVersion = SCORELOFT_VERSION;
inline constexpr const char* kScoreloftLicense =
    "License MIT <https://opensource.org/license/mit>: free to use, change and share; no warranty.";
