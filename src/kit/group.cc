#include "kit/group.h"

#include <algorithm>
#include <cctype>

#include "kit/keys.h"
#include "kit/program.h"

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
  options |= ofSelectable;
  eventMask = 0xFFFF;
}

TGroup::~TGroup() {
  current = nullptr;
  while (!children_.empty()) {
    TView* p = children_.back();
    children_.pop_back();
    p->owner = nullptr;
    delete p;
  }
}

void TGroup::insert(TView* p) { insertBefore(p, nullptr); }

void TGroup::insertBefore(TView* p, TView* target) {
  if (!p) return;
  if (p->owner) p->owner->remove(p);
  auto it = std::find(children_.begin(), children_.end(), target);
  children_.insert(it, p);
  p->owner = this;
  if (p->options & ofCenterX) p->origin.x = (size.x - p->size.x) / 2;
  if (p->options & ofCenterY) p->origin.y = (size.y - p->size.y) / 2;
  placeInserted(p);
  if (p->isSelectable()) p->select();
  if (getState(sfActive)) p->setState(sfActive, true);
  p->drawView();
}

void TGroup::remove(TView* p) {
  auto it = std::find(children_.begin(), children_.end(), p);
  if (it == children_.end()) return;
  bool wasCurrent = current == p;
  if (wasCurrent) {
    p->setState(sfSelected, false);
    current = nullptr;
  }
  children_.erase(it);
  p->owner = nullptr;
  if (wasCurrent) selectNext(false);  // the focus goes to the view behind
  if (p->getState(sfActive)) p->state &= ~sfActive;
  drawView();
}

void TGroup::destroy(TView* p) {
  if (!p) return;
  remove(p);
  delete p;
}

int TGroup::indexOf(const TView* p) const {
  auto it = std::find(children_.begin(), children_.end(), p);
  return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

TView* TGroup::at(int index) const {
  return index >= 0 && index < static_cast<int>(children_.size()) ? children_[index] : nullptr;
}

void TGroup::makeFront(TView* p) {
  auto it = std::find(children_.begin(), children_.end(), p);
  if (it == children_.end() || it + 1 == children_.end()) return;
  children_.erase(it);
  children_.push_back(p);
  drawView();
}

void TGroup::setCurrent(TView* p) {
  if (current == p) return;
  TView* old = current;
  if (old) {
    current = nullptr;
    old->setState(sfSelected, false);
  }
  current = p;
  if (p) p->setState(sfSelected, true);
}

void TGroup::selectNext(bool forwards) {
  int n = static_cast<int>(children_.size());
  if (n == 0) return;
  int start = current ? indexOf(current) : (forwards ? n - 1 : 0);
  for (int step = 1; step <= n; ++step) {
    int i = ((start + (forwards ? step : -step)) % n + n) % n;
    TView* p = children_[i];
    if (p->isSelectable()) {
      if (p != current) p->select();
      return;
    }
  }
}

bool TGroup::focusNext(bool forwards) {
  if (current && (current->options & ofValidate) && !current->valid(cmReleasedFocus)) return false;
  selectNext(forwards);
  return true;
}

TView* TGroup::firstThat(const std::function<bool(TView*)>& test) const {
  for (TView* p : children_)
    if (test(p)) return p;
  return nullptr;
}

void TGroup::forEach(const std::function<void(TView*)>& action) const {
  std::vector<TView*> copy = children_;
  for (TView* p : copy)
    if (indexOf(p) >= 0) action(p);
}

void TGroup::draw() {}

void TGroup::drawAll() {
  draw();
  for (TView* p : children_) {
    if (!p->getState(sfVisible)) continue;
    if (auto* g = dynamic_cast<TGroup*>(p)) g->drawAll();
    else p->draw();
    if (p->getState(sfShadow)) {
      TProgram* app = TProgram::application;
      uint8_t attr = app ? app->shadowAttr() : 0x08;
      TPoint g = p->makeGlobal({0, 0});
      // Two columns to the right and one row below, offset as a light from the upper left.
      p->shadeRect(TRect(g.x + p->size.x, g.y + 1, g.x + p->size.x + 2, g.y + p->size.y + 1), attr);
      p->shadeRect(TRect(g.x + 2, g.y + p->size.y, g.x + p->size.x, g.y + p->size.y + 1), attr);
    }
  }
}

void TGroup::deliver(TView* p, TEvent& event) {
  if (!p || event.what == evNothing) return;
  if (indexOf(p) < 0) return;  // taken out by an earlier handler
  if (p->getState(sfDisabled) && (event.what & (evMouse | evKeyboard))) return;
  if (!p->getState(sfVisible) && (event.what & evMouse)) return;
  if (p->eventMask & event.what) p->handleEvent(event);
}

bool TGroup::hotLetterTaken(TEvent& event) {
  // Alt with a hot letter that a button shares with other controls presses
  // the button; a shared letter that no button has moves the focus among
  // its holders (Alt with it at once, the letter alone when the focused
  // view does not take it: see focusedEvent).
  char alt = getAltChar(event.keyDown.keyCode);
  if (!alt) return false;
  if (pressSharedHotButton(alt, event)) return true;
  if (!focusNextHotHolder(alt)) return false;
  clearEvent(event);
  return true;
}

void TGroup::focusedEvent(TEvent& event) {
  if (event.what == evKeyDown && hotLetterTaken(event)) return;
  std::vector<TView*> copy = children_;
  phase = phPreProcess;
  for (TView* p : copy)
    if (indexOf(p) >= 0 && (p->options & ofPreProcess)) deliver(p, event);
  phase = phFocused;
  deliver(current, event);
  if (event.what == evKeyDown && isCharKey(event.keyDown.keyCode) && event.keyDown.keyCode < 0x80 &&
      focusNextHotHolder(static_cast<char>(std::toupper(static_cast<int>(event.keyDown.keyCode))))) {
    clearEvent(event);
    return;
  }
  phase = phPostProcess;
  for (TView* p : copy)
    if (indexOf(p) >= 0 && (p->options & ofPostProcess)) deliver(p, event);
  phase = phFocused;
}

void TGroup::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what & (evKeyDown | evCommand)) {
    focusedEvent(event);
  } else if (event.what & evMouse) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
      TView* p = *it;
      if (p->getState(sfVisible) && p->getBounds().contains(makeLocal(event.mouse.where))) {
        deliver(p, event);
        break;
      }
    }
  } else if (event.what & evBroadcast) {
    std::vector<TView*> copy = children_;
    for (TView* p : copy) deliver(p, event);
  }
}

