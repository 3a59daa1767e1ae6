#pragma once
// A stream buffer in front of another that shows control characters as '?'
// (see isControlChar): messages that quote names and arguments go to
// standard error through it, so that no ESC [ ... from a file or an
// argument reaches the terminal. In UTF-8 the two-byte forms of the C1
// controls (C2 80 to C2 9F) are shown as '?' too; other bytes pass as they
// are.

#include <streambuf>

class controlFilter : public std::streambuf {
 public:
  controlFilter(std::streambuf* target, bool utf8) : target_(target), utf8_(utf8) {}
  controlFilter(const controlFilter&) = delete;
  controlFilter& operator=(const controlFilter&) = delete;
  ~controlFilter() override;

 protected:
  int_type overflow(int_type ch) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  // Passes one byte on; false when the target refused it.
  bool put(unsigned char c);
  // Sends a lead byte C2 held back to see what follows it.
  bool releaseLead();

  std::streambuf* target_;
  bool utf8_;
  bool heldLead_ = false;
};
