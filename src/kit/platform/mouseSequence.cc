#include "kit/platform/mouseSequence.h"

#include <cstdlib>

#include "kit/event.h"

namespace {

// Fills `report` from the button code shared by both forms: the low two
// bits name the button (3: released, older form), 32 marks motion, 64 the
// wheel; 4, 8 and 16 are the Shift, Meta and Ctrl keys, ignored here.
bool fromButtonCode(int code, bool released, TPoint where, TMouseReport& report) {
  static constexpr uint8_t kButtons[3] = {mbLeftButton, mbMiddleButton, mbRightButton};
  if (where.x < 0 || where.y < 0) return false;
  report.where = where;
  int low = code & 3;
  if (code & 64) {
    if (released || low > 1) return false;  // horizontal wheels and wheel releases do nothing
    report.kind = low == 0 ? TMouseReport::wheelUp : TMouseReport::wheelDown;
    report.button = 0;
    return true;
  }
  report.button = low == 3 ? 0 : kButtons[low];
  if (code & 32) report.kind = TMouseReport::motion;
  else if (released || low == 3) report.kind = TMouseReport::release;
  else report.kind = TMouseReport::press;
  return true;
}

// Reads a decimal number of at most five digits at `pos`; false when none.
bool readNumber(const std::string& s, size_t& pos, int& value) {
  size_t start = pos;
  value = 0;
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && pos - start < 5) value = value * 10 + (s[pos++] - '0');
  return pos > start && (pos == s.size() || s[pos] < '0' || s[pos] > '9');
}

}  // namespace

bool decodeMouseSequence(const std::string& seq, TMouseReport& report) {
  if (seq.size() == 5 && seq[0] == '[' && seq[1] == 'M') {
    int code = static_cast<unsigned char>(seq[2]) - 32;
    int x = static_cast<unsigned char>(seq[3]) - 33, y = static_cast<unsigned char>(seq[4]) - 33;
    if (code < 0) return false;
    return fromButtonCode(code, false, {x, y}, report);
  }
  if (seq.size() < 8 || seq[0] != '[' || seq[1] != '<') return false;
  char final = seq.back();
  if (final != 'M' && final != 'm') return false;
  size_t pos = 2;
  int code = 0, x = 0, y = 0;
  if (!readNumber(seq, pos, code) || pos >= seq.size() || seq[pos++] != ';') return false;
  if (!readNumber(seq, pos, x) || pos >= seq.size() || seq[pos++] != ';') return false;
  if (!readNumber(seq, pos, y) || pos != seq.size() - 1) return false;
  return fromButtonCode(code, final == 'm', {x - 1, y - 1}, report);
}
