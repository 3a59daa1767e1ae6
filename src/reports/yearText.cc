#include "reports/yearText.h"

#include <algorithm>

#include "records/yearWindow.h"

std::string makeYrString(const std::vector<scheduleItem>& schedule) {
  if (schedule.empty()) return {};
  int first = fullYear(schedule.front().getYear());
  int last = first;
  for (const scheduleItem& item : schedule) last = std::max(last, fullYear(item.getYear()));
  std::string text = std::to_string(first);
  if (last > first) text += "-" + std::to_string(last);
  return text;
}

std::string makeYearString(const std::vector<scheduleItem>& schedule) {
  return makeYrString(schedule);
}
