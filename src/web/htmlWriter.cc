#include "web/htmlWriter.h"

#include <cassert>

#include "records/textEncoding.h"

std::string htmlEscape(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

namespace {

// Appends program text to `out` in one pass: control characters as '?', the
// five markup characters as references, the rest of Latin-1 as UTF-8.
void appendText(std::string& out, std::string_view latin1) {
  for (char ch : latin1) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (isControlChar(c)) {
      out += '?';
    } else if (c >= 0x80) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += ch;
      }
    }
  }
}

}  // namespace

std::string htmlText(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size());
  appendText(out, latin1);
  return out;
}

htmlWriter::htmlWriter(bool document) {
  if (document) out_ = "<!DOCTYPE html>\n";
}

void htmlWriter::startTag(std::string_view tag, const htmlAttribute* first, std::size_t count, bool selfClose) {
  out_ += '<';
  out_ += tag;
  for (std::size_t i = 0; i < count; ++i) {
    out_ += ' ';
    out_ += first[i].name;
    out_ += "=\"";
    appendText(out_, first[i].value);
    out_ += '"';
  }
  out_ += selfClose ? "/>" : ">";
}

void htmlWriter::open(std::string_view tag, std::initializer_list<htmlAttribute> attributes) {
  startTag(tag, attributes.begin(), attributes.size(), false);
  openTags_.emplace_back(tag);
}

void htmlWriter::open(std::string_view tag, const std::vector<htmlAttribute>& attributes) {
  startTag(tag, attributes.data(), attributes.size(), false);
  openTags_.emplace_back(tag);
}

void htmlWriter::close() {
  assert(!openTags_.empty());
  if (openTags_.empty()) return;
  out_ += "</" + openTags_.back() + ">";
  openTags_.pop_back();
}

namespace {

// HTML's void elements take no slash; the empty elements of SVG need it.
bool isHtmlVoid(std::string_view tag) { return tag == "meta" || tag == "link" || tag == "br" || tag == "col"; }

}  // namespace

void htmlWriter::empty(std::string_view tag, std::initializer_list<htmlAttribute> attributes) {
  startTag(tag, attributes.begin(), attributes.size(), !isHtmlVoid(tag));
}

void htmlWriter::empty(std::string_view tag, const std::vector<htmlAttribute>& attributes) {
  startTag(tag, attributes.data(), attributes.size(), !isHtmlVoid(tag));
}

void htmlWriter::element(std::string_view tag, std::string_view latin1,
                         std::initializer_list<htmlAttribute> attributes) {
  open(tag, attributes);
  text(latin1);
  close();
}

void htmlWriter::text(std::string_view latin1) { appendText(out_, latin1); }

void htmlWriter::utf8Text(std::string_view utf8) { out_ += htmlEscape(utf8); }

void htmlWriter::markup(std::string_view whole) { out_ += whole; }

const std::string& htmlWriter::finish() const {
  assert(openTags_.empty());
  return out_;
}
