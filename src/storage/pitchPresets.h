#pragma once
// The pitching rules that ship with the program (pitching/*.txt, installed
// beside the help file) and any a coach keeps in a folder "pitching" of
// the start-up directory: each a text of the rules (pitchRules.h). A team
// takes a copy of one (pitchCountFile::setRules); the files themselves are
// never changed.

#include <string>
#include <vector>

#include "records/pitchRules.h"

struct pitchPreset {
  std::string file;  // "high-school-varsity.txt"
  pitchRules rules;
};

// The presets of `folders`, searched in order: every file whose name ends
// in ".txt" and holds sound rules, sorted by file name; a name found in an
// earlier folder hides the same name in a later one. A file that cannot be
// read or holds no sound rules is left out, as is a folder that cannot be
// read.
std::vector<pitchPreset> readPitchPresets(const std::vector<std::string>& folders);
