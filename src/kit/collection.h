#pragma once
// TCollection: items kept in insertion order. The collection owns its items
// (values); a collection of pointers holds them without owning them, which
// is how a list can show records that stay owned elsewhere.

#include <algorithm>
#include <cstddef>
#include <vector>

template <class T>
class TCollection {
 public:
  TCollection() = default;

  // Appends `item`; returns its index.
  size_t insert(T item) {
    items_.push_back(std::move(item));
    return items_.size() - 1;
  }
  void atInsert(size_t index, T item) {
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), std::move(item));
  }
  // Removes item `index` (nothing happens past the end).
  void atRemove(size_t index) {
    if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  }
  void removeAll() { items_.clear(); }
  // The index of the first item equal to `item`, or count() when none is.
  size_t indexOf(const T& item) const {
    return static_cast<size_t>(std::find(items_.begin(), items_.end(), item) - items_.begin());
  }

  size_t count() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& at(size_t index) const { return items_.at(index); }
  T& at(size_t index) { return items_.at(index); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<T>& items() const { return items_; }

 private:
  std::vector<T> items_;
};
