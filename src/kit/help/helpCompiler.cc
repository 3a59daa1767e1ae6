#include "kit/help/helpCompiler.h"

#include <charconv>
#include <string_view>

namespace {

struct Place {
  const std::string* file = nullptr;
  int line = 0;
};

std::string where(const Place& p) { return *p.file + ":" + std::to_string(p.line) + ": "; }

struct PendingRef {
  Place place;
  uint16_t target;
};

struct TopicDraft {
  Place start;
  bool titled = false;
  THelpTopic topic;
};

class Compiler {
 public:
  Compiler(THelpBook& book, std::vector<std::string>& errors) : book_(book), errors_(errors) {}

  void source(const THelpSource& src) {
    std::string_view text = src.text;
    int lineNo = 0;
    while (!text.empty()) {
      size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
      ++lineNo;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      this->line(Place{&src.name, lineNo}, line);
    }
    finishTopic();
  }

  void finish() {
    for (const PendingRef& r : refs_) {
      if (!book_.contexts.count(r.target))
        error(r.place, "cross reference to context " + std::to_string(r.target) + ", which no topic holds");
    }
    if (book_.topics.empty() && errors_.empty()) errors_.push_back("no topics found");
  }

 private:
  void error(const Place& p, const std::string& what) { errors_.push_back(where(p) + what); }

  void line(const Place& p, std::string_view line) {
    if (line.size() >= 2 && line[0] == '.' && line[1] == '.') return body(p, line.substr(1));
    if (line.empty() || line[0] != '.') return body(p, line);
    size_t blank = line.find(' ');
    std::string_view word = line.substr(0, blank);
    std::string_view rest = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    if (word == ".rem") return;
    if (word == ".topic") return topic(p, rest);
    if (word == ".title") return title(p, rest);
    error(p, "unknown directive \"" + std::string(word) + "\"");
  }

  void topic(const Place& p, std::string_view rest) {
    finishTopic();
    draft_ = TopicDraft{p, false, {}};
    open_ = true;
    if (book_.topics.size() >= 65535) return error(p, "more than 65535 topics");
    uint16_t index = static_cast<uint16_t>(book_.topics.size());
    bool any = false;
    size_t i = 0;
    while (i < rest.size()) {
      if (rest[i] == ' ' || rest[i] == ',') { ++i; continue; }
      size_t j = i;
      while (j < rest.size() && rest[j] != ' ' && rest[j] != ',') ++j;
      std::string_view word = rest.substr(i, j - i);
      i = j;
      any = true;
      uint16_t ctx = 0;
      if (!contextNumber(word, ctx)) {
        error(p, "bad context number \"" + std::string(word) + "\" (1 to 65535)");
        continue;
      }
      auto seen = firstPlace_.find(ctx);
      if (seen != firstPlace_.end()) {
        error(p, "context " + std::to_string(ctx) + " already belongs to the topic at " +
                     *seen->second.file + ":" + std::to_string(seen->second.line));
        continue;
      }
      firstPlace_[ctx] = p;
      book_.contexts[ctx] = index;
    }
    if (!any) error(p, ".topic needs at least one context number");
  }

  void title(const Place& p, std::string_view rest) {
    if (!open_) return error(p, ".title before the first .topic");
    if (draft_.titled) return error(p, "second .title in one topic");
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    draft_.titled = true;
    if (rest.empty()) return error(p, "empty .title");
    if (!plainAscii(p, rest)) return;
    if (rest.size() > static_cast<size_t>(kHelpTitleWidth))
      return error(p, "title is " + std::to_string(rest.size()) + " characters wide (at most " +
                          std::to_string(kHelpTitleWidth) + ")");
    draft_.topic.title = std::string(rest);
  }

