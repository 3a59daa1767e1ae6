// Feeds arbitrary bytes to the game file reader. Whatever the bytes, reading
// must not crash, hang or grow without bound, and the image read must be
// stable: writing it, reading that and writing again gives the same bytes.
// The reader over the bytes in memory must read exactly what the stream
// readers of the same records read.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "records/opntRecord.h"
#include "records/scheduleItem.h"
#include "records/textIo.h"

#include "records/playerName.h"
#include "records/playerRecordList.h"
#include "records/statRecord.h"
#include "storage/gameFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // No file of this name exists: the object starts unread, then is filled
  // from the bytes.
  static gameFile game("/nonexistent/scoreloft-fuzz/T001G001.SLG");
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const bool haveItem = game.readFromText(bytes);

  // The same bytes through the stream readers.
  std::istringstream in(bytes);
  scheduleItem item;
  if (item.read(in) != haveItem) __builtin_trap();
  gameScores scores{};
  for (std::uint16_t& n : scores)
    if (!readUnsigned(in, n)) break;
  skipLine(in);
  opntRecord opponent;
  opponent.read(in);
  playerRecordList players;
  players.read(in);
  gameScores held;
  game.getScores(held);
  if (!(item == game.getSchedItem()) || scores != held || !(opponent == game.getOpntRec())) __builtin_trap();
  const playerRecordList* records = game.getPlayerRecList();
  if (!records || records->size() != players.size()) __builtin_trap();
  for (std::size_t i = 0; i < players.size(); ++i)
    if (!((*records)[i] == players[i])) __builtin_trap();
  gameScores headScores;
  scheduleItem headItem;
  if (gameFile::readHead(bytes, headItem, headScores) != haveItem) __builtin_trap();
  if (haveItem && (!(headItem == item) || headScores != scores)) __builtin_trap();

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
