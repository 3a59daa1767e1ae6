#include "controls/numberText.h"

#include "records/validDate.h"

const char* const kNotNumericMessage = "Number must contain numeric characters only.";

int16_t leadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  uint16_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = static_cast<uint16_t>(value * 10u + static_cast<unsigned>(text[i] - '0'));
  if (negative) value = static_cast<uint16_t>(0u - value);
  return static_cast<int16_t>(value);
}

std::string numberRangeMessage(int16_t minValue, int16_t maxValue) {
  return "Number must be from " + std::to_string(minValue) + " to " + std::to_string(maxValue) + ".";
}

numberCheck checkNumberText(std::string& text, int16_t minValue, int16_t maxValue) {
  if (text.empty()) text = "0";
  for (char ch : text)
    if (!isnum(ch)) return {numberVerdict::notNumeric, kNotNumericMessage};
  int16_t value = leadingNumber(text);
  if (value < minValue || value > maxValue) return {numberVerdict::outOfRange, numberRangeMessage(minValue, maxValue)};
  return {};
}
