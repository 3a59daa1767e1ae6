#include "kit/platform/memoryScreen.h"

#include <cstdio>
#include <cstdlib>

#include "kit/commands.h"

namespace {
// Far more reads on an empty queue than any test can mean: a loop that
// ignores both Esc and quit. Stop loudly rather than hang.
constexpr int kExhaustedLimit = 20000;
}  // namespace

void appendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

TMemoryScreen::TMemoryScreen(int width, int height, TScreenMode mode)
    : size_{width, height}, mode_(mode), shown_(width, height) {}

void TMemoryScreen::flush(const TScreenBuffer& buffer, TPoint cursor, bool cursorVisible, bool blockCursor) {
  if (buffer.size() == size_) {
    shown_ = buffer;
  } else {
    for (int y = 0; y < size_.y; ++y)
      for (int x = 0; x < size_.x; ++x) shown_.put(x, y, buffer.at(x, y));
  }
  cursor_ = cursor;
  cursorVisible_ = cursorVisible;
  blockCursor_ = blockCursor;
  ++flushes_;
}

bool TMemoryScreen::getEvent(TEvent& event, int timeoutMs) {
  lastWaitMs_ = timeoutMs;
  while (!queue_.empty()) {
    Entry e = std::move(queue_.front());
    queue_.pop_front();
    if (e.check) {
      e.check();
      continue;
    }
    event = e.event;
    flushesAtEvent_ = flushes_;
    if (event.what & evMouse) {
      lastMouse_ = event.mouse.where;
      if (event.what == evMouseDown) held_ |= event.mouse.buttons;
      else if (event.what == evMouseUp)  // a release without buttons lets all go
        held_ = event.mouse.buttons ? static_cast<uint8_t>(held_ & ~event.mouse.buttons) : 0;
    }
    return true;
  }
  if (++exhausted_ > kExhaustedLimit) {
    std::fprintf(stderr, "TMemoryScreen: a modal loop ignored Esc and quit %d times\n", kExhaustedLimit);
    std::abort();
  }
  flushesAtEvent_ = flushes_;
  if (held_) {
    // A view following the mouse waits for the release, not for a key.
    event = TEvent::mouseEvent(evMouseUp, lastMouse_, held_);
    held_ = 0;
    return true;
  }
  event = (answers_++ % 2 == 0) ? TEvent::key(kbEsc) : TEvent::command(cmQuit);
  return true;
}

bool TMemoryScreen::resized() {
  bool r = resized_;
  resized_ = false;
  return r;
}

void TMemoryScreen::pushCheck(std::function<void()> check) { queue_.push_back({TEvent{}, std::move(check)}); }

void TMemoryScreen::pushText(const std::string& text) {
  for (unsigned char c : text) pushKey(c);
}

void TMemoryScreen::pushClick(int x, int y, bool doubleClick, uint8_t buttons) {
  pushMouse(evMouseDown, x, y, buttons, doubleClick);
  pushMouse(evMouseUp, x, y, buttons);
}

void TMemoryScreen::resize(int width, int height) {
  size_ = {width, height};
  TScreenBuffer old = shown_;
  shown_.resize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) shown_.put(x, y, old.at(x, y));
  resized_ = true;
}

std::string TMemoryScreen::rowText(int y) const { return text(0, y, size_.x); }

std::string TMemoryScreen::text(int x, int y, int width) const {
  std::string out;
  for (int i = 0; i < width; ++i) appendUtf8(out, shown_.at(x + i, y).ch);
  return out;
}

std::string TMemoryScreen::screenText() const {
  std::string out;
  for (int y = 0; y < size_.y; ++y) {
    if (y) out += '\n';
    out += rowText(y);
  }
  return out;
}
