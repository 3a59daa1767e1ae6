// Feeds arbitrary bytes to the event-file reader and replays every game
// they hold into its box; nothing may crash. Each record read must write
// and read back to the same record, and a refused record must leave the
// state as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "scoring/eventText.h"
#include "scoring/gameBox.h"
#include "scoring/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  recordError error;
  const std::vector<eventRecord> records = readEventText(text, error);
  for (const eventRecord& record : records) {
    const recordRead again = parseRecord(formatRecord(record), record.line);
    if (!again.ok() || again.record.fields != record.fields || again.record.type != record.type) __builtin_trap();
  }
  gameState state;
  for (const eventRecord& record : records) {
    const gameState before = state;
    if (!applyRecord(state, record).ok() && !(state == before)) __builtin_trap();
  }
  const gameBox box = boxScore(state);
  (void)scoresFor(box, side::home);
  (void)opponentFigures(box.at(side::visitors).totals);
  return 0;
}
