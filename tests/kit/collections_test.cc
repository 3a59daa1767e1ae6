// Collections: sorted without duplicate keys, insertion order, strings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/collection.h"
#include "kit/sortedCollection.h"
#include "kit/stringCollection.h"

namespace {

// Reads through count() and at() alone, so it serves the sorted and the insertion-ordered
// collection alike.
std::vector<std::string> all(const TStringList& l) {
  std::vector<std::string> out;
  for (size_t i = 0; i < l.count(); ++i) out.push_back(l.at(i));
  return out;
}

TEST(Collections, SortedStringsIgnoreADuplicateAndCompareByteByByte) {
  TStringCollection c;
  EXPECT_TRUE(c.insert("Smith, John"));
  EXPECT_TRUE(c.insert("Adams, Al"));
  EXPECT_TRUE(c.insert("smith, john"));
  EXPECT_FALSE(c.insert("Smith, John"));
  EXPECT_TRUE(c.insert("Smith, Jo"));
  // A prefix sorts before the longer string, and capitals before small letters ('S' is 0x53, 's'
  // is 0x73), so "smith, john" is a separate key and comes last.
  EXPECT_EQ(all(c), (std::vector<std::string>{"Adams, Al", "Smith, Jo", "Smith, John", "smith, john"}));
  // Starts at a value no search here returns, so an index left unset would show.
  size_t at = 99;
  EXPECT_TRUE(c.search("Smith, John", at));
  EXPECT_EQ(at, 2u);
  EXPECT_FALSE(c.search("Baker", at));
  EXPECT_EQ(at, 1u);  // where it would go
  c.atRemove(0);
  c.atRemove(10);  // past the end: nothing
  EXPECT_EQ(c.count(), 3u);
  // Three strings are left, so index 7 is past the end and reads as an empty string.
  EXPECT_EQ(c.at(7), "");
}

TEST(Collections, OrderedStringsKeepInsertionOrderAndDuplicates) {
  TOrderedStringCollection c;
  c.insert("4/5/95 Lions");
  c.insert("3/1/95 Bears");
  c.insert("4/5/95 Lions");
  EXPECT_EQ(all(c), (std::vector<std::string>{"4/5/95 Lions", "3/1/95 Bears", "4/5/95 Lions"}));
  // Removal goes by position, so the equal strings on both sides stay.
  c.atRemove(1);
  EXPECT_EQ(all(c), (std::vector<std::string>{"4/5/95 Lions", "4/5/95 Lions"}));
}

TEST(Collections, SortedCollectionOfOtherTypesWithAndWithoutDuplicates) {
  struct ByFirst {
    bool operator()(const std::pair<int, char>& a, const std::pair<int, char>& b) const { return a.first < b.first; }
  };
  TSortedCollection<std::pair<int, char>, ByFirst> s;
  EXPECT_TRUE(s.insert({3, 'a'}));
  EXPECT_TRUE(s.insert({1, 'b'}));
  // Only the number is compared, so {3, 'c'} equals {3, 'a'} and is dropped; allowing duplicates
  // afterwards does not bring it back.
  EXPECT_FALSE(s.insert({3, 'c'}));
  s.duplicates = true;
  EXPECT_TRUE(s.insert({3, 'd'}));
  std::string order;
  for (const auto& p : s) order += p.second;
  EXPECT_EQ(order, "bad");  // an equal key goes after the ones there

  TCollection<const int*> refs;  // holds without owning
  int x = 5, y = 6;
  refs.insert(&x);
  refs.atInsert(0, &y);
  EXPECT_EQ(*refs.at(0), 6);
  EXPECT_EQ(refs.indexOf(&x), 1u);
  // A missing item gives count(), here 2, so callers must compare with that before using the
  // index.
  EXPECT_EQ(refs.indexOf(nullptr), refs.count());
}

}  // namespace
