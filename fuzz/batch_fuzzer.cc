// Feeds one input to the whole batch path: the bytes up to each 0x1E byte are,
// in turn, the team file, the report settings and up to three game files of a
// directory, and every report is run over it. Whatever the files hold, no
// report may crash, hang or grow without bound, and a report either writes
// its text with status 0 or writes nothing to its output.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batchReport.h"
#include "records/playerList.h"
#include "records/textCursor.h"
#include "storage/teamHeader.h"

namespace {

char scratchDir[] = "/tmp/sl-fuzz-batch-XXXXXX";
const char* const fileNames[] = {"SLTM001.SLT", "SLRPTS.RPT", "T001G001.SLG", "T001G002.SLG", "T001G003.SLG"};

void removeScratch() {
  for (const char* name : fileNames) unlink((std::string(scratchDir) + "/" + name).c_str());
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool made = makeScratch();
  if (!made) return 0;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < std::size(fileNames)) {
    const std::size_t end = input.find('\x1e');
    if (end == std::string_view::npos) break;
    parts.push_back(input.substr(0, end));
    input.remove_prefix(end + 1);
  }
  parts.push_back(input);
  for (std::size_t i = 0; i < std::size(fileNames); ++i) {
    if (i < parts.size()) {
      writeFile(fileNames[i], parts[i]);
    } else {
      unlink((std::string(scratchDir) + "/" + fileNames[i]).c_str());
    }
  }

  // The team's name and first player as the reports are asked for them.
  textCursor team(parts[0]);
  teamHeader header;
  readTeamHeader(team, header);
  playerList roster;
  roster.read(team);
  const std::string player = roster.empty() ? std::string("Nobody, Here") : roster[0].getDisplayName();

  char previous[4096];
  if (getcwd(previous, sizeof previous) == nullptr || chdir(scratchDir) != 0) return 0;
  const std::vector<std::vector<std::string>> reports = {
      {"roster", "--team", header.teamName},
      {"schedule", "--team", header.teamName},
      {"game", "--team", header.teamName, "--game", "1"},
      {"game", "--team", header.teamName, "--game", "3"},
      {"season-games", "--team", header.teamName},
      {"season-players", "--team", header.teamName},
      {"player-season", "--team", header.teamName, "--player", player},
  };
  for (const std::vector<std::string>& args : reports) {
    std::ostringstream out, err;
    const int status = runBatchReport(args, out, err);
    if (status != 0 && !out.str().empty()) __builtin_trap();
    if (status == 0 && !err.str().empty()) __builtin_trap();
  }
  if (chdir(previous) != 0) abort();
  return 0;
}
