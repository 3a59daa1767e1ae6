#include "entry/scorebook/scorebookWindow.h"

#include "controls/helpContexts.h"
#include "entry/scorebook/battingCardView.h"
#include "entry/scorebook/keyLineView.h"
#include "entry/scorebook/lineScoreView.h"
#include "entry/scorebook/messageLineView.h"
#include "entry/scorebook/playListDialog.h"
#include "entry/scorebook/scorebookCommands.h"
#include "entry/scorebook/situationView.h"
#include "entry/scorebook/substitutionDialog.h"
#include "kit/deskTop.h"
#include "kit/inputLine.h"
#include "kit/label.h"
#include "kit/program.h"
#include "scoring/typedPlay.h"
#include "storage/slTmFile.h"

namespace {

constexpr TKey kbCtrlD = 0x04, kbCtrlR = 0x12, kbCtrlZ = 0x1A;
constexpr int kPlayLength = 120;
// A card of the side in the field shows below when the window has room.
constexpr int kFieldCardRows = 11;

// The screen's keys and the commands they stand for.
std::uint16_t commandOfKey(TKey key) {
  switch (key) {
    case kbEnter: return cmScoreRecord;
    case kbCtrlZ:
    case kbAltBack: return cmScoreUndo;
    case kbCtrlR: return cmScoreRedo;
    case kbCtrlD: return cmScoreLeaveOut;
    case kbF3: return cmScoreSubstitute;
    case kbF4: return cmScorePlays;
    case kbF8: return cmScoreEndGame;
    case kbEsc: return cmScoreLeave;
    default: return 0;
  }
}

}  // namespace

TScorebookWindow::TScorebookWindow(const TRect& bounds, std::string aTitle, scorebookSession& s, const slTmFile& t,
                                   MessageSink& m)
    : TDialog(bounds, std::move(aTitle)), session(s), team(t), messages(m) {
  helpCtx = hcScorebook;
  state &= ~sfShadow;
  const int w = size.x, h = size.y;
  insert(new TLineScoreView(TRect(2, 1, w - 2, 4), session));
  situation_ = new TSituationView(TRect(2, 4, w - 2, 8), session);
  insert(situation_);
  insert(new TBattingCardView(TRect(1, 8, w - 2, 18), session));
  fieldCard_ = new TBattingCardView(TRect(1, 18, w - 2, 28), session, true);
  insert(fieldCard_);
  fieldCard_->setState(sfVisible, h >= minSize.y + kFieldCardRows);
  input_ = new TInputLine(TRect(8, h - 4, w - 2, h - 3), kPlayLength);
  input_->helpCtx = hcScorebookNotation;
  input_->growMode = gfGrowLoY | gfGrowHiY | gfGrowHiX;
  insert(input_);
  auto* label = new TLabel(TRect(1, h - 4, 7, h - 3), "~P~lay:", input_);
  label->growMode = gfGrowLoY | gfGrowHiY;
  insert(label);
  message_ = new TMessageLineView(TRect(2, h - 3, w - 2, h - 1));
  message_->growMode = gfGrowLoY | gfGrowHiY | gfGrowHiX;
  insert(message_);
  insert(new TKeyLineView(TRect(2, h - 1, w - 2, h), session));
  input_->select();
  show(session.opening());
}

void TScorebookWindow::calcBounds(TRect& bounds, TPoint delta) {
  if (owner == nullptr) {
    TDialog::calcBounds(bounds, delta);
    return;
  }
  bounds = owner->getExtent();
}

void TScorebookWindow::changeBounds(const TRect& bounds) {
  TDialog::changeBounds(bounds);
  if (fieldCard_ != nullptr) fieldCard_->setState(sfVisible, size.y >= minSize.y + kFieldCardRows);
}

TDeskTop* TScorebookWindow::desktop() const { return dynamic_cast<TDeskTop*>(owner); }

