// Feeds arbitrary bytes to the team file readers: opening a team file, and
// the header and roster text forms, which must write and read back to the
// same bytes.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "records/playerList.h"
#include "storage/slTmFile.h"
#include "storage/teamHeader.h"

namespace {

// The team file is written to a directory of our own (not the current one,
// where libFuzzer keeps its corpus under relative names).
char scratchDir[] = "/tmp/sl-fuzz-team-XXXXXX";

void removeScratch() {
  unlink((std::string(scratchDir) + "/SLTM001.SLT").c_str());
  rmdir(scratchDir);
}

std::string scratchFile() {
  if (!mkdtemp(scratchDir)) return "";
  atexit(removeScratch);
  return std::string(scratchDir) + "/SLTM001.SLT";
}

std::string writeTeam(const teamHeader& header, const playerList& players) {
  std::ostringstream out;
  writeTeamHeader(out, header);
  players.write(out);
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = scratchFile();
  if (path.empty()) __builtin_trap();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
  }
  slTmFile team;
  if (team.openTeamFile(path) == StoreResult::ok) {
    (void)team.getPlayerList().size();
    (void)team.getDataEntered("Smith, John");
  }

  std::istringstream in(bytes);
  teamHeader header;
  if (readTeamHeader(in, header)) {
    playerList players;
    players.read(in);
    std::string once = writeTeam(header, players);
    std::istringstream back(once);
    teamHeader header2;
    if (!readTeamHeader(back, header2)) __builtin_trap();
    playerList players2;
    players2.read(back);
    if (writeTeam(header2, players2) != once) __builtin_trap();
  }
  return 0;
}
