#pragma once
// Where the pitching-rule presets are looked for, as the help file is: the
// folder "pitching" of the start-up directory (a coach's own tables), then
// share/scoreloft/pitching of an installed program, then "pitching" beside
// a program run from its build tree.

#include <string>
#include <vector>

// The folders in that order, each once; `programDir` may be empty.
std::vector<std::string> pitchPresetFolders(const std::string& helpDir, const std::string& programDir);
