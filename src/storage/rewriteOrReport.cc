#include "storage/rewriteOrReport.h"

#include "storage/messageSink.h"
#include "storage/safeRewrite.h"

int rewriteOrReport(const std::string& path, std::string_view bytes, const char* writeFailedText,
                    const char* replaceFailedText) {
  switch (safeRewrite(path, bytes)) {
    case RewriteResult::ok:
      return 0;
    case RewriteResult::writeFailed:
      showMessage(writeFailedText, MessageKind::error, mbOK);
      return 2;
    case RewriteResult::replaceFailed:
      showMessage(replaceFailedText, MessageKind::error, mbOK);
      return 2;
  }
  return 2;
}
