#pragma once
// The program's command line: `--help`, `--version`, the batch `report` form,
// or nothing at all to start the interactive program.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The short usage text printed by --help and after a mistake.
std::string usageText();

// Handles the arguments after the program name. Returns the exit status when
// the arguments form a complete command (--help, --version, report, check,
// export, or an argument it does not know: the usage on `err` and 2), or
// nothing when the interactive program should start (no arguments). Help or
// version text that cannot be written ends with 1.
std::optional<int> handleCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
