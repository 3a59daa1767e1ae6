#pragma once
// The save step of the team, game and settings files: the whole file
// rewritten safely, a failure shown as the file's own error message. A data
// file is never written through a symbolic link planted in its place.

#include <string>
#include <string_view>

#include "storage/safeRewrite.h"

class fileBaseline;

// Replaces the contents of |path| by |bytes| if the file still matches
// |unchangedSince| (see safeRewrite). When the new contents cannot be
// written, shows |writeFailedText|; when they were written but cannot be put
// in place, shows |replaceFailedText|; when |path| is a symbolic link,
// nothing is written and linkRefusedText(path) is shown; each as an error
// with an OK button. A file changed by another program is shown nothing:
// what to do about it is the caller's. Returns what safeRewrite answered.
RewriteResult rewriteOrReport(const std::string& path, std::string_view bytes, const fileBaseline& unchangedSince,
                              const char* writeFailedText, const char* replaceFailedText);

// "SLRPTS.RPT is a symbolic link.  ScoreLoft does not save through links, so
// nothing was saved.": the refusal of a save over a link, naming the file.
std::string linkRefusedText(const std::string& path);
