#pragma once
// TListBox: a list viewer over a string list (one string per item), with a
// vertical scroll bar. The list is not owned: it must stay alive while the
// list box shows it (newList(nullptr) lets go of it). A list box takes no
// part in its dialog's data record; callers read `focused` after the dialog.

#include "kit/listViewer.h"
#include "kit/stringCollection.h"

class TListBox : public TListViewer {
 public:
  TListBox(const TRect& bounds, int aNumCols, TScrollBar* aVScrollBar);

  // Shows `aList` from its first item.
  virtual void newList(TStringList* aList);
  TStringList* list() const { return list_; }

  std::string getText(int item, int maxLen) const override;
  size_t dataSize() override { return 0; }
  void getData(TDataRecord&) override {}
  void setData(TDataReader&) override {}

 private:
  TStringList* list_ = nullptr;
};
