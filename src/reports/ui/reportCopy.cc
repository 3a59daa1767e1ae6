#include "reports/ui/reportCopy.h"

#include <unistd.h>

#include <cstdlib>

#include "records/textEncoding.h"
#include "reports/ui/reportLines.h"
#include "reports/ui/reportTarget.h"
#include "storage/messageSink.h"
#include "storage/safeRewrite.h"

namespace {

const char* const kCopyFault = "Unable to write report to a disk file.  Check the disk.";

// Whether a new file (the safe copy's temporary file) can be made in the
// directory of the file `path` names, through any symbolic link.
bool directoryTakesNewFiles(const std::string& path) {
  std::string file = path;
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    file = real;
    std::free(real);
  }
  return ::access(directoryOf(file).c_str(), W_OK | X_OK) == 0;
}

// The sentence for a copy that did not reach `target`; empty when it did.
std::string copyInto(const std::string& target, const std::string& text) {
  const reportTargetKind kind = reportTargetOf(target);
  switch (kind) {
    case reportTargetKind::directory:
    case reportTargetKind::other: return notAReportFileText(target);
    case reportTargetKind::device:
    case reportTargetKind::pipe:
      switch (writeInPlace(target, text, kind)) {
        case inPlaceResult::written: return {};
        case inPlaceResult::noReader: return noPipeReaderText(target);
        case inPlaceResult::failed: return kCopyFault;
      }
      return kCopyFault;
    case reportTargetKind::regular:
      if (!directoryTakesNewFiles(target))
        return writeInPlace(target, text, kind) == inPlaceResult::written ? std::string() : kCopyFault;
      [[fallthrough]];
    case reportTargetKind::missing: return safeRewrite(target, text) == RewriteResult::ok ? std::string() : kCopyFault;
  }
  return kCopyFault;
}

}  // namespace

bool copyReportFile(const std::string& reportPath, const std::string& target, MessageSink& messages, bool utf8) {
  std::string bytes;
  std::string fault = readReportFile(reportPath, bytes) ? copyInto(target, textForOutside(bytes, utf8)) : kCopyFault;
  if (!fault.empty()) messages.show(fault, MessageKind::error, mbOK);
  return fault.empty();
}
