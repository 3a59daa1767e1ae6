#pragma once
// The start-up directory (`helpDir`) and the help file's place in it.

#include <string>

// The directory as `helpDir` keeps it: without a trailing '/', so that the
// root directory becomes the empty text and the help path never holds "//".
std::string trimHelpDir(std::string directory);

// The current working directory, trimmed as above; empty when it cannot be read.
std::string currentHelpDir();

// helpDir + "/HELP.HLP".
std::string helpFilePath(const std::string& helpDir);
