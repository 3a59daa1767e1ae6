/*
 * Writes a list as its count, then each text quoted on its own line.
 */
#include "storage/schedList.h"

#include <ostream>

std::ostream& operator<<(std::ostream& os, const schedList& list) {
  os << "schedList(" << list.size() << ")";
  for (const std::string& text : list) os << "\n  \"" << text << '"';
  return os;
}
