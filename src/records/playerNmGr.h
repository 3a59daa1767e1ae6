#pragma once
// A roster entry: a player's names and flags with uniform number, height,
// weight, grade and playing positions, and its three-line text form.

#include <cstdint>
#include <iosfwd>
#include <string_view>

#include "records/playerName.h"

// Bits of playerNmGr::positions.
enum playerPosition : std::uint16_t {
  posInfield = 1u << 0,
  posOutfield = 1u << 1,
  posPitcher = 1u << 2,
  posCatcher = 1u << 3,
  posDesignatedHitter = 1u << 4,
};

class textCursor;

class playerNmGr : public playerName {
 public:
  playerNmGr() = default;
  playerNmGr(std::string_view last, std::string_view first, std::uint16_t uniformNumber,
             std::uint16_t heightFeet, std::uint16_t heightInches, std::int16_t weight,
             std::uint16_t grade, std::uint16_t positions);

  // Three lines: last name, first name, then active, dataEntered,
  // uniformNumber, heightFeet, heightInches, weight, grade, positions.
  void write(std::ostream& out) const;
  // The mirror of write. Returns true when all three lines were read whole;
  // false when the stream ended or held no number where one belongs (the
  // entry then holds what was read).
  bool read(std::istream& in);
  bool read(textCursor& in);

  std::uint16_t uniformNumber = 0;
  std::uint16_t heightFeet = 0;
  std::uint16_t heightInches = 0;
  std::int16_t weight = 0;
  std::uint16_t grade = 3;  // 0 freshman .. 3 senior
  std::uint16_t positions = 0;

 private:
  template <class In>
  bool readAny(In& in);
};

bool operator==(const playerNmGr& a, const playerNmGr& b);
std::ostream& operator<<(std::ostream& os, const playerNmGr& entry);
