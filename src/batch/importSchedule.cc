#include "batch/importSchedule.h"

#include <set>

namespace {

scheduleItem itemOf(const importedDate& game, const std::string& opponent) {
  scheduleItem item;
  item.setMonth(static_cast<std::int16_t>(game.month));
  item.setDay(static_cast<std::int16_t>(game.day));
  item.setYear(static_cast<std::int16_t>(game.year % 100));
  item.setOpponent(opponent);
  item.setLocation(game.home ? locHome : locAway);
  item.setGameType(gameNonconference);
  return item;
}

}  // namespace

std::vector<schedulePlace> placeGames(const std::vector<importedDate>& games, const std::vector<scheduleItem>& items,
                                      const std::vector<std::string>& paths) {
  std::vector<schedulePlace> places;
  std::set<std::string> used;  // the descriptions this import has placed
  for (const importedDate& game : games) {
    for (int n = 1;; ++n) {
      const scheduleItem item = itemOf(game, n == 1 ? game.opponent : game.opponent + " (" + std::to_string(n) + ")");
      const std::string description = item.getDateOpntStr();
      if (used.count(description) != 0) continue;
      std::size_t found = items.size();
      for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].getDateOpntStr() == description) found = i;
      if (found < items.size() && items[found].getYear() != item.getYear()) continue;  // another year's game
      used.insert(description);
      places.push_back(found < items.size() ? schedulePlace{items[found], paths[found]} : schedulePlace{item, {}});
      break;
    }
  }
  return places;
}
