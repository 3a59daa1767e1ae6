#include "reports/figureText.h"

namespace {

using namespace statSlot;

bool isRateKind(cellKind kind) {
  return kind == cellKind::batting || kind == cellKind::slugging || kind == cellKind::onBase ||
         kind == cellKind::fielding || kind == cellKind::runnersCaught || kind == cellKind::era;
}

}  // namespace

bool figureComputable(cellKind kind, const statRecord& s) {
  switch (kind) {
    case cellKind::batting:
    case cellKind::slugging: return s[atBats] != 0;
    case cellKind::onBase: return s[atBats] + s[walks] + s[hitByPitch] != 0;
    case cellKind::fielding:
      return s[putOuts] + s[infieldAssists] + s[outfieldAssists] + s[doublePlayAssists] + s[fieldingErrors] +
                 s[throwingErrors] !=
             0;
    case cellKind::runnersCaught: return s[stealAttempts] != 0;
    case cellKind::era: return s[fullInnings] != 0 || s[thirdInnings] != 0;
    default: return true;
  }
}

std::string trimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool cellLeftBlank(const statColumn& column, const lineStyle& style) {
  return (style.opponent && !column.opponentHas) || (style.blankRates && isRateKind(column.kind));
}

std::optional<std::string> figureText(const statColumn& column, const statRecord& sums, const lineStyle& style) {
  if (cellLeftBlank(column, style)) return std::string();
  if (style.averages && style.games == 0 && !isRateKind(column.kind)) return std::nullopt;
  if (!figureComputable(column.kind, sums)) return std::nullopt;
  return trimBlanks(cellText(column, 0, sums, style));
}
