#pragma once
// The text rules of a numeric entry field: what number a field's text stands
// for, and whether the text may leave the dialog. Kit-free, so the field view
// and its tests share one definition.

#include <cstdint>
#include <string>
#include <string_view>

// The leading decimal number of `text`: optional blanks, an optional sign,
// then the digits up to the first other character; 0 when there are none.
// The value is taken modulo 65536 and read as a signed 16-bit number, so a
// long run of digits never overflows.
int16_t leadingNumber(std::string_view text);

// The verdict on a field's text when the dialog is confirmed.
enum class numberVerdict { accepted, notNumeric, outOfRange };

struct numberCheck {
  numberVerdict verdict = numberVerdict::accepted;
  std::string message;  // the sentence shown to the user; empty when accepted
};

// Checks `text` for a field accepting minValue..maxValue inclusive. An empty
// text is replaced by "0" first (in place). Every character must be a digit
// or '-'; then the leading number must lie in the range.
numberCheck checkNumberText(std::string& text, int16_t minValue, int16_t maxValue);

// "Number must be from " min " to " max "." with both bounds signed.
std::string numberRangeMessage(int16_t minValue, int16_t maxValue);

extern const char* const kNotNumericMessage;
