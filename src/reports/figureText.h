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

// Whether the line leaves the column's cell blank: an opponent column the
// opponent has no figure for, a rate moved to the averages line.
bool cellLeftBlank(const statColumn& column, const lineStyle& style);

// The cell's text as cellText makes it, trimmed; empty for a cell the line
// leaves blank, nothing when the figure cannot be computed (a per-game
// average needs games).
std::optional<std::string> figureText(const statColumn& column, const statRecord& sums, const lineStyle& style);

// `text` without its leading and trailing blanks.
std::string trimBlanks(const std::string& text);
