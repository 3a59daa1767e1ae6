#pragma once
// A reading position in the bytes of a data file held in memory: what the
// readers of textIo.h take instead of a stream when the whole file has been
// read at once, so that nothing is copied and no stream is made.
//
// It behaves as a stream over the same bytes would: once a read fails or
// reaches the end of the bytes it is no longer good(), and every further read
// fails. taken() is where the last whole record that a reader marked ended,
// so that a reader can tell bytes it could not take from blank lines.

#include <cstddef>
#include <cstring>
#include <string_view>

class textCursor {
 public:
  explicit textCursor(std::string_view bytes)
      : begin_(bytes.data()), at_(bytes.data()), end_(bytes.data() + bytes.size()), taken_(bytes.data()) {}

  bool good() const { return good_; }
  // The bytes not yet read.
  std::string_view rest() const { return {at_, static_cast<std::size_t>(end_ - at_)}; }

  // Marks the present position as the end of a whole record.
  void markTaken() { taken_ = at_; }
  // True when something other than blanks and line ends follows the last
  // record marked taken.
  bool leftOver() const {
    for (const char* p = taken_; p != end_; ++p)
      if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') return true;
    return false;
  }

  // Whether an unsigned number read so far (readUnsigned, readUnsignedRun)
  // had a sign before its digits: -14 is read as 65522, and tells damage.
  bool sawSign() const { return sawSign_; }
  // Whether the bytes hold a NUL, which no text of the data files holds.
  bool holdsNul() const {
    return begin_ != end_ && std::memchr(begin_, '\0', static_cast<std::size_t>(end_ - begin_)) != nullptr;
  }

  // For the readers of textIo.cc.
  const char* at() const { return at_; }
  const char* end() const { return end_; }
  void moveTo(const char* p) { at_ = p; }
  void fail() { good_ = false; }
  void noteSign() { sawSign_ = true; }

 private:
  const char* begin_;
  const char* at_;
  const char* end_;
  const char* taken_;
  bool good_ = true;
  bool sawSign_ = false;
};
