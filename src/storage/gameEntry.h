#pragma once
// One line of the game directory's description-to-file list.

#include <iosfwd>
#include <string>

struct gameEntry {
  std::string description;  // scheduleItem::getDateOpntStr, at most 44 characters
  std::string path;         // the game file's full path, kept whole

  bool operator==(const gameEntry&) const = default;
};

std::ostream& operator<<(std::ostream& os, const gameEntry& entry);
