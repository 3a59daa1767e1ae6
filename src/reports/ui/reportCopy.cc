#include "reports/ui/reportCopy.h"

#include "reports/ui/reportLines.h"
#include "storage/messageSink.h"
#include "storage/safeRewrite.h"

bool copyReportFile(const std::string& reportPath, const std::string& target, MessageSink& messages) {
  std::string bytes;
  bool copied = readReportFile(reportPath, bytes) && safeRewrite(target, bytes) == RewriteResult::ok;
  if (!copied)
    messages.show("Unable to write report to a disk file.  Check the disk.", MessageKind::error, mbOK);
  return copied;
}
