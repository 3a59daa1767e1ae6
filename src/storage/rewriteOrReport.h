#pragma once
// The save step of the team, game and settings files: the whole file
// rewritten safely, a failure shown as the file's own error message.

#include <string>
#include <string_view>

// Replaces the contents of |path| by |bytes| (see safeRewrite). When the new
// contents cannot be written, shows |writeFailedText|; when they were written
// but cannot be put in place, shows |replaceFailedText|; either as an error
// with an OK button. Returns 0 on success and 2 on failure.
int rewriteOrReport(const std::string& path, std::string_view bytes, const char* writeFailedText,
                    const char* replaceFailedText);
