#include "records/playerNmGr.h"

#include <istream>
#include <ostream>
#include <string>
#include <type_traits>

#include "records/textCursor.h"
#include "records/textIo.h"

playerNmGr::playerNmGr(std::string_view last, std::string_view first, std::uint16_t uniform, std::uint16_t feet,
                       std::uint16_t inches, std::int16_t pounds, std::uint16_t schoolGrade,
                       std::uint16_t positionBits)
    : playerName(last, first),
      uniformNumber(uniform),
      heightFeet(feet),
      heightInches(inches),
      weight(pounds),
      grade(schoolGrade),
      positions(positionBits) {}

void playerNmGr::write(std::ostream& out) const {
  out << lastName << kLineEnd << firstName << kLineEnd << active << ' ' << dataEntered << ' '
      << uniformNumber << ' ' << heightFeet << ' ' << heightInches << ' ' << weight << ' ' << grade
      << ' ' << positions << kLineEnd;
}

template <class In>
bool playerNmGr::readAny(In& in) {
  // Read straight into the names: an entry that fails here is dropped.
  if (!readLine(in, lastName, lastNameMax)) {
    lastName.clear();
    return false;
  }
  const bool haveFirst = readLine(in, firstName, firstNameMax);
  if (!haveFirst) firstName.clear();
  makeName();
  if (!haveFirst) return false;
  bool whole = false;
  if constexpr (std::is_same_v<In, textCursor>) {
    // The eight numbers in one run (a signed one is its 16 bits read as
    // unsigned), each field set as far as the run went.
    std::uint16_t n[8];
    const std::size_t got = readUnsignedRun(in, n, 8, 0b100011);
    std::int16_t* const signedAt[8] = {&active, &dataEntered, nullptr, nullptr, nullptr, &weight, nullptr, nullptr};
    std::uint16_t* const unsignedAt[8] = {nullptr,       nullptr, &uniformNumber, &heightFeet,
                                          &heightInches, nullptr, &grade,         &positions};
    for (std::size_t i = 0; i < got; ++i) {
      if (signedAt[i]) *signedAt[i] = static_cast<std::int16_t>(n[i]);
      else *unsignedAt[i] = n[i];
    }
    whole = got == 8;
  } else {
    whole = readSigned(in, active) && readSigned(in, dataEntered) && readUnsigned(in, uniformNumber) &&
            readUnsigned(in, heightFeet) && readUnsigned(in, heightInches) && readSigned(in, weight) &&
            readUnsigned(in, grade) && readUnsigned(in, positions);
  }
  if (!whole) return false;
  skipLine(in);
  return true;
}

bool playerNmGr::read(std::istream& in) { return readAny(in); }
bool playerNmGr::read(textCursor& in) { return readAny(in); }

bool operator==(const playerNmGr& a, const playerNmGr& b) {
  return a.getLastName() == b.getLastName() && a.getFirstName() == b.getFirstName() &&
         a.active == b.active && a.dataEntered == b.dataEntered &&
         a.uniformNumber == b.uniformNumber && a.heightFeet == b.heightFeet &&
         a.heightInches == b.heightInches && a.weight == b.weight && a.grade == b.grade &&
         a.positions == b.positions;
}

std::ostream& operator<<(std::ostream& os, const playerNmGr& e) {
  return os << static_cast<const playerName&>(e) << " #" << e.uniformNumber << ' ' << e.heightFeet
            << "'" << e.heightInches << "\" " << e.weight << "lb grade " << e.grade
            << " positions " << e.positions;
}
