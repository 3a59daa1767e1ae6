#pragma once
// TGroup: a view made of views. The group owns its subviews (it deletes
// them) and keeps them in insertion order, which is the Tab order, the order
// of the data record and of validation, and the drawing order (the last
// inserted is in front). One subview is current; focused events (keys and
// commands) go to it, with views marked ofPreProcess before and
// ofPostProcess after; mouse events go to the front view under the mouse;
// broadcasts go to all.

#include <functional>
#include <vector>

#include "kit/view.h"

class TGroup : public TView {
 public:
  enum Phase { phFocused, phPreProcess, phPostProcess };

  explicit TGroup(const TRect& bounds);
  ~TGroup() override;

  // Takes ownership of `p`, puts it in front and selects it if it is
  // selectable. insertBefore puts it before `target` in insertion order.
  void insert(TView* p);
  void insertBefore(TView* p, TView* target);
  // Takes `p` out without deleting it; ownership goes back to the caller.
  // When `p` was current, the selectable view before it becomes current.
  void remove(TView* p);
  // Removes and deletes `p`.
  void destroy(TView* p);
  const std::vector<TView*>& children() const { return children_; }
  TView* first() const { return children_.empty() ? nullptr : children_.front(); }
  int indexOf(const TView* p) const;
  TView* at(int index) const;
  // Moves `p` to the front (end of the order); used by top-selecting windows.
  void makeFront(TView* p);

  void setCurrent(TView* p);
  // Selects the next (or previous) selectable subview after the current one.
  void selectNext(bool forwards);
  // Like selectNext, but asks the current view's valid(cmReleasedFocus) first.
  bool focusNext(bool forwards);
  TView* firstThat(const std::function<bool(TView*)>& test) const;
  void forEach(const std::function<void(TView*)>& action) const;

  void draw() override;
  // Draws this group, then its visible subviews back to front with their
  // shadows. Called by the application during a repaint.
  virtual void drawAll();
  void handleEvent(TEvent& event) override;
  void changeBounds(const TRect& bounds) override;
  void setState(uint16_t aState, bool enable) override;

  // Runs `p` modally inside this group (inserting it for the time if it has
  // no owner) and returns the command that ended it.
  uint16_t execView(TView* p);
  uint16_t execute() override;
  void endModal(uint16_t command) override;
  // Events nobody handled in a modal loop end here; they go to the owner.
  virtual void eventError(TEvent& event);

  // OK and other commands ask every subview in insertion order; the first
  // refusal wins. cmReleasedFocus asks only the current view.
  bool valid(uint16_t command) override;
  size_t dataSize() override;
  void getData(TDataRecord& record) override;
  void setData(TDataReader& record) override;
  uint16_t getHelpCtx() override;

  TView* current = nullptr;
  Phase phase = phFocused;
  uint16_t endState = 0;

 protected:
  // Called by insert once `p` is in and centred, before it is selected; a
  // group may move it (the desktop keeps it inside itself).
  virtual void placeInserted(TView*) {}

 private:
  void deliver(TView* p, TEvent& event);
  // A key or command: to the views marked ofPreProcess, the current view,
  // then those marked ofPostProcess, after the hot letters had their turn.
  void focusedEvent(TEvent& event);
  // Whether Alt with a hot letter was taken by the letter's holders.
  bool hotLetterTaken(TEvent& event);
  // When several subviews have hot letter `c`, focuses the next of them after
  // the current one (in insertion order, going round) and returns true; a
  // letter that one subview has, or none, is left to that subview (false).
  bool focusNextHotHolder(char c);
  // When a button and other subviews share hot letter `c`, hands `event`
  // (Alt with it) to the button, which presses itself, and returns true.
  bool pressSharedHotButton(char c, TEvent& event);
  std::vector<TView*> children_;
};
