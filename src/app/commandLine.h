#pragma once
// The program's command line: `--help` (-h), `--version` (-V), the batch
// forms `report`, `check`, `export` and `web` (each with its own `--help`), or
// nothing at all to start the interactive program.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The short usage text printed by --help.
std::string usageText();
// What --version prints: the version, then the licence line.
std::string versionText();

// Handles the arguments after the program name. Returns the exit status when
// the arguments form a complete command (--help, --version, a batch form,
// FORM --help, or an argument it does not know: one line on `err` and
// "Try 'scoreloft --help'.", status 2), or nothing when the interactive
// program should start (no arguments). Help or version text that cannot be
// written ends with 1. Every diagnostic line on `err` starts with
// "scoreloft: ".
std::optional<int> handleCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