  void body(const Place& p, std::string_view line) {
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    if (!open_) {
      if (!line.empty()) error(p, "body text before the first .topic");
      return;
    }
    if (line.find('\t') != std::string_view::npos) return error(p, "tab character (write blanks)");
    if (!plainAscii(p, line)) return;
    std::string shown;
    std::vector<THelpCrossRef> refs;
    uint16_t lineIndex = static_cast<uint16_t>(draft_.topic.lines.size());
    for (size_t i = 0; i < line.size();) {
      char c = line[i];
      if ((c == '{' || c == '}') && i + 1 < line.size() && line[i + 1] == c) {  // {{ and }}
        shown += c;
        i += 2;
        continue;
      }
      if (c == '}') return error(p, "unmatched \"}\"");
      if (c != '{') {
        shown += c;
        ++i;
        continue;
      }
      if (!crossRef(p, line, lineIndex, i, shown, refs)) return;
    }
    if (shown.size() > static_cast<size_t>(kHelpLineWidth))
      return error(p, "line is " + std::to_string(shown.size()) + " characters wide (at most " +
                          std::to_string(kHelpLineWidth) + ")");
    draft_.topic.lines.push_back(std::move(shown));
    for (const THelpCrossRef& r : refs) draft_.topic.refs.push_back(r);
  }

  // The cross reference "{text:context}" at line[i] of line `lineIndex`:
  // its text joins `shown`, the reference joins `refs`, and `i` moves past
  // it. False, with the fault reported, when it is malformed.
  bool crossRef(const Place& p, std::string_view line, uint16_t lineIndex, size_t& i, std::string& shown,
                std::vector<THelpCrossRef>& refs) {
    size_t close = line.find_first_of("{}", i + 1);
    if (close == std::string_view::npos || line[close] != '}') {
      error(p, "cross reference not closed on this line");
      return false;
    }
    std::string_view inner = line.substr(i + 1, close - i - 1);
    size_t colon = inner.rfind(':');
    if (colon == std::string_view::npos) {
      error(p, "cross reference without \":context\"");
      return false;
    }
    std::string_view text = inner.substr(0, colon);
    std::string_view num = inner.substr(colon + 1);
    uint16_t ctx = 0;
    if (!contextNumber(num, ctx)) {
      error(p, "bad context number \"" + std::string(num) + "\" (1 to 65535)");
      return false;
    }
    if (text.empty()) {
      error(p, "cross reference without text");
      return false;
    }
    refs.push_back({lineIndex, static_cast<uint16_t>(shown.size()), static_cast<uint16_t>(text.size()), ctx});
    refs_.push_back({p, ctx});
    shown += text;
    i = close + 1;
    return true;
  }

  // Whether `text` is plain printable ASCII; the first other character is
  // reported.
  bool plainAscii(const Place& p, std::string_view text) {
    for (char ch : text) {
      unsigned char u = static_cast<unsigned char>(ch);
      if (u < 0x20 || u >= 0x7F) {
        error(p, "character " + std::to_string(u) + " is not plain ASCII");
        return false;
      }
    }
    return true;
  }

  // A help context written in decimal, 1 to 65535, into `ctx`.
  static bool contextNumber(std::string_view word, uint16_t& ctx) {
    unsigned value = 0;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || ec != std::errc() || ptr != word.data() + word.size() || value == 0 || value > 65535)
      return false;
    ctx = static_cast<uint16_t>(value);
    return true;
  }

  void finishTopic() {
    if (!open_) return;
    open_ = false;
    if (!draft_.titled) error(draft_.start, "topic has no .title");
    std::vector<std::string>& lines = draft_.topic.lines;
    size_t lead = 0;
    while (lead < lines.size() && lines[lead].empty()) ++lead;
    while (lines.size() > lead && lines.back().empty()) lines.pop_back();
    lines.erase(lines.begin(), lines.begin() + static_cast<long>(lead));
    for (THelpCrossRef& r : draft_.topic.refs) r.line = static_cast<uint16_t>(r.line - lead);
    book_.topics.push_back(std::move(draft_.topic));
  }

  THelpBook& book_;
  std::vector<std::string>& errors_;
  TopicDraft draft_;
  bool open_ = false;
  std::map<uint16_t, Place> firstPlace_;
  std::vector<PendingRef> refs_;
};

}  // namespace

bool compileHelp(const std::vector<THelpSource>& sources, THelpBook& book, std::vector<std::string>& errors) {
  book = THelpBook{};
  size_t before = errors.size();
  std::vector<std::string> mine;
  Compiler c(book, mine);
  for (const THelpSource& s : sources) c.source(s);
  c.finish();
  errors.insert(errors.end(), mine.begin(), mine.end());
  return errors.size() == before;
}
