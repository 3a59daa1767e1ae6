/*
 * Serialises a help book into one byte string: magic, context table, topic table, then the topic
 * bodies. Numbers are written low byte first and texts behind a 16-bit length, the form in which
 * THelpFile reads them back.
 */
#include "kit/help/helpFileFormat.h"

#include <cstdint>

namespace {

void put16(std::string& out, size_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& out, size_t v) {
  put16(out, v & 0xFFFF);
  put16(out, (v >> 16) & 0xFFFF);
}

// The stored length is that of the cut text, so a reader stays in step with what follows.
void putText(std::string& out, const std::string& s) {
  size_t n = s.size() > 0xFFFF ? 0xFFFF : s.size();
  put16(out, n);
  out.append(s, 0, n);
}

std::string encodeTopic(const THelpTopic& t) {
  std::string out;
  putText(out, t.title);
  put16(out, t.lines.size());
  for (const std::string& line : t.lines) putText(out, line);
  put16(out, t.refs.size());
  for (const THelpCrossRef& r : t.refs) {
    put16(out, r.line);
    put16(out, r.column);
    put16(out, r.length);
    put16(out, r.target);
  }
  return out;
}

}  // namespace

std::string encodeHelpFile(const THelpBook& book) {
  std::string out(kHelpFileMagic);
  put16(out, book.contexts.size());
  for (const auto& [ctx, index] : book.contexts) {
    put16(out, ctx);
    put16(out, index);
  }
  put16(out, book.topics.size());
  std::vector<std::string> bodies;
  for (const THelpTopic& t : book.topics) bodies.push_back(encodeTopic(t));
  // Offsets count from the start of the file, past the topic table still to be written at 8 bytes
  // a topic. With one context and one topic, 8 + 2 + 4 + 2 = 16 bytes are out already, so the
  // first body starts at 24.
  size_t offset = out.size() + 8 * bodies.size();
  for (const std::string& b : bodies) {
    put32(out, offset);
    put32(out, b.size());
    offset += b.size();
  }
  for (const std::string& b : bodies) out += b;
  return out;
}
