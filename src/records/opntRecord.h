#pragma once
// The opponent's statistics in one game: 30 slots on one line of the game file.

#include <iosfwd>

#include "records/statRecord.h"

class textCursor;

class opntRecord {
 public:
  opntRecord() = default;

  void getOpntRecord(opntStatRecord& dst) const { dst = stats; }
  void setOpntRecord(const opntStatRecord& src) { stats = src; }
  const opntStatRecord& getStats() const { return stats; }
  // True when any of the 30 slots is not 0.
  bool dataEntered() const;

  void write(std::ostream& out) const;
  // Reads 30 numbers and the rest of their line. Returns false when a number
  // is missing; the slots read so far are kept, the others are 0.
  bool read(std::istream& in);
  bool read(textCursor& in);

 private:
  template <class In>
  bool readAny(In& in);
  opntStatRecord stats{};
};

bool operator==(const opntRecord& a, const opntRecord& b);
std::ostream& operator<<(std::ostream& os, const opntRecord& record);
