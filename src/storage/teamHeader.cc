/*
 * Reads and writes the three header lines. One template serves both input types, so the order of
 * reading is the same for both; it stops at the first failure and leaves later fields untouched.
 */
#include "storage/teamHeader.h"

#include <istream>
#include <ostream>

#include "records/textIo.h"

namespace {

constexpr std::size_t teamNameMax = 26;

template <class In>
bool readHeader(In& in, teamHeader& header) {
  char marker = 0;
  if (!readNonBlank(in, marker)) return false;  // the first byte that is not white space
  header.marker = marker;
  if (!readUnsigned(in, header.reserved)) return false;
  skipLine(in);
  if (!readUnsigned(in, header.innings) || !readUnsigned(in, header.teamType)) return false;
  // Drops the rest of the second line, so that the name is taken from the third.
  skipLine(in);
  return readLine(in, header.teamName, teamNameMax);
}

}  // namespace

bool readTeamHeader(std::istream& in, teamHeader& header) { return readHeader(in, header); }
bool readTeamHeader(textCursor& in, teamHeader& header) { return readHeader(in, header); }

void writeTeamHeader(std::ostream& out, const teamHeader& header) {
  out << header.marker << ' ' << header.reserved << kLineEnd << header.innings << ' ' << header.teamType
      << kLineEnd << header.teamName << kLineEnd;
}
