#pragma once
// The start-up directory (`helpDir`) and the help file's place in it.

#include <optional>
#include <string>

// The directory as `helpDir` keeps it: without a trailing '/', so that the
// root directory becomes the empty text and the help path never holds "//".
std::string trimHelpDir(std::string directory);

// What getcwd gave (null when it failed), trimmed as above; nothing when it
// names no directory: a failure, or a path that is not absolute (the
// "(unreachable)" form of a directory outside the process's root). The
// empty text is the root directory, never "unknown".
std::optional<std::string> helpDirFromCwd(const char* cwd);

// The current working directory as helpDirFromCwd gives it.
std::optional<std::string> currentHelpDir();

// helpDir + "/HELP.HLP".
std::string helpFilePath(const std::string& helpDir);
