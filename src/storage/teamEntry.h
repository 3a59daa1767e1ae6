#pragma once
// One line of the team directory's name-to-file list.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

struct teamEntry {
  static constexpr std::size_t nameMax = 26;
  static constexpr std::size_t fileNameMax = 12;

  teamEntry() = default;
  // Keeps at most 26 characters of the name and 12 of the file name.
  teamEntry(std::string_view name, std::string_view fileName);

  std::string name;      // the team name
  std::string fileName;  // the team file's name without directory, SLTM001.SLT

  bool operator==(const teamEntry&) const = default;
};

std::ostream& operator<<(std::ostream& os, const teamEntry& entry);
