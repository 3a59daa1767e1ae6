#pragma once
// The "One moment please" note (msg.h) on the desktop for as long as a
// waitingNote lives, or until remove(). The screen is painted with it at
// once.

class TDeskTop;
class msg;

class waitingNote {
 public:
  explicit waitingNote(TDeskTop& desktop);
  ~waitingNote() { remove(); }
  waitingNote(const waitingNote&) = delete;
  waitingNote& operator=(const waitingNote&) = delete;

  void remove();

 private:
  TDeskTop& desktop_;
  msg* note_;
};
