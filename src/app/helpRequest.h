#pragma once
// The help request: F1 (the help command, through the status line, in every
// dialog and menu), Help Index and Help on help. The help file is looked up
// in the start-up directory first, then beside the program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TProgram;

// The places HELP.HLP is looked for, in order: the start-up directory, the
// installed share/scoreloft beside the program's bin directory, and the
// program's own directory.
std::vector<std::string> helpFileCandidates(const std::string& helpDir, const std::string& programDir);

// The first candidate that can be opened for reading, if any.
std::optional<std::string> findHelpFile(const std::string& helpDir, const std::string& programDir);

// Shows the help window at the application's current help context (the
// help index where nothing has a context yet, as on the empty desktop right
// after start) and runs it modally. Returns true when the window was shown (the caller clears the
// event). Does nothing and returns false while the help window is already
// shown; shows "Could not open help file" and returns false when there is no
// readable help file.
bool requestHelp(TProgram& app);
