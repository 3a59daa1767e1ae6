#pragma once
// The dialog records of the roster and schedule options and their
// conversions from and to the saved option words. A word counts as chosen
// only when it is exactly 1; turned back, every word is cleared first, each
// chosen bit becomes a 1 and the indexes are copied.

#include <cstdint>

#include "reports/rosterReport.h"
#include "reports/schedReport.h"

struct rosterOptionData {
  std::uint16_t destinations = 0;  // bit 0 screen, 1 printer, 2 file (words 0-2)
  std::uint16_t sort = 0;          // word 3
  std::uint16_t grades = 0;        // bits 0-3: freshmen to seniors (words 4-7)
  std::uint16_t headings = 0;      // bit 0 title, bit 1 column headings (words 8, 9)
  std::uint16_t nameFormat = 0;    // word 10
  std::uint16_t columns = 0;       // bits 0-5 (words 11-16)
  bool operator==(const rosterOptionData&) const = default;
};

struct schedOptionData {
  std::uint16_t destinations = 0;  // words 0-2
  std::uint16_t gameTypes = 0;     // bits 0-2: conference, nonconference, tournament (words 3-5)
  std::uint16_t locations = 0;     // bits 0-2: home, away, neutral (words 6-8)
  std::uint16_t headings = 0;      // bit 0 title, bit 1 column heading (words 9, 10)
  std::uint16_t columns = 0;       // bits 0-4 (words 11-15)
  bool operator==(const schedOptionData&) const = default;
};

void getOptionData(const rosterOptions& words, rosterOptionData& record);
void getOptionData(const schedOptions& words, schedOptionData& record);
void getRosterReport(const rosterOptionData& record, rosterOptions& words);
void getSchedReport(const schedOptionData& record, schedOptions& words);
