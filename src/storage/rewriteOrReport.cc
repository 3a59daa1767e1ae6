#include "storage/rewriteOrReport.h"

#include "storage/fileBaseline.h"
#include "storage/messageSink.h"

RewriteResult rewriteOrReport(const std::string& path, std::string_view bytes, const fileBaseline& unchangedSince,
                              const char* writeFailedText, const char* replaceFailedText) {
  const RewriteResult result = safeRewrite(path, bytes, &unchangedSince);
  if (result == RewriteResult::writeFailed) showMessage(writeFailedText, MessageKind::error, mbOK);
  if (result == RewriteResult::replaceFailed) showMessage(replaceFailedText, MessageKind::error, mbOK);
  return result;
}
