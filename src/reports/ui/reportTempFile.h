#pragma once
// The temporary file a report is written into before it goes anywhere.

#include <string>

// Makes a new, empty file with a unique name starting "TMP" in the first of
// these where one can be made: `tmpDir` (the TMP setting; skipped when
// empty), `teamDir` (skipped when empty), the current directory, and last
// `systemDir` (the system's temporary directory, so that a report can be
// shown from a directory the user may not write; skipped when empty).
// Returns its open descriptor and leaves its path in `path`; -1 (and `path`
// empty) when no name could be made anywhere.
int makeReportTempFile(const std::string& tmpDir, const std::string& teamDir, const std::string& systemDir,
                       std::string& path);
