#include "storage/reportRecords.h"

#include <initializer_list>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>

#include "records/textIo.h"

namespace {

// Longer than any line this program writes (83 five-digit numbers).
constexpr std::size_t maxLineChars = 1024;

template <typename Words>
void fillReportDefaults(Words& words, std::initializer_list<std::size_t> zeros) {
  words.fill(1);
  for (std::size_t i : zeros) words[i] = 0;
}

}  // namespace

template <typename Word, std::size_t N>
void optionRecord<Word, N>::write(std::ostream& out) const {
  for (std::size_t i = 0; i < N; ++i) {
    if (i) out << ' ';
    if constexpr (std::is_signed_v<Word>)
      out << static_cast<int>(numbers[i]);
    else
      out << static_cast<unsigned>(numbers[i]);
  }
  out << kLineEnd;
}

template <typename Word, std::size_t N>
bool optionRecord<Word, N>::read(std::istream& in) {
  std::string line;
  if (!readLine(in, line, maxLineChars)) return false;
  std::istringstream fields(line);
  words read{};
  for (Word& w : read) {
    bool ok;
    if constexpr (std::is_signed_v<Word>)
      ok = readSigned(fields, w);
    else
      ok = readUnsigned(fields, w);
    if (!ok) return false;
  }
  numbers = read;
  return true;
}

template class optionRecord<std::uint16_t, 79>;
template class optionRecord<std::uint16_t, 83>;
template class optionRecord<std::uint16_t, 82>;
template class optionRecord<std::uint16_t, 73>;
template class optionRecord<std::int16_t, 54>;
template class optionRecord<std::uint16_t, 17>;
template class optionRecord<std::uint16_t, 16>;
template class optionRecord<std::uint16_t, 6>;

// Words 0, 1 and 2 are Screen, Printer and File. Until the user saves a
// choice a report goes to the screen: most machines have no printer set up,
// and a first report sent to none would be lost.
gameReport::gameReport() { fillReportDefaults(numbers, {1, 2, 3}); }
TSReport::TSReport() { fillReportDefaults(numbers, {1, 2, 3, 4}); }
TSGReport::TSGReport() { fillReportDefaults(numbers, {1, 2, 3}); }
PSReport::PSReport() { fillReportDefaults(numbers, {1, 2, 3}); }
rosterReport::rosterReport() { fillReportDefaults(numbers, {1, 2, 3, 10}); }
schedReport::schedReport() { fillReportDefaults(numbers, {1, 2}); }
// Screen, all games; 2.0 plate appearances and 1.0 innings per team game.
leadersReport::leadersReport() { numbers = {1, 0, 0, 0, 20, 10}; }

ratingRecord::ratingRecord() {
  numbers = {1,  1,  1,  2,  3, 1,  1, 1, -1, -2,   // 0-9
             0,  0,  1,  2,  0, 1,  0, 1, 1,  -1,   // 10-19
             -1, -5, -1, 0,  2, 1,  0, 2, -1, -1,   // 20-29
             -1, -1, -1, 1,  1, -1, 0, 0, -1, 3,    // 30-39
             2,  1,  -1, -1, -2, -1, 0, 1, -1, 1,   // 40-49
             2,  3,  -3, 1};                         // 50-53
}
