#pragma once
// Reading a finished report back: its bytes through the file seam, and its
// lines as the printer and the report window take them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The longest line the printer and the window take; a longer one goes on as
// the next line.
inline constexpr std::size_t kReportLineWidth = 81;

// The largest report read back: the longest season's reports take well under
// a tenth of it. A larger file is no report this program wrote.
inline constexpr std::size_t kMaxReportBytes = 1 << 20;

// Reads the whole file at `path` into `bytes`. False when it is no regular
// file, cannot be opened or read, or is larger than kMaxReportBytes (`bytes`
// is then empty); a pipe or device of that name is never opened.
bool readReportFile(const std::string& path, std::string& bytes);

// The lines of `text`: split at each LF (a CR before it is dropped, so a text
// with CR LF ends reads the same), every line longer than kReportLineWidth cut
// into pieces of that width. The end of the text ends the last line: a text
// ending in LF has no empty line after it, an empty text has no lines.
std::vector<std::string> reportLines(std::string_view text);
