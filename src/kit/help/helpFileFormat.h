#pragma once
// The compiled help file (HELP.HLP): its magic bytes and its writer. The
// layout is described in help/FORMAT.md; THelpFile reads it.

#include <string>
#include <string_view>

#include "kit/help/helpCompiler.h"

inline constexpr std::string_view kHelpFileMagic{"SLHELP1\0", 8};

// The bytes of the help file for `book`.
std::string encodeHelpFile(const THelpBook& book);
