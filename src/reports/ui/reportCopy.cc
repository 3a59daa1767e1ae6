#include "reports/ui/reportCopy.h"

#include "records/textEncoding.h"
#include "reports/ui/reportLines.h"
#include "storage/messageSink.h"
#include "storage/safeRewrite.h"

bool copyReportFile(const std::string& reportPath, const std::string& target, MessageSink& messages, bool utf8) {
  std::string bytes;
  bool copied = readReportFile(reportPath, bytes) && safeRewrite(target, textForOutside(bytes, utf8)) == RewriteResult::ok;
  if (!copied)
    messages.show("Unable to write report to a disk file.  Check the disk.", MessageKind::error, mbOK);
  return copied;
}
