#include "entry/tBoxScoreGrid.h"

#include <algorithm>
#include <cctype>

#include "kit/program.h"

namespace {

constexpr int kNameWidth = 14;  // the names' column, a blank after them

int digitsOf(std::uint16_t max) { return max > 99 ? 3 : max > 9 ? 2 : 1; }

void bell() {
  if (TProgram::application) TProgram::application->screen().beep();
}

// "8.0" for what must be 24 outs; "8.0+" for 24 to 26.
std::string agreementText(const boxColumn& column, const boxAgreement& a) {
  std::string text =
      column.form == cellForm::count ? std::to_string(a.least) : cellText(column, static_cast<std::uint16_t>(a.least));
  if (a.most != a.least) text += "+";
  return text;
}

}  // namespace

TBoxScoreGrid::TBoxScoreGrid(const TRect& bounds, boxScoreSheet& sheet, std::string teamName)
    : TView(bounds), sheet_(sheet), teamName_(std::move(teamName)) {
  options |= ofSelectable | ofFirstClick;
  eventMask |= evMouseWheel;
  if (sheet_.rows(boxSide::ours, boxSection::batting) == 0) section_ = boxSection::pitching;
  if (sheet_.rows(side_, section_) == 0) side_ = boxSide::theirs, section_ = boxSection::batting;
}

std::size_t TBoxScoreGrid::columnCount() const { return boxColumns(side_, section_).size(); }

std::vector<TBoxScoreGrid::line> TBoxScoreGrid::lines() const {
  std::vector<line> out;
  for (boxSection section : {boxSection::batting, boxSection::pitching}) {
    if (section == boxSection::pitching) out.push_back({lineKind::blank, section, 0});
    out.push_back({lineKind::titles, section, 0});
    for (std::size_t r = 0; r < sheet_.rows(side_, section); ++r) out.push_back({lineKind::row, section, r});
    if (side_ == boxSide::ours) out.push_back({lineKind::totals, section, 0});
    out.push_back({lineKind::agreement, section, 0});
  }
  return out;
}

int TBoxScoreGrid::cursorLine() const {
  const std::vector<line> all = lines();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].kind == lineKind::row && all[i].section == section_ && all[i].row == row_) return static_cast<int>(i);
  return -1;
}

void TBoxScoreGrid::keepCursorInView() {
  const int shown = std::max(1, size.y - 1);
  const int at = cursorLine();
  if (at < 0) return;
  // The whole part of the cursor, from its titles to what its totals should
  // be, where it fits; else the cursor's row.
  const std::vector<line> all = lines();
  int first = at, last = at;
  while (first > 0 && all[static_cast<std::size_t>(first)].kind != lineKind::titles) --first;
  while (last + 1 < static_cast<int>(all.size()) && all[static_cast<std::size_t>(last)].kind != lineKind::agreement)
    ++last;
  if (last - first + 1 > shown) first = last = at;
  if (last >= top_ + shown) top_ = last - shown + 1;
  if (first < top_) top_ = first;
}

std::vector<int> TBoxScoreGrid::columnStarts(boxSection section) const {
  std::vector<int> starts;
  int x = kNameWidth;
  for (const boxColumn& c : boxColumns(side_, section)) {
    starts.push_back(x);
    x += columnWidth(c);
  }
  starts.push_back(x);
  return starts;
}

std::pair<int, int> TBoxScoreGrid::sideSpan(boxSide side) const {
  const int oursTo = 1 + static_cast<int>(teamName_.size()) + 2;
  if (side == boxSide::ours) return {1, oursTo};
  const std::string& opponent = sheet_.rowLabel(boxSide::theirs, boxSection::batting, 0);
  return {oursTo + 3, oursTo + 3 + static_cast<int>(opponent.size()) + 2};
}

namespace {

// `text` right-aligned in column `c` of `starts`, the column filled with
// `color` when it is not the plain one.
void putRight(TDrawBuffer& b, const std::vector<int>& starts, std::size_t c, const std::string& text, uint8_t color,
              uint8_t plain) {
  const int w = starts[c + 1] - starts[c];
  if (color != plain) b.moveChar(starts[c], U' ', color, w);
  const int len = std::min(static_cast<int>(text.size()), w - 1);
  b.moveStr(starts[c + 1] - len, std::string_view(text).substr(text.size() - static_cast<std::size_t>(len)), color,
            len);
}

}  // namespace

bool TBoxScoreGrid::disagrees(boxSection section, std::size_t column) const {
  const std::optional<boxAgreement> a = sheet_.agreement(side_, section, column);
  return a && !a->agrees;
}

