#include "reports/listOptionData.h"

#include <cstddef>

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
  record.destinations = bitsOf(words, 0, 3);
  record.sort = words[3];
  record.grades = bitsOf(words, 4, 4);
  record.headings = bitsOf(words, 8, 2);
  record.nameFormat = words[10];
  record.columns = bitsOf(words, 11, 6);
}

void getOptionData(const schedOptions& words, schedOptionData& record) {
  record.destinations = bitsOf(words, 0, 3);
  record.gameTypes = bitsOf(words, 3, 3);
  record.locations = bitsOf(words, 6, 3);
  record.headings = bitsOf(words, 9, 2);
  record.columns = bitsOf(words, 11, 5);
}

void getRosterReport(const rosterOptionData& record, rosterOptions& words) {
  words.fill(0);
  setWords(words, 0, 3, record.destinations);
  words[3] = record.sort;
  setWords(words, 4, 4, record.grades);
  setWords(words, 8, 2, record.headings);
  words[10] = record.nameFormat;
  setWords(words, 11, 6, record.columns);
}

void getSchedReport(const schedOptionData& record, schedOptions& words) {
  words.fill(0);
  setWords(words, 0, 3, record.destinations);
  setWords(words, 3, 3, record.gameTypes);
  setWords(words, 6, 3, record.locations);
  setWords(words, 9, 2, record.headings);
  setWords(words, 11, 5, record.columns);
}
