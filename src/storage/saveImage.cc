#include "storage/saveImage.h"

#include "storage/fileBaseline.h"
#include "storage/rewriteOrReport.h"

saveOutcome saveImage(const std::string& path, const std::string& bytes, fileBaseline& onDisk,
                      const char* writeFailedText, const char* replaceFailedText,
                      const std::function<saveOutcome()>& readAgain) {
  switch (rewriteOrReport(path, bytes, onDisk, writeFailedText, replaceFailedText)) {
    case RewriteResult::ok: onDisk.remember(bytes); return saveOutcome::saved;
    case RewriteResult::changedElsewhere: return readAgain();
    case RewriteResult::writeFailed:
    case RewriteResult::replaceFailed:
    case RewriteResult::isLink: break;
  }
  return saveOutcome::failed;
}
