#include "entry/tStatDialog.h"

#include <algorithm>

#include "controls/keptOnDesk.h"
#include "controls/tNumInputLine.h"
#include "entry/messagePlace.h"
#include "kit/button.h"
#include "kit/deskTop.h"
#include "kit/label.h"
#include "kit/messageBox.h"
#include "kit/radioButtons.h"
#include "kit/staticText.h"

TStatDialog::TStatDialog(const statDialogLayout& layout, const std::string& name)
    : TDialog(layout.bounds, layout.title), layout_(layout) {
  helpCtx = layout.helpCtx;
  // Centred on its column; a name too long for the dialog is cut at the
  // frame rather than drawn over it.
  std::string line = layout.namePrefix + name;
  int width = static_cast<int>(line.size());
  int left = std::max(1, layout.nameCentre - width / 2);
  int right = std::min(size.x - 1, left + width);
  if (right - left < width) line.resize(static_cast<std::size_t>(std::max(0, right - left)));
  insert(new TStaticText(TRect(left, 2, right, 3), line));

  auto heading = layout.headings.begin();
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    for (; heading != layout.headings.end() && heading->beforeField == layout.fields[i].slot; ++heading)
      insert(new TStaticText(heading->bounds, heading->text));
    const fieldLayout& f = layout.fields[i];
    std::uint16_t max = fieldMax(layout, f.slot);
    auto* field = new TNumInputLine(f.field, max <= 2 ? 2 : 3, 0, static_cast<int16_t>(max));
    insert(field);
    insert(new TLabel(f.label, fieldLabel(layout, f.slot), field));
    fields_.push_back(field);
  }
  for (const radioLayout& r : layout.radios) {
    auto* radio = new TRadioButtons(r.bounds, r.items);
    insert(radio);
    insert(new TLabel(r.labelBounds, r.label, radio));
  }
  insert(new TButton(layout.ok, "~O~K", cmOK, bfNormal));
  insert(new TButton(layout.cancel, "~C~ancel", cmCancel, bfNormal));
  focusFirstField();
}

TRect TStatDialog::messageBounds(const checkFailure& failure, const TDeskTop& desktop) const {
  std::vector<std::size_t> slots{failure.slot};
  slots.insert(slots.end(), failure.alsoNamed.begin(), failure.alsoNamed.end());
  std::vector<TRect> named;
  for (std::size_t slot : slots)
    for (const fieldLayout& f : layout_.fields)
      if (f.slot == slot) {
        TRect r = f.field;
        r.unite(f.label).move(origin.x, origin.y);
        named.push_back(r);
      }
  // The usual box first; a wider, lower one fits between rows of fields.
  const TRect usual = messageBoxBounds(failure.message);
  std::vector<TPoint> shapes{{usual.width(), usual.height()}};
  for (int width : {60, 76}) shapes.push_back({width, messageBoxHeight(failure.message, width)});
  return placeBesideFields(shapes, desktop.getExtent(), getBounds(), named);
}

void TStatDialog::focusFirstField() {
  if (!fields_.empty()) fields_.front()->select();
}

void TStatDialog::focusSlot(std::size_t slot) {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (layout_.fields[i].slot == slot) {
      fields_[i]->select();
      return;
    }
  focusFirstField();
}

std::uint16_t runStatDialog(TDeskTop& desktop, TStatDialog& dialog, std::vector<std::uint16_t>& words,
                            const wordCheck& check) {
  TDataRecord record;
  for (std::uint16_t w : words) record.addWord(w);
  dialog.setRecord(record);
  dialog.focusFirstField();
  keptOnDesk onDesk{desktop, dialog};
  for (;;) {
    if (desktop.execView(&dialog) != cmOK) return cmCancel;
    TDataRecord typed = dialog.record();
    std::vector<std::uint16_t> back(typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) back[i] = typed.word(i);
    std::optional<checkFailure> failure = check ? check(back) : std::nullopt;
    if (!failure) {
      words = std::move(back);
      return cmOK;
    }
    dialog.focusSlot(failure->slot);
    messageBoxRect(dialog.messageBounds(*failure, desktop), failure->message, mfError | mfOKButton);
  }
}
