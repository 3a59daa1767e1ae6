#include "records/tenths.h"

std::string tenthsText(std::uint16_t tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

std::optional<std::uint16_t> tenthsFromText(std::string_view text, std::uint16_t most) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() && decimals.empty()) return std::nullopt;
  unsigned value = 0;
  for (char ch : whole) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(ch - '0');
    if (value > most) return std::nullopt;
  }
  value *= 10;
  for (std::size_t i = 0; i < decimals.size(); ++i) {
    const char ch = decimals[i];
    if (ch < '0' || ch > '9') return std::nullopt;
    if (i == 0) value += static_cast<unsigned>(ch - '0');
    else if (ch != '0') return std::nullopt;  // finer than a tenth
  }
  if (value > most) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}
