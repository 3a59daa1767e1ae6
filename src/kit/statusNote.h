#pragma once
// TStatusNote: a line of text on the status line, beside its items, that a
// view in front has to say (what the coach just typed disagrees with, the
// keys it takes). It lives on the application, in front of whatever else
// stands on the bottom row, from where the items end; a text longer than
// the room left takes room from the items (their keys still act). Made and
// put in place by statusNoteScope.
//
// Colours (the status line's entries): 1 normal, 2 the text told as news.

#include <string>

#include "kit/view.h"

class TStatusNote : public TView {
 public:
  explicit TStatusNote(const TRect& bounds);

  void draw() override;
  TPalette getPalette() const override { return {2, 4}; }
  // Shows `text`, in the news colour when `news` is set.
  void setText(std::string text, bool news);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  bool news_ = false;
};

// While one lives the application shows a note over its status line; it
// goes with the scope. Nothing is shown without a running application.
class statusNoteScope {
 public:
  statusNoteScope();
  ~statusNoteScope();
  statusNoteScope(const statusNoteScope&) = delete;
  statusNoteScope& operator=(const statusNoteScope&) = delete;

  void show(std::string text, bool news = false);
  // The note's view, or null when there is no application.
  TStatusNote* note() const { return note_; }

 private:
  TStatusNote* note_ = nullptr;
};
