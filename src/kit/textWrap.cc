#include "kit/textWrap.h"

namespace {

// Adds the lines of one paragraph (text without '\n') to `lines`.
void wrapParagraph(std::string_view para, size_t width, std::vector<std::string>& lines) {
  size_t p = 0;
  if (para.empty()) lines.emplace_back();
  while (p < para.size()) {
    while (p < para.size() && para[p] == ' ' && !lines.empty() && p > 0) ++p;
    if (p >= para.size()) break;
    size_t rest = para.size() - p;
    if (rest <= width) {
      lines.emplace_back(para.substr(p));
      break;
    }
    size_t cut = para.rfind(' ', p + width);
    if (cut == std::string_view::npos || cut <= p) cut = p + width;  // one long word
    std::string_view line = para.substr(p, cut - p);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    lines.emplace_back(line);
    p = cut;
    while (p < para.size() && para[p] == ' ') ++p;
  }
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, int width) {
  std::vector<std::string> lines;
  if (width <= 0) return lines;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view para = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    wrapParagraph(para, static_cast<size_t>(width), lines);
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return lines;
}
