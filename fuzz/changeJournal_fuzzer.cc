// Feeds arbitrary bytes to the change journal's reader, and to the undo of
// a journal left in a directory: whatever the journal holds, nothing may
// crash, hang or grow without bound; a journal that reads writes and reads
// back the same; and no undo touches a file outside the journal's directory
// (the reader refuses every name that is no data file of its team).
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "storage/changeJournal.h"
#include "storage/interruptedChanges.h"

namespace {

char scratchDir[] = "/tmp/sl-fuzz-journal-XXXXXX";

// Empties the scratch directory (whatever an undo left in it).
void emptyScratch() {
  if (DIR* dir = opendir(scratchDir)) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") unlink((std::string(scratchDir) + "/" + name).c_str());
    }
    closedir(dir);
  }
}

void removeScratch() {
  emptyScratch();
  rmdir(scratchDir);
}

bool makeScratch() {
  if (!mkdtemp(scratchDir)) return false;
  atexit(removeScratch);
  return true;
}

void writeFile(const std::string& name, std::string_view bytes) {
  std::ofstream out(std::string(scratchDir) + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool sameSteps(const changeJournal& a, const changeJournal& b) {
  if (a.description != b.description || a.steps.size() != b.steps.size()) return false;
  for (std::size_t i = 0; i < a.steps.size(); ++i)
    if (a.steps[i].what != b.steps[i].what || a.steps[i].name != b.steps[i].name ||
        a.steps[i].before != b.steps[i].before || a.steps[i].after != b.steps[i].after)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool made = makeScratch();
  if (!made) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  changeJournal journal;
  if (readJournal(bytes, "SLTM001.SLT", journal)) {
    for (const journalStep& step : journal.steps)
      if (!isTeamDataFile(step.name, "SLTM001.SLT")) __builtin_trap();
    changeJournal again;
    if (!readJournal(journalText(journal), "SLTM001.SLT", again) || !sameSteps(journal, again)) __builtin_trap();
  }

  // Left by a program that has gone, beside a team file and a game.
  emptyScratch();
  writeFile("SLTM001.SLT", "\xE0 0\r\n7 0\r\nCubs\r\n");
  writeFile("T001G001.SLG", "4 5 26\r\nCentral\r\n0 0\r\n");
  writeFile("SLTM001.SLJ", bytes);
  undoInterruptedChanges(scratchDir);
  return 0;
}
