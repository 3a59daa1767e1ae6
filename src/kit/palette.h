#pragma once
// A palette maps a view's colour indexes (1-based) to indexes of its owner's
// palette; the application's palette, at the top, holds attribute bytes.
// Palettes are small values (at most kMaxEntries entries, kept inline, so
// returning one from getPalette costs no allocation); entries past the limit
// are dropped.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

class TPalette {
 public:
  static constexpr int kMaxEntries = 160;

  TPalette() = default;
  TPalette(std::initializer_list<uint8_t> entries) { append(entries.begin(), entries.size()); }
  explicit TPalette(const std::basic_string<uint8_t>& entries) { append(entries.data(), entries.size()); }

  int size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Entry `index` (1-based); 0 when out of range.
  uint8_t operator[](int index) const { return (index >= 1 && index <= size_) ? data_[index - 1] : 0; }
  void set(int index, uint8_t value) {
    if (index >= 1 && index <= size_) data_[index - 1] = value;
  }
  TPalette& operator+=(const TPalette& more) {
    append(more.data_.data(), static_cast<size_t>(more.size_));
    return *this;
  }
  friend TPalette operator+(TPalette a, const TPalette& b) { return a += b; }
  friend bool operator==(const TPalette& a, const TPalette& b) {
    return a.size_ == b.size_ && std::equal(a.data_.begin(), a.data_.begin() + a.size_, b.data_.begin());
  }

 private:
  void append(const uint8_t* p, size_t n) {
    size_t room = static_cast<size_t>(kMaxEntries - size_);
    n = std::min(n, room);
    std::copy(p, p + n, data_.begin() + size_);
    size_ += static_cast<int>(n);
  }
  std::array<uint8_t, kMaxEntries> data_{};
  int size_ = 0;
};
