#include "records/playerList.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "records/textIo.h"

playerList::playerList(const playerList& other) {
  entries.reserve(other.entries.size());
  for (const auto& e : other.entries) entries.push_back(std::make_unique<playerNmGr>(*e));
}

playerList& playerList::operator=(const playerList& other) {
  if (this != &other) {
    playerList copy(other);
    entries.swap(copy.entries);
  }
  return *this;
}

int playerList::compare(const playerNmGr& a, const playerNmGr& b) {
  const int byLast = compareBytes(a.getLastName(), b.getLastName());
  if (byLast != 0) return byLast;
  return compareBytes(a.getFirstName(), b.getFirstName());
}

std::size_t playerList::lowerBound(const playerName& names) const {
  std::size_t lo = 0, hi = entries.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    // compare() is positive when the entry sorts before `names`.
    if (entries[mid]->compare(names) > 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

playerNmGr* playerList::insert(std::unique_ptr<playerNmGr> entry) {
  if (!entry) return nullptr;
  const std::size_t at = lowerBound(*entry);
  if (at < entries.size() && entries[at]->sameNames(*entry)) return nullptr;
  playerNmGr* held = entry.get();
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
  return held;
}

playerNmGr* playerList::find(const playerName& names) {
  const std::size_t at = lowerBound(names);
  if (at < entries.size() && entries[at]->sameNames(names)) return entries[at].get();
  return nullptr;
}

const playerNmGr* playerList::find(const playerName& names) const {
  return const_cast<playerList*>(this)->find(names);
}

playerNmGr* playerList::findDisplayName(std::string_view displayName) {
  for (auto& e : entries)
    if (e->compareS(displayName) == 0) return e.get();
  return nullptr;
}

std::unique_ptr<playerNmGr> playerList::remove(const playerName& names) {
  const std::size_t at = lowerBound(names);
  if (at >= entries.size() || !entries[at]->sameNames(names)) return nullptr;
  std::unique_ptr<playerNmGr> taken = std::move(entries[at]);
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
  return taken;
}

void playerList::read(std::istream& in) {
  entries.clear();
  while (!atEnd(in)) {
    auto entry = std::make_unique<playerNmGr>();
    if (!entry->read(in)) break;
    entries.push_back(std::move(entry));
  }
  // Sorting once keeps a long hostile file from costing a move of the whole
  // list per entry. The sort is stable and the first of equal names is the
  // one kept, as if the entries had been inserted one by one.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
  entries.erase(std::unique(entries.begin(), entries.end(),
                            [](const auto& a, const auto& b) { return a->sameNames(*b); }),
                entries.end());
}

void playerList::write(std::ostream& out) const {
  for (const auto& e : entries) e->write(out);
}

std::ostream& operator<<(std::ostream& os, const playerList& list) {
  os << "playerList(" << list.size() << ")";
  for (std::size_t i = 0; i < list.size(); ++i) os << "\n  " << list[i];
  return os;
}
