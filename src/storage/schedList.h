#pragma once
// A list of game descriptions in insertion order: every text goes to the
// end and equal texts are all kept. Reports let the game directory fill one
// and may let the user narrow it.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class schedList {
 public:
  schedList() { texts.reserve(40); }

  void insert(std::string_view text) { texts.emplace_back(text); }
  std::size_t size() const { return texts.size(); }
  bool empty() const { return texts.empty(); }
  const std::string& operator[](std::size_t i) const { return texts[i]; }
  // Takes out the text at `i`.
  void erase(std::size_t i) { texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(i)); }
  void clear() { texts.clear(); }
  std::vector<std::string>::const_iterator begin() const { return texts.begin(); }
  std::vector<std::string>::const_iterator end() const { return texts.end(); }
  const std::vector<std::string>& items() const { return texts; }

 private:
  std::vector<std::string> texts;
};

std::ostream& operator<<(std::ostream& os, const schedList& list);
