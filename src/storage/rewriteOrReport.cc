#include "storage/rewriteOrReport.h"

#include "storage/fileBaseline.h"
#include "storage/messageSink.h"

RewriteResult rewriteOrReport(const std::string& path, std::string_view bytes, const fileBaseline& unchangedSince,
                              const char* writeFailedText, const char* replaceFailedText) {
  const RewriteResult result = safeRewrite(path, bytes, &unchangedSince, linkRule::refuse);
  switch (result) {
    case RewriteResult::writeFailed: showMessage(writeFailedText, MessageKind::error, mbOK); break;
    case RewriteResult::replaceFailed: showMessage(replaceFailedText, MessageKind::error, mbOK); break;
    case RewriteResult::isLink: showMessage(linkRefusedText(path), MessageKind::error, mbOK); break;
    case RewriteResult::ok:
    case RewriteResult::changedElsewhere: break;
  }
  return result;
}

std::string linkRefusedText(const std::string& path) {
  return fileNameOf(path) + " is a symbolic link.  ScoreLoft does not save through links, so nothing was saved.";
}
