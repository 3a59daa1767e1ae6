#pragma once
// Printing a finished report file.

#include <string>

#include "reports/ui/commandRunner.h"

class MessageSink;

// The message of a print that did not work.
inline constexpr const char* kPrinterFault = "Unable to print report.  Check the printer.";

// Sends the report file at `path` to `printer`: each line (see reportLines)
// followed by LF CR, then one form feed. Stops at the first write the printer
// does not take; the form feed goes only after every line. `keepWaiting` is
// asked while the printer is waited for (false gives up on it). Tells
// `messages` "Unable to print report.  Check the disk." when the file cannot
// be read, and kPrinterFault when the printer cannot be started, does not
// take every byte, ends with a failure, is given up on or gets stuck; the
// second line of that message says why, when there is more to say: the
// runner's complaint (the first line the printer command wrote to its
// standard error, or why it could not start), or that the print was
// cancelled or stopped. With `utf8` the lines go in UTF-8.
// Returns whether the whole report was printed.
bool printFile(const std::string& path, commandRunner& printer, MessageSink& messages, bool utf8 = false,
               const commandRunner::stillWanted& keepWaiting = {});

// The text of kPrinterFault for a run that ended as `end`, with `complaint`
// (the command's first line of standard error) when it gave one.
std::string printerFaultText(runEnd end, const std::string& complaint);
