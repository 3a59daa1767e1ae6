#include "reports/reportText.h"

#include <cstdio>
#include <ostream>

void writeChar(std::ostream& out, unsigned count, char ch) {
  for (unsigned i = 0; i < count; ++i) out.put(ch);
}

void lineEnd(std::ostream& out) { putText(out, kReportLineEnd); }

void putText(std::ostream& out, std::string_view text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

unsigned centreMargin(std::size_t width) {
  return width >= 80 ? 0u : static_cast<unsigned>((80 - width) / 2);
}

void writeCentredLine(std::ostream& out, std::string_view text) {
  writeChar(out, centreMargin(text.size()), ' ');
  putText(out, text);
  lineEnd(out);
}

std::string alignRight(std::string_view text, std::size_t width) {
  std::string result;
  if (text.size() < width) result.assign(width - text.size(), ' ');
  result.append(text);
  return result;
}

std::string padRight(std::string_view text, std::size_t width) {
  std::string result(text);
  if (result.size() < width) result.append(width - result.size(), ' ');
  return result;
}

std::string cutAndPad(std::string_view text, std::size_t width) {
  return padRight(text.substr(0, width), width);
}

std::string countText(unsigned long value, std::size_t width) {
  return alignRight(std::to_string(value), width);
}

std::string signedText(long value, std::size_t width) {
  return alignRight(std::to_string(value), width);
}

std::string fixedText(double value, int decimals, std::size_t width) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return alignRight(buffer, width);
}
