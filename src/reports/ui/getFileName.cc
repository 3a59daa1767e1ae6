#include "reports/ui/getFileName.h"

#include <fcntl.h>

#include "controls/helpContexts.h"
#include "kit/button.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kit/label.h"
#include "reports/ui/reportTarget.h"
#include "storage/fileOps.h"
#include "storage/messageSink.h"

namespace {

constexpr int kMaxFileName = 80;

// Whether a new file of that name can be made: makes it and removes it again.
bool canCreate(const std::string& name) {
  FileOps& ops = currentFileOps();
  int fd = ops.open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  ops.close(fd);
  ops.unlink(name);
  return true;
}

}  // namespace

uint16_t getFileName(TDeskTop& desktop, MessageSink& messages, std::string& name) {
  name.clear();
  TDialog dialog(TRect(21, 6, 61, 14), "Report File Name");
  dialog.helpCtx = hcReportFileName;
  auto* line = new TInputLine(TRect(4, 3, 36, 4), kMaxFileName);
  dialog.insert(line);
  dialog.insert(new TLabel(TRect(4, 2, 24, 3), "File Name", line));
  dialog.insert(new TButton(TRect(6, 5, 16, 7), "~O~K", cmOK, bfDefault));
  dialog.insert(new TButton(TRect(22, 5, 32, 7), "~C~ancel", cmCancel, bfNormal));
  line->select();

  for (;;) {
    if (desktop.execView(&dialog) != cmOK) return cmCancel;
    std::string typed = line->text();
    if (typed.empty()) return cmOK;
    const reportTargetKind kind = reportTargetOf(typed);
    // A device or a pipe takes the report as it comes and stays what it is:
    // nothing is replaced, so there is nothing to ask.
    if (kind == reportTargetKind::device || kind == reportTargetKind::pipe) {
      name = typed;
      return cmOK;
    }
    if (kind == reportTargetKind::other) {
      messages.show(notAReportFileText(typed), MessageKind::error, mbOK);
      continue;
    }
    if (kind == reportTargetKind::regular) {
      unsigned answer = messages.show("The file name \"" + typed + "\" already exists.  Replace?",
                                      MessageKind::warning, mbYesNoCancel);
      if (answer == answerYes) {
        name = typed;
        return cmYes;
      }
      if (answer == answerNo) continue;
      return cmCancel;
    }
    if (canCreate(typed)) {
      name = typed;
      return cmOK;
    }
    messages.show("Unable to create file.  Illegal file name or disk problem.", MessageKind::error, mbOK);
  }
}