void TBoxScoreGrid::drawTitles(TDrawBuffer& b, boxSection section) const {
  const uint8_t title = getColor(4);
  const auto columns = boxColumns(side_, section);
  const std::vector<int> starts = columnStarts(section);
  b.moveStr(1, section == boxSection::batting ? "Batting" : "Pitching", title);
  for (std::size_t c = 0; c < columns.size(); ++c) putRight(b, starts, c, columns[c].title, title, getColor(1));
}

void TBoxScoreGrid::drawRow(TDrawBuffer& b, boxSection section, std::size_t row) const {
  const uint8_t plain = getColor(1);
  const auto columns = boxColumns(side_, section);
  const std::vector<int> starts = columnStarts(section);
  const std::string label = side_ == boxSide::ours ? sheet_.rowPlayer(section, row).names.getLastFIName()
                                                   : sheet_.rowLabel(side_, section, row);
  b.moveStr(1, std::string_view(label).substr(0, kNameWidth - 2), plain);
  // A row without figures shows blanks rather than a line of zeros.
  const bool any = side_ == boxSide::theirs || sheet_.rowHasFigures(section, row);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const bool here = section == section_ && row == row_ && c == column_ && getState(sfFocused);
    const std::string text = here && editing_ ? edit_ : shownText(section, row, c, any);
    uint8_t color = plain;
    if (here) color = getColor(2);
    else if (side_ == boxSide::theirs && disagrees(section, c)) color = getColor(3);
    putRight(b, starts, c, text, color, plain);
  }
}

std::string TBoxScoreGrid::shownText(boxSection section, std::size_t row, std::size_t column, bool rowHasAny) const {
  const boxColumn& c = boxColumns(side_, section)[column];
  if (c.form == cellForm::pitches) {
    const std::optional<std::uint16_t> pitches = sheet_.pitches(side_, row);
    return pitches ? cellText(c, *pitches) : std::string();
  }
  const std::uint16_t value = sheet_.cell(side_, section, row, column);
  return rowHasAny || value ? cellText(c, value) : std::string();
}

bool TBoxScoreGrid::anyPitchCount(boxSection section) const {
  for (std::size_t row = 0; row < sheet_.rows(side_, section); ++row)
    if (sheet_.pitches(side_, row)) return true;
  return false;
}

void TBoxScoreGrid::drawTotals(TDrawBuffer& b, boxSection section) const {
  const uint8_t plain = getColor(1);
  const auto columns = boxColumns(side_, section);
  const std::vector<int> starts = columnStarts(section);
  b.moveStr(1, "Totals", getColor(4));
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].form == cellForm::decision) continue;
    if (columns[c].form == cellForm::pitches && !anyPitchCount(section)) continue;
    const unsigned total = sheet_.total(side_, section, c);
    putRight(b, starts, c, cellText(columns[c], static_cast<std::uint16_t>(total)),
             disagrees(section, c) ? getColor(3) : plain, plain);
  }
}

void TBoxScoreGrid::drawAgreement(TDrawBuffer& b, boxSection section) const {
  const uint8_t plain = getColor(1);
  const auto columns = boxColumns(side_, section);
  const std::vector<int> starts = columnStarts(section);
  b.moveStr(1, "Should be", getColor(4));
  for (std::size_t c = 0; c < columns.size(); ++c)
    if (const std::optional<boxAgreement> a = sheet_.agreement(side_, section, c))
      putRight(b, starts, c, agreementText(columns[c], *a), a->agrees ? plain : getColor(3), plain);
}

void TBoxScoreGrid::drawCells(TDrawBuffer& b, const line& l) const {
  switch (l.kind) {
    case lineKind::blank: return;
    case lineKind::titles: drawTitles(b, l.section); return;
    case lineKind::row: drawRow(b, l.section, l.row); return;
    case lineKind::totals: drawTotals(b, l.section); return;
    case lineKind::agreement: drawAgreement(b, l.section); return;
  }
}

