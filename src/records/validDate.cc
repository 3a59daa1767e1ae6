#include "records/validDate.h"

#include "records/yearWindow.h"

bool isnum(char ch) { return (ch >= '0' && ch <= '9') || ch == '-'; }

int validDate(std::string_view text, int& month, int& day, int& year) {
  text = text.substr(0, 11);
  if (text.empty()) return 0;
  for (char c : text)
    if (c != '/' && !(c >= '0' && c <= '9')) return 0;

  long long piece[3] = {0, 0, 0};
  int pieces = 0;
  std::size_t i = 0;
  while (pieces < 3) {
    while (i < text.size() && text[i] == '/') ++i;
    if (i >= text.size()) break;
    long long v = 0;
    while (i < text.size() && text[i] != '/') v = v * 10 + (text[i++] - '0');
    piece[pieces++] = v;
  }
  if (pieces < 3) return 0;
  const long long m = piece[0], d = piece[1];
  long long y = piece[2];
  // A full year is kept as the two digits the files hold, when the window
  // that turns them back (fullYear) gives the same year again.
  if (y >= kFirstFullYear && y <= kLastFullYear) y %= 100;
  if (m < 1 || m > 12 || d < 1 || y < 0 || y > 99) return 0;
  static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leapDay = m == 2 && d == 29 && y % 4 == 0;
  if (d > kMonthDays[m - 1] && !leapDay) return 0;
  month = static_cast<int>(m);
  day = static_cast<int>(d);
  year = static_cast<int>(y);
  return 1;
}
