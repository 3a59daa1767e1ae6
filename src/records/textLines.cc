#include "records/textLines.h"

bool textLines::onlyBlankLeft() {
  std::string_view line;
  while (next(line))
    if (!blankLine(line)) return false;
  return true;
}
