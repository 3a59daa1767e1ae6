#pragma once
// Printing a finished report file.

#include <string>

class commandRunner;
class MessageSink;

// Sends the report file at `path` to `printer`: each line (see reportLines)
// followed by LF CR, then one form feed. Stops at the first write the printer
// does not take; the form feed goes only after every line. Tells `messages`
// "Unable to print report.  Check the disk." when the file cannot be read and
// "Unable to print report.  Check the printer." when the printer cannot be
// started, stops taking bytes or ends with a failure. With `utf8` the lines
// go in UTF-8. Returns whether the whole report was printed.
bool printFile(const std::string& path, commandRunner& printer, MessageSink& messages, bool utf8 = false);