void TBoxScoreGrid::draw() {
  TDrawBuffer b(size.x);
  const uint8_t plain = getColor(1);
  b.moveChar(0, U' ', plain, size.x);
  for (boxSide side : {boxSide::ours, boxSide::theirs}) {
    const auto [from, to] = sideSpan(side);
    const std::string name = side == boxSide::ours ? teamName_ : sheet_.rowLabel(side, boxSection::batting, 0);
    const uint8_t color = side == side_ ? getColor(2) : getColor(4);
    b.moveChar(from, U' ', color, to - from);
    b.moveStr(from + 1, name, color);
  }
  writeLine(0, 0, size.x, 1, b);
  const std::vector<line> all = lines();
  for (int y = 1; y < size.y; ++y) {
    b.moveChar(0, U' ', plain, size.x);
    const int i = top_ + y - 1;
    if (i >= 0 && i < static_cast<int>(all.size())) drawCells(b, all[static_cast<std::size_t>(i)]);
    writeLine(0, y, size.x, 1, b);
  }
  const int at = cursorLine();
  if (at >= 0) {
    const std::vector<int> starts = columnStarts(section_);
    setCursor(starts[column_ + 1] - 1, at - top_ + 1);
  }
}

void TBoxScoreGrid::setState(uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  if (aState & sfFocused) setState(sfCursorVis, enable);
}

bool TBoxScoreGrid::commitEdit() {
  if (!editing_) return true;
  const boxColumn& column = boxColumns(side_, section_)[column_];
  if (column.form == cellForm::pitches && edit_.empty()) {
    // A count rubbed out is none, not 0.
    editing_ = false;
    sheet_.setPitches(side_, row_, std::nullopt);
    changed();
    return true;
  }
  const std::optional<std::uint16_t> value = parseCell(column, edit_);
  if (!value) {
    bell();
    return false;
  }
  editing_ = false;
  edit_.clear();
  sheet_.setCell(side_, section_, row_, column_, *value);
  changed();
  return true;
}

void TBoxScoreGrid::changed() {
  if (onChange) onChange();
  drawView();
}

void TBoxScoreGrid::moveTo(boxSide side, boxSection section, std::size_t row, std::size_t column) {
  if (!commitEdit()) return;
  side_ = side;
  section_ = section;
  if (sheet_.rows(side_, section_) == 0) {
    section_ = section_ == boxSection::batting ? boxSection::pitching : boxSection::batting;
    row = 0;
  }
  row_ = std::min(row, std::max<std::size_t>(sheet_.rows(side_, section_), 1) - 1);
  column_ = std::min(column, columnCount() - 1);
  keepCursorInView();
  drawView();
}

void TBoxScoreGrid::moveRow(int by, bool toStart) {
  if (!commitEdit()) return;
  // The rows of both parts in a run: batting, then pitching.
  const std::size_t batting = sheet_.rows(side_, boxSection::batting);
  const std::size_t all = batting + sheet_.rows(side_, boxSection::pitching);
  if (all == 0) return;
  long at = static_cast<long>(section_ == boxSection::batting ? row_ : batting + row_) + by;
  at = std::clamp(at, 0L, static_cast<long>(all) - 1);
  const auto index = static_cast<std::size_t>(at);
  const boxSection section = index < batting ? boxSection::batting : boxSection::pitching;
  moveTo(side_, section, index < batting ? index : index - batting, toStart ? 0 : column_);
}

void TBoxScoreGrid::step(int by) {
  if (!commitEdit()) return;
  const long next = static_cast<long>(column_) + by;
  if (next >= 0 && next < static_cast<long>(columnCount())) {
    moveTo(side_, section_, row_, static_cast<std::size_t>(next));
    return;
  }
  const boxSection wasSection = section_;
  const std::size_t wasRow = row_;
  moveRow(by > 0 ? 1 : -1, true);
  if (section_ == wasSection && row_ == wasRow) {
    // The last cell of all (or the first) stays where it is.
    moveTo(side_, section_, row_, by > 0 ? columnCount() - 1 : 0);
  } else if (by < 0) {
    moveTo(side_, section_, row_, columnCount() - 1);
  }
}

void TBoxScoreGrid::switchSide() {
  if (!commitEdit()) return;
  top_ = 0;
  moveTo(side_ == boxSide::ours ? boxSide::theirs : boxSide::ours, boxSection::batting, 0, 0);
}

void TBoxScoreGrid::type(char c) {
  if (cursorLine() < 0) return;
  const boxColumn& column = boxColumns(side_, section_)[column_];
  const std::string next = (editing_ ? edit_ : std::string()) + c;
  bool takes = false, complete = false;
  const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
  switch (column.form) {
    case cellForm::pitches:
      if (!sheet_.pitchesTyped(side_)) break;
      [[fallthrough]];
    case cellForm::count:
      takes = digit && static_cast<int>(next.size()) <= digitsOf(column.maxValue) && parseCell(column, next);
      complete = static_cast<int>(next.size()) == digitsOf(column.maxValue) || next == "0";
      break;
    case cellForm::innings: {
      const std::size_t dot = next.find('.');
      if (dot == std::string::npos) {
        takes = digit && next.size() <= 2;
      } else {
        takes = (c == '.' && dot == next.size() - 1 && dot > 0) || (dot + 2 == next.size() && c >= '0' && c <= '2');
        complete = dot + 2 == next.size();
      }
      break;
    }
    case cellForm::decision:
      takes = next.size() == 1 && parseCell(column, next).has_value();
      complete = takes;
      break;
  }
  if (!takes) {
    bell();
    return;
  }
  editing_ = true;
  edit_ = next;
  if (complete) step(1);
  else drawView();
}

