#include "storage/sideFileRead.h"

#include <cerrno>

#include "storage/fileBaseline.h"
#include "storage/fileOps.h"
#include "storage/messageSink.h"

StoreResult readSideFile(const std::string& path, std::size_t maxBytes, fileBaseline& onDisk, sideFileTexts texts,
                         const std::function<bool(const std::string&)>& parse, bool& present) {
  present = false;
  std::string bytes;
  errno = 0;
  if (!readWholeFile(path, maxBytes, bytes)) {
    if (errno == ENOENT) {
      onDisk.rememberMissing();
      return StoreResult::ok;
    }
    onDisk.forget();
    showFileMessage(path, texts.unreadable, MessageKind::error, mbOK);
    return StoreResult::failed;
  }
  if (!parse(bytes)) {
    onDisk.forget();
    showFileMessage(path, texts.damaged, MessageKind::error, mbOK);
    return StoreResult::failed;
  }
  onDisk.remember(bytes);
  present = true;
  return StoreResult::ok;
}
