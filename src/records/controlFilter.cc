#include "records/controlFilter.h"

#include "records/textEncoding.h"

namespace {

constexpr unsigned char kC1Lead = 0xC2;  // U+0080..U+00BF in UTF-8

}  // namespace

controlFilter::~controlFilter() { releaseLead(); }

bool controlFilter::releaseLead() {
  if (!heldLead_) return true;
  heldLead_ = false;
  return target_->sputc(static_cast<char>(kC1Lead)) != traits_type::eof();
}

bool controlFilter::put(unsigned char c) {
  auto send = [this](unsigned char b) { return target_->sputc(static_cast<char>(b)) != traits_type::eof(); };
  if (!utf8_) return send(isControlChar(c) ? '?' : c);
  if (heldLead_) {
    heldLead_ = false;
    if (c >= 0x80 && c < 0xA0) return send('?');  // a C1 control in UTF-8
    if (!send(kC1Lead)) return false;
  }
  if (c == kC1Lead) {
    heldLead_ = true;
    return true;
  }
  // In UTF-8 the bytes from 0x80 on are parts of characters: only C0 and DEL.
  return send(c < 0x80 && isControlChar(c) ? '?' : c);
}

controlFilter::int_type controlFilter::overflow(int_type ch) {
  if (traits_type::eq_int_type(ch, traits_type::eof())) return sync() == 0 ? traits_type::not_eof(ch) : ch;
  return put(static_cast<unsigned char>(traits_type::to_char_type(ch))) ? ch : traits_type::eof();
}

std::streamsize controlFilter::xsputn(const char* s, std::streamsize n) {
  for (std::streamsize i = 0; i < n; ++i)
    if (!put(static_cast<unsigned char>(s[i]))) return i;
  return n;
}

int controlFilter::sync() {
  // A held lead byte waits for its next byte; what has gone on is flushed.
  return target_->pubsync();
}
