#pragma once
// A statistic cell as a page or a list shows it: the report's own text of
// the figure without the blanks that align it in a column, and nothing for
// a rate whose denominator is 0 (the caller shows a dash: a rate that
// cannot be computed is never shown as .000 there).

#include <optional>
#include <string>

#include "reports/statColumns.h"

// Whether the figure of `kind` can be computed from `sums`: counts always;
// Avg and SLA need at bats, OBA at bats, walks or hit batsmen, FldA a chance
// or an error, RCAvg a steal attempt, ERA an out pitched.
bool figureComputable(cellKind kind, const statRecord& sums);

// The cell's text as cellText makes it, trimmed; nothing when the figure
// cannot be computed, or the line leaves the cell blank (an opponent
// column the opponent has no figure for, a rate moved to the averages
// line). A per-game average is computable when its line has games.
std::optional<std::string> figureText(const statColumn& column, const statRecord& sums, const lineStyle& style);

// `text` without its leading and trailing blanks.
std::string trimBlanks(const std::string& text);
