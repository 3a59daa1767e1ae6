#include "storage/eventFile.h"

#include <cerrno>

#include "records/textIo.h"
#include "records/textLines.h"
#include "storage/fileChanges.h"
#include "storage/fileOps.h"
#include "storage/messageSink.h"
#include "storage/safeRewrite.h"
#include "storage/sideFileRead.h"
#include "storage/teamChange.h"

namespace {

const char* const kUnreadable = "Unable to access play-by-play information.  Check the disk.";
const char* const kDamaged = "The play-by-play information is damaged.  It cannot be used.";
const char* const kWriteFailed = "Unable to update play-by-play information.  Check the disk.";
const char* const kReplaceFailed = "Error updating play-by-play information.  Check the disk.";
const char* const kChangedElsewhere =
    "The play-by-play information was changed by another program and has been read again.  Enter the change again.";

// A record's line: its type in lower-case letters, a comma, and no control
// character but a tab.
bool recordLine(std::string_view line) {
  std::size_t letters = 0;
  while (letters < line.size() && line[letters] >= 'a' && line[letters] <= 'z') ++letters;
  if (letters == 0 || letters >= line.size() || line[letters] != ',') return false;
  for (char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return false;
  }
  return true;
}

}  // namespace

eventFile::eventFile(const std::string& gamePath) : path(pathFor(gamePath)) {}

std::string eventFile::pathFor(const std::string& gamePath) { return withExtension(gamePath, ".SLE"); }

bool eventFile::readLines(std::string_view bytes, std::vector<std::string>& records) {
  records.clear();
  textLines lines(bytes);
  for (std::string_view line; lines.next(line);) {
    if (blankLine(line)) continue;
    if (line.size() > maxLineBytes || !recordLine(line)) return false;
    if (records.empty() && line.substr(0, 3) != "id,") return false;
    records.emplace_back(line);
  }
  return true;
}

std::string eventFile::fileText(const std::vector<std::string>& records) {
  std::string text;
  for (const std::string& line : records) {
    text += line;
    text += kLineEnd;
  }
  return text;
}

StoreResult eventFile::read() {
  readDone = false;
  lines.clear();
  const StoreResult result = readSideFile(
      path, maxFileBytes, onDisk, {kUnreadable, kDamaged},
      [this](const std::string& bytes) {
        if (readLines(bytes, lines)) return true;
        lines.clear();
        return false;
      },
      present);
  readDone = result == StoreResult::ok;
  return result;
}

StoreResult eventFile::write(std::vector<std::string> records) {
  if (!readDone && read() != StoreResult::ok) return StoreResult::failed;
  if (records == lines && (present || records.empty())) return StoreResult::ok;
  const std::string bytes = fileText(records);
  const saveOutcome outcome = saveImage(path, bytes, onDisk, kWriteFailed, kReplaceFailed, [this] {
    // A read that fails has shown its own message.
    if (read() == StoreResult::ok) showFileMessage(path, kChangedElsewhere, MessageKind::error, mbOK);
    return saveOutcome::reread;
  });
  if (outcome != saveOutcome::saved) return StoreResult::failed;
  lines = std::move(records);
  present = true;
  return StoreResult::ok;
}

StoreResult eventFile::write(std::vector<std::string> records, teamChange& change) {
  if (!readDone && read() != StoreResult::ok) return StoreResult::failed;
  if (records == lines && (present || records.empty())) return StoreResult::ok;
  change.rewrite(path, onDisk, fileText(records), {kWriteFailed, kChangedElsewhere});
  lines = std::move(records);
  present = true;
  return StoreResult::ok;
}

StoreResult removeEventFile(const std::string& gamePath) {
  const std::string path = eventFile::pathFor(gamePath);
  noteFileChange(path);
  if (currentFileOps().unlink(path) == 0 || errno == ENOENT) return StoreResult::ok;
  return StoreResult::failed;
}
