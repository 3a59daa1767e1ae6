#include "storage/gameEntry.h"

#include <ostream>

std::ostream& operator<<(std::ostream& os, const gameEntry& e) {
  return os << '"' << e.description << "\" in " << e.path;
}
