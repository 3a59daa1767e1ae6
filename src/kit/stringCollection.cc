#include "kit/stringCollection.h"

namespace {
const std::string kNone;
}

const std::string& TStringCollection::at(size_t index) const {
  return index < items_.count() ? items_.at(index) : kNone;
}

const std::string& TOrderedStringCollection::at(size_t index) const {
  return index < items_.count() ? items_.at(index) : kNone;
}
