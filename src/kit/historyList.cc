/*
 * Keeps a bounded list of recent texts per history number, with the newest in front.
 */
#include "kit/historyList.h"

#include <algorithm>

void THistoryList::add(uint16_t id, std::string_view text) {
  // Cutting comes before the search, so an overlong text matches its stored, shortened form.
  if (text.size() > kMaxLength) text = text.substr(0, kMaxLength);
  if (text.empty()) return;
  std::vector<std::string>& list = lists_[id];
  auto same = std::find(list.begin(), list.end(), text);
  if (same != list.end()) list.erase(same);
  list.insert(list.begin(), std::string(text));
  if (list.size() > kMaxEntries) list.resize(kMaxEntries);
}

const std::vector<std::string>& THistoryList::entries(uint16_t id) const {
  // An unknown number gets this shared empty list, so the returned reference stays valid and the
  // lookup adds no map entry.
  static const std::vector<std::string> none;
  auto it = lists_.find(id);
  return it == lists_.end() ? none : it->second;
}

THistoryList& historyLists() {
  static THistoryList lists;
  return lists;
}
