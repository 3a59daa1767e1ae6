#include "kit/messageBox.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kit/button.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/menuView.h"
#include "kit/program.h"
#include "kit/staticText.h"
#include "kit/textWrap.h"

namespace {

constexpr int kWidth = 40;
constexpr int kTextWidth = kWidth - 6;

const char* titleFor(uint16_t options) {
  switch (options & 0x0003) {
    case mfError: return "Error";
    case mfInformation: return "Information";
    case mfConfirmation: return "Confirm";
    default: return "Warning";
  }
}

uint16_t run(TRect bounds, std::string_view text, uint16_t options) {
  TProgram* app = TProgram::application;
  if (!app || !app->deskTop) return cmCancel;
  // A box shown while a menu is open (from getEvent: F1 without a help
  // file) runs on the application itself, over the same part of the
  // desktop, so that it stands in front of the menu box.
  TGroup* host = app->deskTop;
  if (dynamic_cast<TMenuView*>(app->modalView())) {
    bounds.move(app->deskTop->origin.x, app->deskTop->origin.y);
    host = app;
  }
  TDialog box(bounds, titleFor(options));
  box.acceptsPressOK = false;  // its OK answers; F2 stores nothing here
  int w = bounds.width();
  int h = bounds.height();
  box.insert(new TStaticText(TRect(3, 2, w - 3, h - 3), std::string(text)));

  struct Choice { uint16_t flag; const char* title; uint16_t command; };
  const Choice choices[] = {{mfYesButton, "~Y~es", cmYes},
                            {mfNoButton, "~N~o", cmNo},
                            {mfOKButton, "O~K~", cmOK},
                            {mfCancelButton, "Cancel", cmCancel}};
  std::vector<const Choice*> chosen;
  for (const Choice& c : choices)
    if (options & c.flag) chosen.push_back(&c);
  int n = static_cast<int>(chosen.size());
  int total = n * 10 + std::max(0, n - 1) * 2;
  int x = (w - total) / 2;
  TView* first = nullptr;
  for (int i = 0; i < n; ++i) {
    auto* b = new TButton(TRect(x, h - 3, x + 10, h - 1), chosen[i]->title, chosen[i]->command,
                          i == 0 ? bfDefault : bfNormal);
    box.insert(b);
    if (!first) first = b;
    x += 12;
  }
  if (first) first->select();
  return host->execView(&box);
}

}  // namespace

TRect messageBoxBounds(std::string_view text) {
  TProgram* app = TProgram::application;
  if (!app || !app->deskTop) return {};
  int lines = static_cast<int>(wrapText(text, kTextWidth).size());
  TPoint desk = app->deskTop->size;
  int h = std::clamp(lines + 5, 9, std::max(9, desk.y));
  int x = std::max(0, (desk.x - kWidth) / 2);
  int y = std::max(0, (desk.y - h) / 2);
  return TRect(x, y, x + kWidth, y + h);
}

int messageBoxHeight(std::string_view text, int width) {
  const int lines = static_cast<int>(wrapText(text, std::max(1, width - 6)).size());
  return std::max(lines, 1) + 5;
}

uint16_t messageBox(std::string_view text, uint16_t options) {
  TProgram* app = TProgram::application;
  if (!app || !app->deskTop) return cmCancel;
  return run(messageBoxBounds(text), text, options);
}

uint16_t messageBoxRect(const TRect& bounds, std::string_view text, uint16_t options) {
  return run(bounds, text, options);
}
