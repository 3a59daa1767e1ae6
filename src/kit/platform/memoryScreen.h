#pragma once
// The in-memory screen for tests: a queue of events goes in, the cells of the
// last flush come out. When the queue runs dry it first releases a mouse
// button the queue left held (where the mouse last was, so that a tracking
// loop ends), then answers Esc and the quit command in turn, so every modal
// loop unwinds instead of hanging a test; exhaustedReads() tells a test
// whether that happened.

#include <deque>
#include <functional>
#include <string>

#include "kit/screen.h"

class TMemoryScreen : public TScreen {
 public:
  explicit TMemoryScreen(int width = 80, int height = 25, TScreenMode mode = smColor);

  TPoint size() const override { return size_; }
  TScreenMode mode() const override { return mode_; }
  void flush(const TScreenBuffer& buffer, TPoint cursor, bool cursorVisible, bool blockCursor) override;
  bool getEvent(TEvent& event, int timeoutMs) override;
  bool resized() override;
  void beep() override { ++beeps_; }
  // How often the bell was sounded.
  int beeps() const { return beeps_; }

  // Input.
  void push(const TEvent& event) { queue_.push_back({event, nullptr}); }
  void pushKey(TKey key) { push(TEvent::key(key)); }
  void pushKeys(std::initializer_list<TKey> keys) { for (TKey k : keys) pushKey(k); }
  // Each byte of `text` as a typed key.
  void pushText(const std::string& text);
  void pushCommand(uint16_t command) { push(TEvent::command(command)); }
  // A left click: press and release at (x, y); `doubleClick` marks the press.
  void pushClick(int x, int y, bool doubleClick = false, uint8_t buttons = mbLeftButton);
  void pushMouse(uint16_t what, int x, int y, uint8_t buttons = mbLeftButton, bool doubleClick = false) {
    push(TEvent::mouseEvent(what, {x, y}, buttons, doubleClick));
  }
  // One notch of the mouse wheel over (x, y): mwUp or mwDown.
  void pushWheel(int x, int y, uint8_t direction) {
    TEvent e = TEvent::mouseEvent(evMouseWheel, {x, y}, 0);
    e.mouse.wheel = direction;
    push(e);
  }
  // Runs `check` when the application reads this point of the queue, with
  // the screen as drawn at that moment (to look inside a modal loop).
  void pushCheck(std::function<void()> check);
  size_t pending() const { return queue_.size(); }
  // Reads made while the queue was empty.
  int exhaustedReads() const { return exhausted_; }
  // The wait the latest read was given (negative: until an event comes),
  // as of the moment it was made (a check pushed in the queue sees its own).
  int lastWaitMs() const { return lastWaitMs_; }
  // Changes the display size; the application sees it at its next read.
  void resize(int width, int height);

  // Output, as of the last flush.
  const TScreenBuffer& cells() const { return shown_; }
  const TCell& cellAt(int x, int y) const { return shown_.at(x, y); }
  uint8_t attrAt(int x, int y) const { return shown_.at(x, y).attr; }
  // Row y as UTF-8 text (trailing blanks kept), and a part of it.
  std::string rowText(int y) const;
  std::string text(int x, int y, int width) const;
  // All rows joined with '\n'.
  std::string screenText() const;
  TPoint cursor() const { return cursor_; }
  bool cursorVisible() const { return cursorVisible_; }
  bool blockCursor() const { return blockCursor_; }
  int flushCount() const { return flushes_; }
  // The flushes (screen updates) since the last event was read: in a check
  // pushed after an event, the updates that event took.
  int updatesSinceEvent() const { return flushes_ - flushesAtEvent_; }

 private:
  TPoint size_;
  TScreenMode mode_;
  struct Entry {
    TEvent event;
    std::function<void()> check;
  };
  std::deque<Entry> queue_;
  TScreenBuffer shown_;
  TPoint cursor_;
  bool cursorVisible_ = false;
  bool blockCursor_ = false;
  bool resized_ = false;
  int flushes_ = 0;
  int flushesAtEvent_ = 0;  // flushes_ when the last event was read
  int beeps_ = 0;
  int exhausted_ = 0;
  int lastWaitMs_ = 0;
  int answers_ = 0;         // Esc and quit answers given
  uint8_t held_ = 0;        // buttons down after the events read so far
  TPoint lastMouse_{0, 0};  // where the last mouse event was
};

// Appends the UTF-8 form of `ch` to `out`.
void appendUtf8(std::string& out, char32_t ch);
