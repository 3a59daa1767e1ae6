#pragma once
// Input history: for each history number, the last texts accepted in the
// input lines that carry it, newest first. An entry already there moves to
// the front instead of appearing twice; empty texts are not kept.
//
// The program keeps one set for its whole run (historyLists()); tests clear
// it or make their own.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class THistoryList {
 public:
  static constexpr size_t kMaxEntries = 10;   // per history number
  static constexpr size_t kMaxLength = 255;   // longer texts are cut

  void add(uint16_t id, std::string_view text);
  // The entries of `id`, newest first (empty for a number never used).
  const std::vector<std::string>& entries(uint16_t id) const;
  void clear() { lists_.clear(); }

 private:
  std::map<uint16_t, std::vector<std::string>> lists_;
};

// The program's history lists.
THistoryList& historyLists();
