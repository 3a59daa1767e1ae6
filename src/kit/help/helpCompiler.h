#pragma once
// The help compiler: turns help sources (help/*.txt, see help/FORMAT.md) into
// the topics of a help book and checks them. The help file writer and the
// helpc tool build on it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kit/help/helpTopic.h"

struct THelpSource {
  std::string name;  // shown in messages ("help/index.txt")
  std::string text;  // the file's bytes
};

struct THelpBook {
  std::vector<THelpTopic> topics;
  std::map<uint16_t, uint16_t> contexts;  // context -> index into topics
};

// Parses every source in order into `book`. Each fault appends one message
// "name:line: what" to `errors` (in source order; cross references are
// checked last). Returns true when there were none; `book` is then complete.
bool compileHelp(const std::vector<THelpSource>& sources, THelpBook& book,
                 std::vector<std::string>& errors);
