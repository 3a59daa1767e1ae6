#include "storage/scheduleLines.h"

#include <sys/stat.h>

#include <string_view>

#include "records/textCursor.h"
#include "records/textIo.h"
#include "storage/fileOps.h"
#include "storage/gameFile.h"

namespace {

// Three short lines: the date, the opponent (26 characters) and the place,
// and the score line of 40 numbers.
constexpr std::size_t kHeadBytes = 256;

// The item at the start of |bytes| (and the scores after it, with
// |scores|); `ended` says whether the reading stopped before the end of
// |bytes|, so that more bytes could not have changed it.
std::optional<scheduleItem> itemOf(std::string_view bytes, gameScores* scores, bool& ended) {
  // As gameFile::readHead reads them, with the cursor kept to see where
  // the reading stopped.
  textCursor in(bytes);
  scheduleItem item;
  if (scores) scores->fill(0);
  const bool read = item.read(in);
  if (read && scores) readUnsignedRun(in, scores->data(), scores->size());
  ended = in.good() && !in.rest().empty();
  if (!read) return std::nullopt;
  return item;
}

}  // namespace

std::optional<scheduleItem> readScheduleLines(const std::string& path, gameScores* scores) {
  std::string bytes;
  struct ::stat info {};
  if (currentFileOps().readFile(path, bytes, kHeadBytes, &info) < 0) return std::nullopt;
  if (static_cast<std::uint64_t>(info.st_size) > gameFile::maxFileBytes) return std::nullopt;
  bool ended = false;
  std::optional<scheduleItem> item = itemOf(bytes, scores, ended);
  if (ended || bytes.size() < kHeadBytes) return item;
  // The lines run past the first block: the whole file decides.
  if (!readWholeFile(path, gameFile::maxFileBytes, bytes)) return std::nullopt;
  return itemOf(bytes, scores, ended);
}