void TScorebookWindow::handleEvent(TEvent& event) {
  if (event.what == evKeyDown) {
    // Ins is the input line's own (insert or overwrite) but while a play waits.
    const TKey pressed = event.keyDown.keyCode;
    const bool waiting = session.current() == scorebookSession::mode::waiting;
    if (const std::uint16_t c = pressed == kbIns && waiting ? std::uint16_t{cmScorePutBefore} : commandOfKey(pressed);
        c != 0) {
      clearEvent(event);
      command(c, 0);
      return;
    }
  }
  if (event.what == evCommand && event.message.command >= cmScoreUndo && event.message.command <= cmScorePutBefore) {
    const std::uint16_t c = event.message.command;
    const long info = event.message.infoLong;
    clearEvent(event);
    command(c, info);
    return;
  }
  const bool key = event.what == evKeyDown;
  TDialog::handleEvent(event);
  if (key) showTypedCount();
}

void TScorebookWindow::showTypedCount() {
  situation_->showTypedCount(countBeingTyped(session.shownState().count, input_->text()));
}

void TScorebookWindow::command(std::uint16_t c, long info) {
  switch (c) {
    case cmScoreRecord: show(session.enter(input_->text())); break;
    case cmScoreUndo: show(session.undo()); break;
    case cmScoreRedo: show(session.redo()); break;
    case cmScoreLeaveOut: show(session.leaveOut()); break;
    case cmScorePutBefore: show(session.putBefore()); break;
    case cmScoreEndGame: show(session.callGame()); break;
    case cmScoreSubstitute: substitute(info, 0); break;
    case cmScoreBatter: substitute(0, info); break;
    case cmScorePlays: choosePlay(); break;
    case cmScoreBox: show(session.choose(static_cast<std::size_t>(info), scorebookGame::edit::replace)); break;
    case cmScoreLeave: {
      bool leave = false;
      const scorebookSession::outcome shown = session.escape(leave);
      if (leave) endModal(cmCancel);
      else show(shown);
      break;
    }
    default: break;
  }
}

void TScorebookWindow::substitute(long base, long clickedSlot) {
  TDeskTop* desk = desktop();
  if (desk == nullptr) return;
  const gameState& now = session.shownState();
  substitutionPreset preset;
  preset.team = now.batting();
  if (base >= 1 && base <= 3) {
    preset.kind = substitutionKind::pinchRunner;
    preset.base = static_cast<std::uint8_t>(base);
  } else if (clickedSlot != 0) {
    const bool inField = clickedSlot > kInFieldSlot;
    const int slot = static_cast<int>(inField ? clickedSlot - kInFieldSlot : clickedSlot);
    preset.team = inField ? now.fielding() : now.batting();
    const sideState& players = now.at(preset.team);
    const playerIndex who = players.lineup[static_cast<std::size_t>(slot - 1)];
    if (!inField && slot == players.due + 1) {
      preset.kind = substitutionKind::pinchHitter;
    } else {
      preset.kind = substitutionKind::fielder;
      for (std::uint8_t p = 1; p <= 10; ++p)
        if (who != nobody && players.fielders[p] == who) preset.position = p;
    }
  }
  substitution change;
  if (getSubstitution(*desk, session, team, preset, messages, change)) show(session.substitute(change));
  input_->select();
}

void TScorebookWindow::choosePlay() {
  TDeskTop* desk = desktop();
  if (desk == nullptr) return;
  if (session.game().waiting()) {
    show(session.choose(0, scorebookGame::edit::replace));
    return;
  }
  std::size_t record = 0;
  scorebookGame::edit kind = scorebookGame::edit::replace;
  if (getPlayChoice(*desk, session.game(), messages, record, kind)) show(session.choose(record, kind));
  input_->select();
}

void TScorebookWindow::show(const scorebookSession::outcome& shown) {
  TProgram* app = TProgram::application;
  if (app != nullptr) app->lock();
  input_->setText(shown.input);
  // The text kept is to be corrected: the cursor at its end, nothing selected.
  TEvent end = TEvent::key(kbEnd);
  input_->handleEvent(end);
  message_->show(shown.message.empty() ? session.situation() : shown.message, shown.refused);
  showTypedCount();
  if (shown.refused && app != nullptr) app->screen().beep();
  drawView();
  if (app != nullptr) app->unlock();
}
