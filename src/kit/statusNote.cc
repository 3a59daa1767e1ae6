#include "kit/statusNote.h"

#include <algorithm>

#include "kit/program.h"
#include "kit/statusLine.h"

TStatusNote::TStatusNote(const TRect& bounds) : TView(bounds) { growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY; }

void TStatusNote::setText(std::string text, bool news) {
  text_ = std::move(text);
  news_ = news;
  drawView();
}

void TStatusNote::draw() {
  TProgram* app = TProgram::application;
  const int itemsEnd = app && app->statusLine ? app->statusLine->itemsWidth() : 0;
  const int length = static_cast<int>(text_.size()) + 1;
  // From the end of the items, or earlier for a text that needs the room.
  const int from = std::clamp(size.x - length, 0, std::min(itemsEnd, size.x));
  TDrawBuffer b(size.x);
  const uint8_t color = getColor(news_ ? 2 : 1);
  b.moveChar(0, U' ', color, size.x);
  b.moveStr(1, text_, color, size.x - from - 1);
  writeLine(from, 0, size.x - from, 1, b);
}

statusNoteScope::statusNoteScope() {
  TProgram* app = TProgram::application;
  if (!app || !app->statusLine) return;
  note_ = new TStatusNote(app->statusLine->getBounds());
  app->insert(note_);
}

statusNoteScope::~statusNoteScope() {
  TProgram* app = TProgram::application;
  if (note_ && app) app->destroy(note_);
}

void statusNoteScope::show(std::string text, bool news) {
  if (note_) note_->setText(std::move(text), news);
}
