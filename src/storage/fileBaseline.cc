#include "storage/fileBaseline.h"

#include <cerrno>

#include "storage/fileOps.h"

void fileBaseline::remember(std::string_view read) {
  state = holds;
  bytes.assign(read);
}

void fileBaseline::rememberMissing() {
  state = missing;
  bytes.clear();
}

void fileBaseline::forget() {
  state = unknown;
  bytes.clear();
}

bool fileBaseline::matches(const std::string& path) const {
  if (state == unknown) return true;
  std::string now;
  // One byte more than remembered tells a file that has grown.
  const ssize_t got = currentFileOps().readFile(path, now, bytes.size() + 1);
  if (got < 0) return state == missing && errno == ENOENT;
  return state == holds && now == bytes;
}
