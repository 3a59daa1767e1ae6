#include "kit/program.h"

#include <algorithm>
#include <utility>

#include "kit/appPalette.h"
#include "kit/deskTop.h"
#include "kit/menuBar.h"
#include "kit/sizeNotice.h"
#include "kit/statusLine.h"

TProgram* TProgram::application = nullptr;

namespace {
// getEvent waits on the screen for as long as it takes.
constexpr int kWaitForever = -1;
}  // namespace

TPoint programSize(TPoint screen) { return {std::max(screen.x, kMinProgramWidth), std::max(screen.y, kMinProgramHeight)}; }

TRect windowArea(const TGroup* owner) {
  if (!owner) return TRect(0, 0, 0, 0);
  TProgram* app = TProgram::application;
  if (app && owner == app && app->deskTop) return app->deskTop->getBounds();
  return owner->getExtent();
}

bool belowIntendedSize(TPoint screen) { return screen.x < 80 || screen.y < 24; }

TProgram::TProgram(TScreen& screen, const TProgramHooks& hooks)
    : TGroup(TRect(TPoint{0, 0}, programSize(screen.size()))), screen_(screen), nextWaitMs_(kWaitForever) {
  application = this;
  buffer_.resize(size.x, size.y);
  state = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
  options = 0;
  lock();
  TRect r = getExtent();
  if (TDeskTop* d = (hooks.deskTop ? hooks.deskTop : &TProgram::initDeskTop)(r)) {
    deskTop = d;
    insert(d);
  }
  if (TStatusLine* s = (hooks.statusLine ? hooks.statusLine : &TProgram::initStatusLine)(r)) {
    statusLine = s;
    insert(s);
  }
  if (TMenuBar* m = (hooks.menuBar ? hooks.menuBar : &TProgram::initMenuBar)(r)) {
    menuBar = m;
    insert(m);
  }
  if (deskTop) setCurrent(deskTop);
  setState(sfActive, true);
  unlock();
}

TProgram::~TProgram() {
  drawing_ = false;
  lock_ = 1;  // no painting while the views go
  notice_ = nullptr;
  while (!children().empty()) destroy(children().back());
  deskTop = nullptr;
  menuBar = nullptr;
  statusLine = nullptr;
  if (application == this) application = nullptr;
}

TStatusLine* TProgram::initStatusLine(TRect r) {
  r.a.y = r.b.y - 1;
  return new TStatusLine(r, {TStatusDef(0, 0xFFFF, {TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit),
                                                    TStatusItem("", kbF10, cmMenu)})});
}

TMenuBar* TProgram::initMenuBar(TRect r) {
  r.b.y = r.a.y + 1;
  return new TMenuBar(r, TMenu());
}

TDeskTop* TProgram::initDeskTop(TRect r) {
  r.a.y += 1;
  r.b.y -= 1;
  return new TDeskTop(r);
}

void TProgram::run() {
  showSmallScreenNotice();
  execute();
}

void TProgram::showSmallScreenNotice() {
  if (smallNoticeShown_ || !belowIntendedSize(screen_.size()) || !deskTop) return;
  smallNoticeShown_ = true;
  // Over the status line, in front of everything the application holds, and
  // taking no event: the keys go on working while it is shown.
  TRect r = getExtent();
  r.a.y = r.b.y - 1;
  notice_ = new TSizeNotice(r, kSmallScreenNotice);
  insert(notice_);
}

void TProgram::noticeSeesEvent(TEvent& event) {
  if (!notice_) return;
  bool key = event.what == evKeyDown && event.keyDown.keyCode != kbNoKey;
  if (!key && event.what != evMouseDown) return;
  // The notice goes at the next key, which still does its work; a click on
  // the notice itself only puts it away.
  bool onNotice = event.what == evMouseDown && notice_->mouseInView(event.mouse.where);
  dropSmallScreenNotice();
  if (onNotice) event.what = evNothing;
}

void TProgram::dropSmallScreenNotice() {
  if (!notice_) return;
  TView* p = notice_;
  notice_ = nullptr;
  destroy(p);
  invalidate();
}

void TProgram::getEvent(TEvent& event) {
  event = TEvent{};
  // Taken whether or not the screen is read: the cut wait is for this
  // event alone.
  const int wait = std::exchange(nextWaitMs_, kWaitForever);
  if (!pending_.empty()) {
    event = pending_.front();
    pending_.pop_front();
    noticeSeesEvent(event);
  } else {
    if (commandsChanged_) {
      commandsChanged_ = false;
      message(this, evBroadcast, cmCommandSetChanged, nullptr);
      dirty_ = true;
    }
    if (dirty_) paint();
    if (!screen_.getEvent(event, wait)) event.what = evNothing;
    if (event.what == evKeyDown && event.keyDown.keyCode >= 0x100 && event.keyDown.keyCode < kbSpecial)
      takeStorableForm(event);
    // The event came before a resize the screen reports with it.
    noticeSeesEvent(event);
    if (screen_.resized()) applySize();
    if (event.what == evNothing) idle();
  }
  if (statusLine) {
    if (event.what == evKeyDown ||
        (event.what == evMouseDown && statusLine->getState(sfVisible) && statusLine->mouseInView(event.mouse.where)))
      statusLine->handleEvent(event);
  }
}

void TProgram::getEventWithin(TEvent& event, int timeoutMs) {
  nextWaitMs_ = std::max(timeoutMs, 0);
  getEvent(event);
}

