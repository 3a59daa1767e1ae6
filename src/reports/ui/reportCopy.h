#pragma once
// Copying a finished report to the file the user named.

#include <string>

class MessageSink;

// Puts the bytes of the report file at `reportPath` into `target`, as its
// kind asks (reportTarget.h):
//   a new name or a regular file: the copy is written beside the target and
//     put in its place only once it is whole, so a full disk or any other
//     failure leaves a file of that name as it was; a regular file the user
//     may write in a directory that takes no new file is written in place;
//   a character device or a named pipe: written in place, so that it stays
//     a device or a pipe;
//   anything else: refused, with notAReportFileText.
// A failure tells `messages` "Unable to write report to a disk file.  Check
// the disk." (or why a pipe or a name was refused). With `utf8` the copy is
// the report in UTF-8. Returns whether the target now holds the report.
bool copyReportFile(const std::string& reportPath, const std::string& target, MessageSink& messages,
                    bool utf8 = false);
