// Feeds arbitrary bytes to the readers of play-by-play records: as an event
// file imported into a scratch directory, and as a game's play-by-play
// file, whose lines are then renamed as Edit Player renames them. Whatever
// the bytes, nothing may crash, hang or grow without bound; an import
// either says what it imported or why not, with its own status; lines
// taken as a play-by-play file are written back as they were read.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batchImport.h"
#include "records/scheduleItem.h"
#include "scoring/playerRename.h"
#include "storage/eventFile.h"

namespace {

char scratchDir[] = "/tmp/sl-fuzz-events-XXXXXX";

void removeScratch() { std::filesystem::remove_all(scratchDir); }

bool makeScratch() {
  if (!mkdtemp(scratchDir)) return false;
  atexit(removeScratch);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool made = makeScratch();
  if (!made) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  std::vector<std::string> lines;
  if (eventFile::readLines(bytes, lines)) {
    std::vector<std::string> again;
    if (!eventFile::readLines(eventFile::fileText(lines), again) || again != lines) __builtin_trap();
    std::string problem;
    static_cast<void>(renamePlayerInLines(lines, locNeutral, true, playerName("Muncy", "Max"),
                                          playerName("Munson", "Maxwell"), problem));
  }

  char previous[4096];
  if (getcwd(previous, sizeof previous) == nullptr || chdir(scratchDir) != 0) return 0;
  {
    std::ofstream out("input.EVN", std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::ostringstream out, err;
  const int status = runBatchImport({"events", "--team", "Fuzzed", "--code", "LAN", "input.EVN"}, out, err);
  if (status != 0 && status != 1) __builtin_trap();
  if (status == 0 && !err.str().empty()) __builtin_trap();
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (entry.path().filename() != "input.EVN") std::filesystem::remove(entry.path());
  if (chdir(previous) != 0) abort();
  return 0;
}
