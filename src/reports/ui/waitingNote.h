#pragma once
// The "One moment please" note (msg.h) on the desktop for as long as a
// waitingNote lives, or until remove(); say() changes what it says. The
// screen is painted with it at once, each time.

class TDeskTop;
class msg;

class waitingNote {
 public:
  explicit waitingNote(TDeskTop& desktop);
  ~waitingNote() { remove(); }
  waitingNote(const waitingNote&) = delete;
  waitingNote& operator=(const waitingNote&) = delete;

  // Shows these two lines instead, at once (msg::say).
  void say(const char* first, const char* second);
  void remove();

 private:
  TDeskTop& desktop_;
  msg* note_;
};
