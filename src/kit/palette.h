#pragma once
// A palette maps a view's colour indexes (1-based) to indexes of its owner's
// palette; the application's palette, at the top, holds attribute bytes.

#include <cstdint>
#include <initializer_list>
#include <string>

class TPalette {
 public:
  TPalette() = default;
  TPalette(std::initializer_list<uint8_t> entries) : data_(entries.begin(), entries.end()) {}
  explicit TPalette(std::basic_string<uint8_t> entries) : data_(std::move(entries)) {}

  int size() const { return static_cast<int>(data_.size()); }
  bool empty() const { return data_.empty(); }
  // Entry `index` (1-based); 0 when out of range.
  uint8_t operator[](int index) const {
    return (index >= 1 && index <= size()) ? data_[static_cast<size_t>(index - 1)] : 0;
  }
  void set(int index, uint8_t value) {
    if (index >= 1 && index <= size()) data_[static_cast<size_t>(index - 1)] = value;
  }
  TPalette& operator+=(const TPalette& more) { data_ += more.data_; return *this; }
  friend TPalette operator+(TPalette a, const TPalette& b) { return a += b; }
  friend bool operator==(const TPalette&, const TPalette&) = default;

 private:
  std::basic_string<uint8_t> data_;
};
