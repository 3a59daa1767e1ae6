#pragma once
// TSortedCollection: items kept in key order. Inserting an item whose key
// is already present does nothing (unless `duplicates` is set, when it goes
// after the equal ones).

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

template <class T, class Less = std::less<T>>
class TSortedCollection {
 public:
  explicit TSortedCollection(Less less = Less()) : less_(std::move(less)) {}

  bool duplicates = false;

  // Returns true when the item went in.
  bool insert(T item) {
    size_t i;
    if (search(item, i) && !duplicates) return false;
    auto it = std::upper_bound(items_.begin(), items_.end(), item, less_);
    items_.insert(it, std::move(item));
    return true;
  }
  // True when an item with `key` is present; `index` is where it is, or
  // where it would go.
  bool search(const T& key, size_t& index) const {
    auto it = std::lower_bound(items_.begin(), items_.end(), key, less_);
    index = static_cast<size_t>(it - items_.begin());
    return it != items_.end() && !less_(key, *it);
  }
  void atRemove(size_t index) {
    if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  }
  void removeAll() { items_.clear(); }

  size_t count() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& at(size_t index) const { return items_.at(index); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<T>& items() const { return items_; }

 private:
  Less less_;
  std::vector<T> items_;
};
