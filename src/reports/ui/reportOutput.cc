#include "reports/ui/reportOutput.h"

#include <filesystem>

#include <cstdlib>
#include <sstream>

#include "kit/deskTop.h"
#include "kit/keys.h"
#include "kit/program.h"
#include "reports/ui/fileViewer.h"
#include "reports/ui/printFile.h"
#include "reports/ui/reportCopy.h"
#include "reports/ui/reportTempFile.h"
#include "reports/ui/waitingNote.h"
#include "storage/fileOps.h"
#include "storage/messageSink.h"

namespace {

// While the printer is waited for, the screen keeps answering: each call
// looks for one event without waiting for it (the printer's wait is the
// pause between calls), repainting what changed and following a change of
// the terminal's size first. Esc gives up on the print; every other event
// is dropped, so that no other command starts in the middle of this one.
bool screenStillWanted() {
  TProgram* app = TProgram::application;
  if (!app) return true;
  TEvent event;
  app->getEventWithin(event, 0);
  return !(event.what == evKeyDown && event.keyDown.keyCode == kbEsc);
}

// Writes every byte of `bytes` to `fd` and closes it; false when a write or
// the close failed.
bool writeAndClose(int fd, const std::string& bytes) {
  FileOps& ops = currentFileOps();
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    ssize_t put = ops.write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) ok = false;
    else done += static_cast<std::size_t>(put);
  }
  if (ops.close(fd) != 0) ok = false;
  return ok;
}

}  // namespace

void makeReport(reportOutputContext& context, const reportDestinations& destinations,
                const std::string& fileName, const std::string& title,
                const reportTextWriter& writeText) {
  MessageSink& messages = context.messages;
  waitingNote note(context.desktop);

  const char* tmp = std::getenv("TMP");
  std::string tempPath;
  std::error_code noSystemDir;
  const std::string systemDir = std::filesystem::temp_directory_path(noSystemDir).string();
  int fd = makeReportTempFile(tmp ? tmp : "", context.teamDir, systemDir, tempPath);
  if (fd < 0) {
    messages.show("Unable to create report.  Check the disk or directory.", MessageKind::error, mbOK);
    return;
  }

  std::ostringstream text;
  writeText(text);
  if (!writeAndClose(fd, text.str())) {
    messages.show("Unable to create report.  Check the disk.", MessageKind::error, mbOK);
    currentFileOps().unlink(tempPath);
    return;
  }

  if (destinations.printer) {
    note.say(" Printing the report.      ", " Esc cancels printing.     ");
    printFile(tempPath, context.printer, messages, context.utf8, screenStillWanted);
  }
  note.remove();
  if (destinations.screen) {
    closeReportWindow(context.reportWindow);
    TRect bounds = reportWindowBounds(context.desktop.getExtent());
    context.desktop.insert(new fileViewer(bounds, title, tempPath, messages, context.reportWindow));
  }
  if (destinations.file && !fileName.empty()) copyReportFile(tempPath, fileName, messages, context.utf8);
  currentFileOps().unlink(tempPath);
}