void TProgram::takeStorableForm(TEvent& event) {
  const char32_t typed = static_cast<char32_t>(event.keyDown.keyCode);
  const std::string form = storableForm(typed);
  if (form.empty()) {
    event.what = evNothing;
    refuseCharacter(typed);
    return;
  }
  // The first character stands in for the key; the others come next, in order.
  event.keyDown.keyCode = static_cast<unsigned char>(form[0]);
  for (std::size_t i = form.size(); i-- > 1;) pending_.push_front(TEvent::key(static_cast<unsigned char>(form[i])));
}

std::string TProgram::storableForm(char32_t) { return {}; }

void TProgram::refuseCharacter(char32_t) { screen_.beep(); }

void TProgram::putEvent(const TEvent& event) { pending_.push_back(event); }

void TProgram::handleEvent(TEvent& event) {
  if (event.what == evCommand && !commandEnabled(event.message.command)) {
    clearEvent(event);
    return;
  }
  if (event.what == evKeyDown) {
    TKey k = event.keyDown.keyCode;
    if (k >= kbAlt0 + 1 && k <= kbAlt0 + 9 && deskTop) {
      // Alt+digit selects the window with that number.
      TEvent e = TEvent::broadcast(cmSelectWindowNum);
      e.message.infoLong = static_cast<long>(k - kbAlt0);
      deskTop->handleEvent(e);
      if (e.what == evNothing) {
        clearEvent(event);
        return;
      }
    }
  }
  TGroup::handleEvent(event);
  if (event.what == evCommand && event.message.command == cmQuit) {
    endModal(cmQuit);
    clearEvent(event);
  }
}

void TProgram::idle() {
  if (commandsChanged_) {
    commandsChanged_ = false;
    message(this, evBroadcast, cmCommandSetChanged, nullptr);
    invalidate();
  }
}

TPalette TProgram::getPalette() const {
  static const TPalette palettes[3] = {standardAppPalette(smColor) + defaultHelpEntries(smColor),
                                       standardAppPalette(smBW) + defaultHelpEntries(smBW),
                                       standardAppPalette(smMono) + defaultHelpEntries(smMono)};
  int m = screen_.mode();
  return palettes[(m >= 0 && m <= 2) ? m : 0];
}

uint16_t TProgram::getHelpCtx() {
  // The top modal view decides; a message box without a context of its own
  // leaves it to the dialog below it.
  for (auto it = modal_.rbegin(); it != modal_.rend(); ++it) {
    if (*it == this) break;
    uint16_t h = (*it)->getHelpCtx();
    if (h != hcNoContext) return h;
  }
  uint16_t h = TGroup::getHelpCtx();
  return h != hcNoContext ? h : helpCtx;
}

void TProgram::enableCommand(uint16_t command) {
  if (!commands_.has(command)) { commands_.enableCmd(command); commandsChanged_ = true; }
}

void TProgram::disableCommand(uint16_t command) {
  if (commands_.has(command)) { commands_.disableCmd(command); commandsChanged_ = true; }
}

void TProgram::enableCommands(const TCommandSet& commands) {
  TCommandSet s = commands_;
  s.enableCmd(commands);
  setCommands(s);
}

void TProgram::disableCommands(const TCommandSet& commands) {
  TCommandSet s = commands_;
  s.disableCmd(commands);
  setCommands(s);
}

void TProgram::setCommands(const TCommandSet& commands) {
  if (commands == commands_) return;
  commands_ = commands;
  commandsChanged_ = true;
}

void TProgram::redrawScreen() {
  dirty_ = true;
  if (drawing_) return;
  if (lock_ > 0) {
    paintAtUnlock_ = true;
    return;
  }
  paint();
}

void TProgram::unlock() {
  if (lock_ > 0 && --lock_ == 0 && paintAtUnlock_) {
    paintAtUnlock_ = false;
    if (dirty_) paint();
  }
}

uint8_t TProgram::shadowAttr() const { return shadowAttrFor(screen_.mode()); }

void TProgram::pushModal(TView* p) {
  modal_.push_back(p);
  dirty_ = true;  // the status line shows the items of what is in front
}

void TProgram::popModal(TView* p) {
  auto it = std::find(modal_.rbegin(), modal_.rend(), p);
  if (it != modal_.rend()) modal_.erase(std::next(it).base());
  dirty_ = true;
}

void TProgram::paint() {
  drawing_ = true;
  buffer_.fill(TCell{U' ', 0x07});
  drawAll();
  drawing_ = false;
  dirty_ = false;
  // The cursor belongs to the focused view at the end of the current chain.
  TView* v = this;
  while (auto* g = dynamic_cast<TGroup*>(v)) {
    if (!g->current) break;
    v = g->current;
  }
  bool visible = false;
  TPoint where{0, 0};
  if (v != this && v->getState(sfFocused) && v->getState(sfCursorVis)) {
    where = v->makeGlobal(v->cursor);
    visible = v->getClipRect().contains(where);
  }
  screen_.flush(buffer_, where, visible, v->getState(sfCursorIns));
}

void TProgram::applySize() {
  TPoint s = programSize(screen_.size());
  buffer_.resize(s.x, s.y);
  lock();
  changeBounds(TRect(TPoint{0, 0}, s));
  // The windows and dialogs the application holds itself (help or a message
  // over an open menu) are kept inside the desktop as the desktop keeps its
  // own: a modal view off the screen would leave nothing to answer.
  TRect area = windowArea(this);
  for (TView* p : children()) {
    if (!keptInsideDesktop(p)) continue;
    TPoint o = insideOrigin(p, area);
    if (!(o == p->origin)) p->moveTo(o.x, o.y);
  }
  dirty_ = true;
  unlock();
  if (belowIntendedSize(screen_.size())) showSmallScreenNotice();
  else dropSmallScreenNotice();
}
