// Feeds arbitrary bytes to the game file reader. Whatever the bytes, reading
// must not crash, hang or grow without bound, and the image read must be
// stable: writing it, reading that and writing again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "records/playerName.h"
#include "records/playerRecordList.h"
#include "records/statRecord.h"
#include "storage/gameFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // No file of this name exists: the object starts unread, then is filled
  // from the bytes.
  static gameFile game("/nonexistent/scoreloft-fuzz/T001G001.SLG");
  game.readFromText(std::string(reinterpret_cast<const char*>(data), size));

  statRecord totals{};
  game.getStatTotals(totals);
  (void)game.getTotalErrors();
  (void)game.dataEntered();
  playerRecordList played;
  game.playersWhoPlayed(played);
  if (playerRecordList* records = game.getPlayerRecList(); records && !records->empty()) {
    playerName first = (*records)[0].getName();
    if (!game.getPlayerRec(first)) __builtin_trap();
  }

  std::string once = game.fileText();
  game.readFromText(once);
  if (game.fileText() != once) __builtin_trap();
  return 0;
}
