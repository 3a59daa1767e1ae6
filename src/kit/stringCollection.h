#pragma once
// String collections for list boxes. TStringList is what a list view reads;
// TStringCollection keeps its strings sorted byte by byte and ignores a
// string it already holds; TOrderedStringCollection keeps insertion order.

#include <string>

#include "kit/collection.h"
#include "kit/sortedCollection.h"

class TStringList {
 public:
  TStringList() = default;
  TStringList(const TStringList&) = default;
  TStringList& operator=(const TStringList&) = default;
  virtual ~TStringList() = default;

  virtual size_t count() const = 0;
  // Item `index`; an empty string past the end.
  virtual const std::string& at(size_t index) const = 0;
  // Removes item `index`.
  virtual void atRemove(size_t index) = 0;
};

class TStringCollection : public TStringList {
 public:
  // Returns false (and keeps one copy) for a string already present.
  bool insert(std::string s) { return items_.insert(std::move(s)); }
  bool search(const std::string& key, size_t& index) const { return items_.search(key, index); }
  size_t count() const override { return items_.count(); }
  const std::string& at(size_t index) const override;
  void atRemove(size_t index) override { items_.atRemove(index); }
  void removeAll() { items_.removeAll(); }

 private:
  TSortedCollection<std::string> items_;
};

class TOrderedStringCollection : public TStringList {
 public:
  size_t insert(std::string s) { return items_.insert(std::move(s)); }
  size_t count() const override { return items_.count(); }
  const std::string& at(size_t index) const override;
  void atRemove(size_t index) override { items_.atRemove(index); }
  void removeAll() { items_.removeAll(); }

 private:
  TCollection<std::string> items_;
};
