#pragma once
// A new data file under the first free number of its kind: the team files
// SLTM001.SLT to SLTM999.SLT of a directory, the game files T001G001.SLG
// to T001G999.SLG of a team. An existing file is never replaced.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "storage/messageSink.h"

// What the user is told when no file could be made.
struct firstFreeTexts {
  const char* unableToCreate;  // a file could not be created (an error)
  const char* noFreeNumber;    // every number is taken
  MessageKind noFreeNumberKind;
};

// Creates, holding |bytes|, the first of the files pathOf(1) to
// pathOf(lastNumber) that does not exist (createExclusive, safeRewrite.h);
// a number whose path is empty is taken for another reason and passed over.
// Returns the new file's path; nullopt after texts.unableToCreate (nothing
// left behind, no later number tried) or texts.noFreeNumber, each with an
// OK button.
std::optional<std::string> createUnderFirstFreeNumber(int lastNumber, const std::function<std::string(int)>& pathOf,
                                                      std::string_view bytes, const firstFreeTexts& texts);
