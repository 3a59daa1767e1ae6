#pragma once
// A dialog's data record: the fields its controls exchange, in the controls'
// insertion order. A cluster, a number field or any 16-bit control adds a
// word; a text control adds its text. getData appends fields; setData reads
// them in turn through a TDataReader, so a record never depends on struct
// layout or padding.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class TDataRecord {
 public:
  TDataRecord() = default;

  TDataRecord& addWord(uint16_t value) { fields_.emplace_back(value); return *this; }
  TDataRecord& addText(std::string text) { fields_.emplace_back(std::move(text)); return *this; }

  size_t size() const { return fields_.size(); }
  bool isWord(size_t i) const { return i < size() && std::holds_alternative<uint16_t>(fields_[i]); }
  bool isText(size_t i) const { return i < size() && std::holds_alternative<std::string>(fields_[i]); }
  // Field i as a word (0 when missing or text) or as text (empty when missing or a word).
  uint16_t word(size_t i) const { return isWord(i) ? std::get<uint16_t>(fields_[i]) : 0; }
  std::string text(size_t i) const { return isText(i) ? std::get<std::string>(fields_[i]) : std::string(); }
  void setWord(size_t i, uint16_t v) { if (i < size()) fields_[i] = v; }
  void setText(size_t i, std::string t) { if (i < size()) fields_[i] = std::move(t); }
  void clear() { fields_.clear(); }

 private:
  std::vector<std::variant<uint16_t, std::string>> fields_;
};

// Reads a record's fields in order. A field of the wrong kind or past the end
// reads as 0 or an empty text (and is still consumed).
class TDataReader {
 public:
  explicit TDataReader(const TDataRecord& record) : record_(record) {}
  uint16_t nextWord() { return record_.word(pos_++); }
  std::string nextText() { return record_.text(pos_++); }
  size_t position() const { return pos_; }

 private:
  const TDataRecord& record_;
  size_t pos_ = 0;
};
