#include "kit/help/helpFile.h"

#include <algorithm>

#include "kit/help/helpFileFormat.h"

namespace {

// A bounds-checked cursor over bytes; every read past the end fails.
class Cursor {
 public:
  Cursor(const std::string& bytes, size_t pos, size_t end) : s_(bytes), pos_(pos), end_(end) {}
  bool u16(uint16_t& v) {
    if (end_ - pos_ < 2) return false;
    v = static_cast<uint16_t>(byte(pos_) | (byte(pos_ + 1) << 8));
    pos_ += 2;
    return true;
  }
  bool u32(uint32_t& v) {
    uint16_t lo = 0, hi = 0;
    if (end_ - pos_ < 4) return false;
    u16(lo);
    u16(hi);
    v = lo | (static_cast<uint32_t>(hi) << 16);
    return true;
  }
  bool text(std::string& out) {
    uint16_t n = 0;
    if (!u16(n) || end_ - pos_ < n) return false;
    out.assign(s_, pos_, n);
    pos_ += n;
    return true;
  }
  size_t left() const { return end_ - pos_; }

 private:
  unsigned byte(size_t i) const { return static_cast<unsigned char>(s_[i]); }
  const std::string& s_;
  size_t pos_;
  size_t end_;
};

// The lines of a topic, after its title: a count, then each line's text.
bool readLines(Cursor& c, THelpTopic& t) {
  uint16_t lineCount = 0;
  if (!c.u16(lineCount) || c.left() / 2 < lineCount) return false;
  t.lines.reserve(lineCount);
  for (uint16_t i = 0; i < lineCount; ++i) {
    std::string line;
    if (!c.text(line)) return false;
    t.lines.push_back(std::move(line));
  }
  return true;
}

// Whether cross reference `r` lies inside a line of `t` and after the
// references before it.
bool refFits(const THelpCrossRef& r, const THelpTopic& t) {
  if (r.line >= t.lines.size() || r.length == 0 || r.column > t.lines[r.line].size() ||
      r.length > t.lines[r.line].size() - r.column)
    return false;
  if (t.refs.empty()) return true;
  const THelpCrossRef& prev = t.refs.back();
  return r.line > prev.line || (r.line == prev.line && r.column >= prev.column + prev.length);
}

// The cross references of a topic whose lines are read: a count, then each
// reference's line, column, length and target.
bool readRefs(Cursor& c, THelpTopic& t) {
  uint16_t refCount = 0;
  if (!c.u16(refCount) || c.left() / 8 < refCount) return false;
  t.refs.reserve(refCount);
  for (uint16_t i = 0; i < refCount; ++i) {
    THelpCrossRef r;
    c.u16(r.line);
    c.u16(r.column);
    c.u16(r.length);
    c.u16(r.target);
    if (!refFits(r, t)) return false;
    t.refs.push_back(r);
  }
  return true;
}

// Control characters would upset the terminal: they are shown as '?'.
void tame(std::string& text) {
  for (char& ch : text)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = '?';
}

}  // namespace

bool THelpFile::read(std::istream& in) {
  std::string bytes;
  char chunk[16384];
  while (in && bytes.size() <= kMaxSize) {
    in.read(chunk, sizeof chunk);
    bytes.append(chunk, static_cast<size_t>(in.gcount()));
  }
  if (bytes.size() > kMaxSize) return load(std::string());
  return load(std::move(bytes));
}

bool THelpFile::load(std::string bytes) {
  bytes_ = std::move(bytes);
  index_.clear();
  topics_.clear();
  ok_ = false;
  if (bytes_.size() > kMaxSize || bytes_.compare(0, kHelpFileMagic.size(), kHelpFileMagic) != 0) {
    bytes_.clear();
    return false;
  }
  Cursor c(bytes_, kHelpFileMagic.size(), bytes_.size());
  uint16_t contextCount = 0, topicCount = 0;
  if (!c.u16(contextCount) || c.left() / 4 < contextCount) return load(std::string());
  index_.reserve(contextCount);
  for (uint16_t i = 0; i < contextCount; ++i) {
    Entry e{};
    c.u16(e.context);
    c.u16(e.topic);
    index_.push_back(e);
  }
  if (!c.u16(topicCount) || c.left() / 8 < topicCount) {
    index_.clear();
    return load(std::string());
  }
  topics_.reserve(topicCount);
  for (uint16_t i = 0; i < topicCount; ++i) {
    Span s{};
    c.u32(s.offset);
    c.u32(s.length);
    topics_.push_back(s);
  }
  std::stable_sort(index_.begin(), index_.end(),
                   [](const Entry& a, const Entry& b) { return a.context < b.context; });
  ok_ = true;
  return true;
}

std::vector<uint16_t> THelpFile::contexts() const {
  std::vector<uint16_t> out;
  for (const Entry& e : index_)
    if (out.empty() || out.back() != e.context) out.push_back(e.context);
  return out;
}

bool THelpFile::decode(uint16_t context, THelpTopic& out) const {
  auto it = std::lower_bound(index_.begin(), index_.end(), context,
                             [](const Entry& e, uint16_t c) { return e.context < c; });
  if (it == index_.end() || it->context != context || it->topic >= topics_.size()) return false;
  const Span& span = topics_[it->topic];
  if (span.offset > bytes_.size() || span.length > bytes_.size() - span.offset) return false;
  Cursor c(bytes_, span.offset, span.offset + span.length);
  THelpTopic t;
  if (!c.text(t.title) || !readLines(c, t) || !readRefs(c, t)) return false;
  tame(t.title);
  for (std::string& line : t.lines) tame(line);
  out = std::move(t);
  return true;
}

bool THelpFile::hasTopic(uint16_t context) const {
  THelpTopic t;
  return decode(context, t);
}

THelpTopic THelpFile::topic(uint16_t context) const {
  THelpTopic t;
  if (decode(context, t)) return t;
  return noHelpTopic();
}

THelpTopic THelpFile::noHelpTopic() {
  THelpTopic t;
  t.title = "Help";
  t.lines = {"No help is available for this item."};
  return t;
}
