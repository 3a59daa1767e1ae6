#include "records/playerRecordList.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "records/textIo.h"

playerRecordList::playerRecordList(const playerRecordList& other) {
  records.reserve(other.records.size());
  for (const auto& r : other.records) records.push_back(std::make_unique<playerRecord>(*r));
}

playerRecordList& playerRecordList::operator=(const playerRecordList& other) {
  if (this != &other) {
    playerRecordList copy(other);
    records.swap(copy.records);
  }
  return *this;
}

int playerRecordList::compare(const playerRecord& a, const playerRecord& b) {
  const int byLast = compareBytes(a.getName().getLastName(), b.getName().getLastName());
  if (byLast != 0) return byLast;
  return compareBytes(a.getName().getFirstName(), b.getName().getFirstName());
}

std::size_t playerRecordList::lowerBound(const playerName& names) const {
  std::size_t lo = 0, hi = records.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    // compare() is positive when the record sorts before `names`.
    if (records[mid]->getName().compare(names) > 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

playerRecord* playerRecordList::insert(std::unique_ptr<playerRecord> record) {
  if (!record) return nullptr;
  const std::size_t at = lowerBound(record->getName());
  if (at < records.size() && records[at]->getName().sameNames(record->getName())) return nullptr;
  playerRecord* held = record.get();
  records.insert(records.begin() + static_cast<std::ptrdiff_t>(at), std::move(record));
  return held;
}

playerRecord* playerRecordList::findPlayerRec(std::string_view displayName) {
  for (auto& r : records)
    if (r->getName().compareS(displayName) == 0) return r.get();
  return nullptr;
}

const playerRecord* playerRecordList::findPlayerRec(std::string_view displayName) const {
  return const_cast<playerRecordList*>(this)->findPlayerRec(displayName);
}

playerRecord* playerRecordList::find(const playerName& names) {
  const std::size_t at = lowerBound(names);
  if (at < records.size() && records[at]->getName().sameNames(names)) return records[at].get();
  return nullptr;
}

const playerRecord* playerRecordList::find(const playerName& names) const {
  return const_cast<playerRecordList*>(this)->find(names);
}

std::unique_ptr<playerRecord> playerRecordList::remove(const playerName& names) {
  const std::size_t at = lowerBound(names);
  if (at >= records.size() || !records[at]->getName().sameNames(names)) return nullptr;
  std::unique_ptr<playerRecord> taken = std::move(records[at]);
  records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
  return taken;
}

void playerRecordList::read(std::istream& in) {
  records.clear();
  while (!atEnd(in)) {
    auto record = std::make_unique<playerRecord>();
    if (!record->read(in)) break;
    if (record->getName().getLastName().empty()) continue;
    records.push_back(std::move(record));
  }
  // One stable sort instead of an insertion per record; of equal names the
  // first read is kept, as if the records had been inserted one by one.
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
  records.erase(std::unique(records.begin(), records.end(),
                            [](const auto& a, const auto& b) { return a->getName().sameNames(b->getName()); }),
                records.end());
}

void playerRecordList::write(std::ostream& out) const {
  for (const auto& r : records) r->write(out);
}

std::ostream& operator<<(std::ostream& os, const playerRecordList& list) {
  os << "playerRecordList(" << list.size() << ")";
  for (std::size_t i = 0; i < list.size(); ++i) os << "\n  " << list[i];
  return os;
}
