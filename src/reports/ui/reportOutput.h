#pragma once
// The output path every report shares: the report text is written into a
// temporary file, which then goes to the printer, to the report window on the
// desktop and to the file the user named, in that order, and is removed.
//
// The waiting note ("One moment please.") stays on the desktop while the text
// is made; while the printer is fed it says that Esc cancels the print, and
// the screen keeps answering (printFile's keepWaiting reads the events). It
// is gone before the report window shows.

#include <functional>
#include <iosfwd>
#include <string>

#include "reports/optionWords.h"

class TDeskTop;
class TView;
class MessageSink;
class commandRunner;

// Where a report goes: the destination words of every report's option array.
struct reportDestinations {
  bool screen = false;
  bool printer = false;
  bool file = false;
};

// Takes the destinations from the destination words of an option array (a
// word is on when it is not 0). `Words` is any of the report records' arrays.
template <typename Words>
reportDestinations destinationsOf(const Words& words) {
  using namespace destinationWord;
  return {words[screen] != 0, words[printer] != 0, words[file] != 0};
}

// What the output path works with. Everything is borrowed and must outlive
// the call.
struct reportOutputContext {
  TDeskTop& desktop;
  commandRunner& printer;     // started only when the printer is chosen
  MessageSink& messages;      // every failure is told through it
  std::string teamDir;        // the open team's directory ("" when unknown)
  TView*& reportWindow;       // the one report window, or null; kept up to date
  bool utf8 = false;          // the printer and the file get UTF-8 (the locale's)
};

// Writes the whole report text to the stream it is given (LF line ends).
using reportTextWriter = std::function<void(std::ostream&)>;

// Makes one report: writes the text with `writeText` into a temporary file
// ("TMP" prefix, in $TMP, else `teamDir`, else the current directory, else
// the system's temporary directory: $TMPDIR or /tmp), then
//   printer: sends it through `printer` (each line followed by LF CR, a form
//            feed at the end);
//   screen:  closes any report window and opens a new one titled `title`
//            holding the text; `reportWindow` points at it until it goes;
//   file:    when `fileName` is not empty, copies it to `fileName` as
//            copyReportFile does (a regular file is replaced only by a
//            complete copy; a device or a pipe is written as it is).
// The printer and the file get the text in UTF-8 when `utf8` is set (the
// window shows the program's own characters).
// The temporary file is removed in every case. Failures are told through
// `messages` with their fixed texts; the other destinations still run.
void makeReport(reportOutputContext& context, const reportDestinations& destinations,
                const std::string& fileName, const std::string& title,
                const reportTextWriter& writeText);
