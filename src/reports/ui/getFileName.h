#pragma once
// The "Report File Name" dialog the report commands run when the File
// destination is chosen, before any report text is made.

#include <cstdint>
#include <string>

class TDeskTop;
class MessageSink;

// Runs the dialog on `desktop` and leaves the typed name in `name` (empty
// when the user gave none). Returns cmOK (a new or empty name), cmYes (the
// user agreed to replace a file of that name) or cmCancel (end the report
// command). A name that names an existing file asks "Replace?" through
// `messages` (Yes, No, Cancel; No runs the dialog again with the name still
// typed); a name that cannot be created says so and runs the dialog again.
// A character device or a named pipe is taken without the question (it is
// written as it is, never replaced); a block device or a socket is refused
// (notAReportFileText) and the dialog runs again.
uint16_t getFileName(TDeskTop& desktop, MessageSink& messages, std::string& name);
