// The eight option records of the report settings file: one array of 16-bit
// words per report, and the rating weights. Words 0, 1 and 2 of every report
// record are the destinations screen, printer and file; a flag word is on
// when it is not 0. Each record is one line of SLRPTS.RPT.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string_view>

template <typename Word, std::size_t N>
class optionRecord {
 public:
  static constexpr std::size_t count = N;
  using words = std::array<Word, N>;

  void get(words& dst) const { dst = numbers; }
  void set(const words& src) { numbers = src; }
  const words& values() const { return numbers; }
  Word operator[](std::size_t i) const { return numbers[i]; }
  Word& operator[](std::size_t i) { return numbers[i]; }

  // The numbers in index order, separated by single blanks, then CR LF.
  void write(std::ostream& out) const;
  // Reads one line and takes its first N numbers (modulo 65536). A line that
  // is missing or holds fewer than N numbers changes nothing: the record
  // keeps what it held. Returns whether the record was read.
  bool read(std::istream& in);

  bool operator==(const optionRecord&) const = default;

 protected:
  words numbers{};
};


class gameReport : public optionRecord<std::uint16_t, 79> {
 public:
  gameReport();
  void getGameReport(words& dst) const { get(dst); }
  void setGameReport(const words& src) { set(src); }
};

class TSReport : public optionRecord<std::uint16_t, 83> {
 public:
  TSReport();
  void getTSReport(words& dst) const { get(dst); }
  void setTSReport(const words& src) { set(src); }
};

class TSGReport : public optionRecord<std::uint16_t, 82> {
 public:
  TSGReport();
  void getTSGReport(words& dst) const { get(dst); }
  void setTSGReport(const words& src) { set(src); }
};

class PSReport : public optionRecord<std::uint16_t, 73> {
 public:
  PSReport();
  void getPSReport(words& dst) const { get(dst); }
  void setPSReport(const words& src) { set(src); }
};

// The performance rating weights, signed.
class ratingRecord : public optionRecord<std::int16_t, 54> {
 public:
  ratingRecord();
  void getRatingRecord(words& dst) const { get(dst); }
  void setRatingRecord(const words& src) { set(src); }
};

class rosterReport : public optionRecord<std::uint16_t, 17> {
 public:
  rosterReport();
  void getRosterReport(words& dst) const { get(dst); }
  void setRosterReport(const words& src) { set(src); }
};

class schedReport : public optionRecord<std::uint16_t, 16> {
 public:
  schedReport();
  void getSchedReport(words& dst) const { get(dst); }
  void setSchedReport(const words& src) { set(src); }
};

// The season leaders: destinations, the set of games, and the qualifiers of
// the rate lists in tenths (plate appearances and innings per team game).
// Kept on the eighth line, which files of earlier versions do not have: they
// leave these defaults.
class leadersReport : public optionRecord<std::uint16_t, 6> {
 public:
  leadersReport();
};

extern template class optionRecord<std::uint16_t, 79>;
extern template class optionRecord<std::uint16_t, 83>;
extern template class optionRecord<std::uint16_t, 82>;
extern template class optionRecord<std::uint16_t, 73>;
extern template class optionRecord<std::int16_t, 54>;
extern template class optionRecord<std::uint16_t, 17>;
extern template class optionRecord<std::uint16_t, 16>;
extern template class optionRecord<std::uint16_t, 6>;
