#include "reports/listOptionData.h"

#include <cstddef>

#include "reports/optionWords.h"

namespace {

// Bit i of the result is set when word first + i is exactly 1.
template <typename Words>
std::uint16_t bitsOf(const Words& words, std::size_t first, std::size_t count) {
  std::uint16_t bits = 0;
  for (std::size_t i = 0; i < count; ++i)
    if (words[first + i] == 1) bits = static_cast<std::uint16_t>(bits | (1u << i));
  return bits;
}

template <typename Words>
void setWords(Words& words, std::size_t first, std::size_t count, std::uint16_t bits) {
  for (std::size_t i = 0; i < count; ++i)
    if (bits & (1u << i)) words[first + i] = 1;
}

}  // namespace

void getOptionData(const rosterOptions& words, rosterOptionData& record) {
  using namespace rosterWord;
  record.destinations = bitsOf(words, screen, 3);
  record.sort = words[sort];
  record.grades = bitsOf(words, freshmen, 4);
  record.headings = bitsOf(words, title, 2);
  record.nameFormat = words[nameFormat];
  record.columns = bitsOf(words, uniformColumn, 6);
}

void getOptionData(const schedOptions& words, schedOptionData& record) {
  using namespace schedWord;
  record.destinations = bitsOf(words, screen, 3);
  record.gameTypes = bitsOf(words, conference, 3);
  record.locations = bitsOf(words, home, 3);
  record.headings = bitsOf(words, title, 2);
  record.columns = bitsOf(words, numberColumn, 5);
}

void getRosterReport(const rosterOptionData& record, rosterOptions& words) {
  using namespace rosterWord;
  words.fill(0);
  setWords(words, screen, 3, record.destinations);
  words[sort] = record.sort;
  setWords(words, freshmen, 4, record.grades);
  setWords(words, title, 2, record.headings);
  words[nameFormat] = record.nameFormat;
  setWords(words, uniformColumn, 6, record.columns);
}

void getSchedReport(const schedOptionData& record, schedOptions& words) {
  using namespace schedWord;
  words.fill(0);
  setWords(words, screen, 3, record.destinations);
  setWords(words, conference, 3, record.gameTypes);
  setWords(words, home, 3, record.locations);
  setWords(words, title, 2, record.headings);
  setWords(words, numberColumn, 5, record.columns);
}
