#pragma once
// The season's year text of the roster and schedule titles: the full year
// of the first game in schedule order, then "-" and the latest full year
// when that is later ("1996", "1996-1997", "1999-2000", "2025-2026").
// Two-digit years become full years by the rule the schedule order uses.

#include <string>
#include <vector>

#include "records/scheduleItem.h"

// Empty when there are no games. `schedule` is in schedule order.
std::string makeYrString(const std::vector<scheduleItem>& schedule);
// The schedule title's year text: the same text.
std::string makeYearString(const std::vector<scheduleItem>& schedule);
