#pragma once
// What the roster and a game's player records have in common: entries that
// each carry a player's names, kept sorted by last name, then first name
// (byte order), each pair of names at most once. The list owns its entries;
// pointers to them stay valid until the entry is removed or the list is
// emptied. |NamesOf| gives the names an entry is sorted by.

#include <algorithm>
#include <cstddef>
#include <istream>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "records/playerName.h"
#include "records/textIo.h"

template <class Entry, const playerName& (*NamesOf)(const Entry&)>
class sortedNameList {
 public:
  sortedNameList() { entries.reserve(25); }
  sortedNameList(const sortedNameList& other) {
    entries.reserve(other.entries.size());
    for (const auto& e : other.entries) entries.push_back(std::make_unique<Entry>(*e));
  }
  sortedNameList& operator=(const sortedNameList& other) {
    if (this != &other) {
      sortedNameList copy(other);
      entries.swap(copy.entries);
    }
    return *this;
  }
  sortedNameList(sortedNameList&&) noexcept = default;
  sortedNameList& operator=(sortedNameList&&) noexcept = default;

  // List order: negative, zero or positive.
  static int compare(const Entry& a, const Entry& b) {
    const playerName& x = NamesOf(a);
    const playerName& y = NamesOf(b);
    const int byLast = compareBytes(x.getLastName(), y.getLastName());
    if (byLast != 0) return byLast;
    return compareBytes(x.getFirstName(), y.getFirstName());
  }

  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  Entry& operator[](std::size_t i) { return *entries[i]; }
  const Entry& operator[](std::size_t i) const { return *entries[i]; }

  // Inserts in list order. Returns the entry now held, or null when an entry
  // with the same names is already present (nothing is inserted).
  Entry* insert(std::unique_ptr<Entry> entry) {
    if (!entry) return nullptr;
    const std::size_t at = lowerBound(NamesOf(*entry));
    if (holds(at, NamesOf(*entry))) return nullptr;
    Entry* held = entry.get();
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    return held;
  }
  Entry* insert(const Entry& entry) { return insert(std::make_unique<Entry>(entry)); }

  // The entry with the same last and first names, or null.
  Entry* find(const playerName& names) {
    const std::size_t at = lowerBound(names);
    return holds(at, names) ? entries[at].get() : nullptr;
  }
  const Entry* find(const playerName& names) const { return const_cast<sortedNameList*>(this)->find(names); }
  // The same, looking at position |hint| first and leaving |hint| after the
  // entry found: names asked for in list order are each found at once.
  Entry* find(const playerName& names, std::size_t& hint) {
    if (hint < entries.size() && NamesOf(*entries[hint]).sameNames(names)) return entries[hint++].get();
    const std::size_t at = lowerBound(names);
    if (!holds(at, names)) return nullptr;
    hint = at + 1;
    return entries[at].get();
  }

  // The first entry whose display name equals |displayName| exactly, or null.
  Entry* findDisplayName(std::string_view displayName) {
    for (auto& e : entries)
      if (NamesOf(*e).compareS(displayName) == 0) return e.get();
    return nullptr;
  }
  const Entry* findDisplayName(std::string_view displayName) const {
    return const_cast<sortedNameList*>(this)->findDisplayName(displayName);
  }

  // Takes out the entry with the same names; returns it, or null.
  std::unique_ptr<Entry> remove(const playerName& names) {
    const std::size_t at = lowerBound(names);
    if (!holds(at, names)) return nullptr;
    std::unique_ptr<Entry> taken = std::move(entries[at]);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
    return taken;
  }
  void clear() { entries.clear(); }

  void write(std::ostream& out) const {
    for (const auto& e : entries) e->write(out);
  }

 protected:
  // Empties the list, then reads entries to the end of the stream; an entry
  // for which |keep| is false is skipped. An entry cut short (the stream ends
  // or a number is missing) is dropped and ends the list.
  // Each whole entry is marked taken (textIo.h's markTaken).
  template <class In, class Keep>
  void readEntries(In& in, Keep keep) {
    entries.clear();
    while (!atEnd(in)) {
      auto entry = std::make_unique<Entry>();
      if (!entry->read(in)) break;
      markTaken(in);
      if (keep(*entry)) entries.push_back(std::move(entry));
    }
    // Sorting once keeps a long hostile file from costing a move of the whole
    // list per entry. The sort is stable and the first of equal names is the
    // one kept, as if the entries had been inserted one by one.
    // A file the program wrote is in list order already, each pair of names
    // once: looked at, not sorted.
    const bool inOrder = std::adjacent_find(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
                           return compare(*a, *b) >= 0;
                         }) == entries.end();
    if (inOrder) return;
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const auto& a, const auto& b) { return NamesOf(*a).sameNames(NamesOf(*b)); }),
                  entries.end());
  }

  // Writes "|title|(size)" and one indented line per entry.
  void print(std::ostream& os, const char* title) const {
    os << title << "(" << size() << ")";
    for (const auto& e : entries) os << "\n  " << *e;
  }

 private:
  std::size_t lowerBound(const playerName& names) const {
    std::size_t lo = 0, hi = entries.size();
    while (lo < hi) {
      const std::size_t mid = (lo + hi) / 2;
      // playerName::compare() is positive when the entry sorts before |names|.
      if (NamesOf(*entries[mid]).compare(names) > 0) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    return lo;
  }
  bool holds(std::size_t at, const playerName& names) const {
    return at < entries.size() && NamesOf(*entries[at]).sameNames(names);
  }

  std::vector<std::unique_ptr<Entry>> entries;
};