void TBoxScoreGrid::clicked(TPoint where) {
  if (where.y == 0) {
    for (boxSide side : {boxSide::ours, boxSide::theirs}) {
      const auto [from, to] = sideSpan(side);
      if (where.x >= from && where.x < to && side != side_) switchSide();
    }
    return;
  }
  const std::vector<line> all = lines();
  const int i = top_ + where.y - 1;
  if (i < 0 || i >= static_cast<int>(all.size()) || all[static_cast<std::size_t>(i)].kind != lineKind::row) return;
  const line& l = all[static_cast<std::size_t>(i)];
  const std::vector<int> starts = columnStarts(l.section);
  std::size_t column = 0;
  for (std::size_t c = 0; c + 1 < starts.size(); ++c)
    if (where.x >= starts[c]) column = c;
  moveTo(side_, l.section, l.row, column);
}

void TBoxScoreGrid::wheeled(const TEvent& event) {
  const int shown = std::max(1, size.y - 1);
  const int most = std::max(0, static_cast<int>(lines().size()) - shown);
  top_ = std::clamp(top_ + (event.mouse.wheel == mwUp ? -kWheelLines : kWheelLines), 0, most);
  drawView();
}

void TBoxScoreGrid::backspace() {
  if (cursorLine() < 0) return;
  if (!editing_) {
    if (boxColumns(side_, section_)[column_].form == cellForm::pitches && !sheet_.pitchesTyped(side_)) {
      bell();
      return;
    }
    editing_ = true;
    edit_ = shownText(section_, row_, column_, true);
  }
  if (!edit_.empty()) edit_.pop_back();
  drawView();
}

void TBoxScoreGrid::insertRow() {
  if (side_ == boxSide::theirs || !onInsert || !commitEdit()) {
    bell();
    return;
  }
  if (const long row = onInsert(section_); row >= 0) {
    changed();
    moveTo(boxSide::ours, section_, static_cast<std::size_t>(row), 0);
  }
}

void TBoxScoreGrid::removeRow() {
  if (side_ == boxSide::theirs || cursorLine() < 0 || !onRemove) {
    bell();
    return;
  }
  editing_ = false;
  edit_.clear();
  if (!onRemove(section_, row_)) return;
  sheet_.removeRow(section_, row_);
  changed();
  moveTo(side_, section_, row_ > 0 && row_ >= sheet_.rows(side_, section_) ? row_ - 1 : row_, column_);
}

bool TBoxScoreGrid::keyPressed(TKey k) {
  switch (k) {
    case kbTab:
    case kbRight: step(1); return true;
    case kbShiftTab:
    case kbLeft: step(-1); return true;
    case kbDown: moveRow(1, false); return true;
    case kbUp: moveRow(-1, false); return true;
    case kbEnter: moveRow(1, true); return true;
    case kbHome: moveTo(side_, section_, row_, 0); return true;
    case kbEnd: moveTo(side_, section_, row_, columnCount() - 1); return true;
    case kbPgDn: moveTo(side_, boxSection::pitching, 0, 0); return true;
    case kbPgUp: moveTo(side_, boxSection::batting, 0, 0); return true;
    case kbF6: switchSide(); return true;
    case kbBack: backspace(); return true;
    case kbIns: insertRow(); return true;
    case kbDel: removeRow(); return true;
    case kbEsc:
      if (!editing_) return false;  // the dialog's own
      editing_ = false;
      edit_.clear();
      drawView();
      return true;
    default:
      if (!isCharKey(k)) return false;
      type(static_cast<char>(k));
      return true;
  }
}

void TBoxScoreGrid::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evMouseDown) {
    TEvent e = event;
    while (mouseEvent(e, evMouseMove | evMouseAuto)) {}
    clicked(mouseLocal(event));
    clearEvent(event);
  } else if (event.what == evMouseWheel) {
    wheeled(event);
    clearEvent(event);
  } else if (event.what == evKeyDown && getState(sfFocused) && keyPressed(event.keyDown.keyCode)) {
    clearEvent(event);
  }
}
