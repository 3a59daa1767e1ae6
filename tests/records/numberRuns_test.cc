// A run of numbers read from the bytes in memory reads what the stream form
// reads, number for number and where it stops, whichever of its quick ways
// takes a number: every byte around the digits of a line of figures is
// tried, so that none of them is taken for a digit or a blank.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "records/textCursor.h"
#include "records/textIo.h"

namespace {

struct runResult {
  std::vector<std::uint16_t> values;
  std::size_t read = 0;
  bool good = false;
  std::string rest;
};

runResult fromBytes(const std::string& bytes, std::size_t count) {
  textCursor in(bytes);
  runResult r;
  r.values.assign(count, 7777);
  r.read = readUnsignedRun(in, r.values.data(), count);
  r.good = in.good();
  r.rest = std::string(in.rest());
  return r;
}

// The same numbers read one at a time from a stream.
runResult fromStream(const std::string& bytes, std::size_t count) {
  std::istringstream in(bytes);
  runResult r;
  r.values.assign(count, 7777);
  while (r.read < count && readUnsigned(in, r.values[r.read])) ++r.read;
  r.good = in.good();
  std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  r.rest = rest;
  return r;
}

TEST(NumberRuns, EveryQuickWayReadsWhatTheStreamReads) {
  std::vector<std::string> lines = {
      "3 0 0 0 0 0 0 0 0 0 1\r\n",
      " 0 0 0 0 0 0 0 0 0 0 0 0\r\n",
      " 12 3 45 6 7 8 9 0 1 2 3\r\n",
      " 1 2 3 4 5 6 7 8 9 0 65535 65536 70000\r\n",
      " 0 0 0 0",
      " 0 0 0 0 ",
      " 0  0 0 0 0 0 0 0 0\r\n",
      " -1 0 0 0 0 0 0 0 0\r\n",
      " 0 0 0 0\t0 0 0 0 0\n",
      " 0 0 0 07 0 0 0 0 0\r\n",
  };
  // Every byte in turn where the third digit stands, and just after it.
  for (int b = 0; b < 256; ++b) {
    lines.push_back(" 1 2 " + std::string(1, static_cast<char>(b)) + " 4 5 6 7 8 9\r\n");
    lines.push_back(" 1 2 3" + std::string(1, static_cast<char>(b)) + " 4 5 6 7 8 9\r\n");
    lines.push_back(std::string(1, static_cast<char>(b)) + "1 2 3 4 5 6 7 8 9\r\n");
  }
  for (const std::string& line : lines) {
    for (std::size_t count : {1u, 3u, 4u, 5u, 8u, 9u, 12u, 20u}) {
      const runResult a = fromBytes(line, count), b = fromStream(line, count);
      SCOPED_TRACE(testing::PrintToString(line) + " count " + std::to_string(count));
      EXPECT_EQ(a.read, b.read);
      EXPECT_EQ(a.values, b.values);
      EXPECT_EQ(a.good, b.good);
      if (a.good && b.good) {
        EXPECT_EQ(a.rest, b.rest);
      }
    }
  }
}

}  // namespace
