#pragma once
// Writes HTML5 one element at a time and keeps it well formed: every
// element opened is closed in order, every text and attribute value is
// escaped, void elements have no end tag. Program text (Latin-1, from the
// files) is turned into UTF-8 on the way, its control characters as '?'.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// One attribute; the value is program text (Latin-1) unless the writer is
// told otherwise.
struct htmlAttribute {
  std::string_view name;
  std::string value;
};

class htmlWriter {
 public:
  // Starts with the doctype when `document` is set (a page; else a part of
  // one, or an SVG drawing).
  explicit htmlWriter(bool document = true);

  // <tag attributes...>; the element stays open until close().
  void open(std::string_view tag, std::initializer_list<htmlAttribute> attributes = {});
  void open(std::string_view tag, const std::vector<htmlAttribute>& attributes);
  // Closes the innermost open element.
  void close();
  // A void element (<meta>, <link>) or, in SVG, a self-closed one (<rect/>).
  void empty(std::string_view tag, std::initializer_list<htmlAttribute> attributes = {});
  void empty(std::string_view tag, const std::vector<htmlAttribute>& attributes);
  // <tag>text</tag>.
  void element(std::string_view tag, std::string_view text, std::initializer_list<htmlAttribute> attributes = {});

  // Program text, escaped.
  void text(std::string_view latin1);
  // Text that is already UTF-8 (the program's own words with a dash), escaped.
  void utf8Text(std::string_view utf8);
  // Markup made by another htmlWriter (a chart); must be whole.
  void markup(std::string_view whole);
  // A line end, to keep the source readable.
  void newline() { out_ += '\n'; }

  // How many elements are open.
  std::size_t depth() const { return openTags_.size(); }
  // The text so far; every element must have been closed.
  const std::string& finish() const;

 private:
  void startTag(std::string_view tag, const htmlAttribute* first, std::size_t count, bool selfClose);

  std::string out_;
  std::vector<std::string> openTags_;
};

// `utf8` with &, <, >, " and ' written as character references.
std::string htmlEscape(std::string_view utf8);
// Program text (Latin-1) as it goes on a page: control characters as '?',
// UTF-8, escaped.
std::string htmlText(std::string_view latin1);

// The dash a page shows for a figure that cannot be computed (UTF-8).
inline constexpr std::string_view kNoFigure = "\xE2\x80\x93";