void TGroup::changeBounds(const TRect& bounds) {
  TPoint delta = (bounds.b - bounds.a) - size;
  TProgram* app = TProgram::application;
  if (app) app->lock();  // one repaint for the group and all its subviews
  setBounds(bounds);
  if (delta.x || delta.y) {
    for (TView* p : children_) {
      TRect r;
      p->calcBounds(r, delta);
      p->changeBounds(r);
    }
  }
  drawView();
  if (app) app->unlock();
}

void TGroup::setState(uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  if (aState & (sfActive | sfDragging)) {
    for (TView* p : children_) p->setState(aState & (sfActive | sfDragging), enable);
  }
  if ((aState & sfFocused) && current) current->setState(sfFocused, enable);
}

uint16_t TGroup::execView(TView* p) {
  if (!p) return cmCancel;
  if (p->owner && p->owner != this) return p->owner->execView(p);  // runs where it lives
  TGroup* savedOwner = p->owner;
  TView* savedCurrent = current;
  uint16_t savedOptions = p->options;
  p->options |= ofSelectable;
  p->setState(sfModal, true);
  if (!savedOwner) insert(p);
  else setCurrent(p);
  if (current != p) setCurrent(p);
  TProgram* app = TProgram::application;
  if (app) app->pushModal(p);
  uint16_t result = p->execute();
  if (app) app->popModal(p);
  p->setState(sfModal, false);
  p->options = savedOptions;
  if (!savedOwner) remove(p);
  if (savedCurrent && indexOf(savedCurrent) >= 0) setCurrent(savedCurrent);
  drawView();
  return result;
}

uint16_t TGroup::execute() {
  do {
    endState = 0;
    do {
      TEvent e;
      getEvent(e);
      handleEvent(e);
      if (e.what != evNothing) eventError(e);
    } while (endState == 0);
  } while (!valid(endState));
  return endState;
}

void TGroup::endModal(uint16_t command) {
  if (getState(sfModal)) endState = command;
  else TView::endModal(command);
}

void TGroup::eventError(TEvent& event) {
  if (owner && !getState(sfModal)) owner->eventError(event);
}

bool TGroup::valid(uint16_t command) {
  if (command == cmReleasedFocus) {
    return !(current && (current->options & ofValidate)) || current->valid(command);
  }
  std::vector<TView*> copy = children_;
  for (TView* p : copy)
    if (indexOf(p) >= 0 && !p->valid(command)) return false;
  return true;
}

size_t TGroup::dataSize() {
  size_t n = 0;
  for (TView* p : children_) n += p->dataSize();
  return n;
}

void TGroup::getData(TDataRecord& record) {
  for (TView* p : children_) p->getData(record);
}

void TGroup::setData(TDataReader& record) {
  for (TView* p : children_) p->setData(record);
}

uint16_t TGroup::getHelpCtx() {
  uint16_t h = current ? current->getHelpCtx() : hcNoContext;
  return h != hcNoContext ? h : TView::getHelpCtx();
}

bool TGroup::pressSharedHotButton(char c, TEvent& event) {
  TView* button = nullptr;
  int holders = 0;
  for (TView* p : children_) {
    if (!p->getState(sfVisible) || !p->hotLetterTarget(c)) continue;
    ++holders;
    if (!button && p->pressedByHotLetter()) button = p;
  }
  if (!button || holders < 2) return false;
  deliver(button, event);
  if (event.what != evNothing) clearEvent(event);
  return true;
}

bool TGroup::focusNextHotHolder(char c) {
  std::vector<TView*> holders;
  for (TView* p : children_) {
    if (!p->getState(sfVisible)) continue;
    TView* target = p->hotLetterTarget(c);
    if (target && std::find(holders.begin(), holders.end(), target) == holders.end()) holders.push_back(target);
  }
  if (holders.size() < 2) return false;
  auto at = std::find(holders.begin(), holders.end(), current);
  TView* next = at == holders.end() || at + 1 == holders.end() ? holders.front() : *(at + 1);
  next->focus();
  return true;
}
