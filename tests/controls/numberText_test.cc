#include "controls/numberText.h"

#include <gtest/gtest.h>

namespace {

struct leadingCase {
  const char* text;
  int16_t value;
};

std::ostream& operator<<(std::ostream& os, const leadingCase& c) { return os << '"' << c.text << '"'; }

class LeadingNumber : public ::testing::TestWithParam<leadingCase> {};

TEST_P(LeadingNumber, ReadsTheNumberAtTheStartOfTheText) {
  EXPECT_EQ(leadingNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeadingNumber,
                         ::testing::Values(leadingCase{"", 0}, leadingCase{"-", 0}, leadingCase{"7", 7},
                                           leadingCase{"42", 42}, leadingCase{"-9", -9}, leadingCase{"5-", 5},
                                           leadingCase{"1a", 1}, leadingCase{"a1", 0}, leadingCase{"  12", 12},
                                           leadingCase{"+3", 3}, leadingCase{"--5", 0}, leadingCase{"007", 7},
                                           // beyond 16 bits the value wraps, it does not overflow
                                           leadingCase{"65536", 0}, leadingCase{"32768", -32768},
                                           leadingCase{"65537", 1}, leadingCase{"99999999999999999999", -1}));

struct checkCase {
  const char* text;
  int16_t minValue, maxValue;
  numberVerdict verdict;
  const char* message;
  const char* textAfter;
};

std::ostream& operator<<(std::ostream& os, const checkCase& c) {
  return os << '"' << c.text << "\" in " << c.minValue << ".." << c.maxValue;
}

class CheckNumberText : public ::testing::TestWithParam<checkCase> {};

TEST_P(CheckNumberText, AcceptsOrRefusesWithTheMessage) {
  const checkCase& c = GetParam();
  std::string text = c.text;
  numberCheck result = checkNumberText(text, c.minValue, c.maxValue);
  EXPECT_EQ(result.verdict, c.verdict);
  EXPECT_EQ(result.message, c.message);
  EXPECT_EQ(text, c.textAfter);
}

constexpr const char* kOnlyNumeric = "Number must contain numeric characters only.";

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckNumberText,
    ::testing::Values(checkCase{"", 0, 9, numberVerdict::accepted, "", "0"},
                      checkCase{"", 1, 9, numberVerdict::outOfRange, "Number must be from 1 to 9.", "0"},
                      checkCase{"-", 0, 9, numberVerdict::accepted, "", "-"},
                      checkCase{"-1", 0, 9, numberVerdict::outOfRange, "Number must be from 0 to 9.", "-1"},
                      checkCase{"1a", 0, 99, numberVerdict::notNumeric, kOnlyNumeric, "1a"},
                      checkCase{" 5", 0, 9, numberVerdict::notNumeric, kOnlyNumeric, " 5"},
                      checkCase{"+5", 0, 9, numberVerdict::notNumeric, kOnlyNumeric, "+5"},
                      checkCase{"5-", 0, 9, numberVerdict::accepted, "", "5-"},
                      checkCase{"0", 1, 9, numberVerdict::outOfRange, "Number must be from 1 to 9.", "0"},
                      checkCase{"19", 1, 18, numberVerdict::outOfRange, "Number must be from 1 to 18.", "19"},
                      checkCase{"18", 1, 18, numberVerdict::accepted, "", "18"},
                      checkCase{"12", 0, 11, numberVerdict::outOfRange, "Number must be from 0 to 11.", "12"},
                      checkCase{"-9", -9, 0, numberVerdict::accepted, "", "-9"},
                      checkCase{"-10", -9, 0, numberVerdict::outOfRange, "Number must be from -9 to 0.", "-10"},
                      checkCase{"1", -9, 0, numberVerdict::outOfRange, "Number must be from -9 to 0.", "1"},
                      // the numeric test comes before the range test
                      checkCase{"x", 1, 9, numberVerdict::notNumeric, kOnlyNumeric, "x"}));

}  // namespace
