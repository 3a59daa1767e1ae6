#include "storage/storeResult.h"

#include <ostream>

std::ostream& operator<<(std::ostream& os, StoreResult result) {
  switch (result) {
    case StoreResult::ok: return os << "ok";
    case StoreResult::failed: return os << "failed";
    case StoreResult::namesTaken: return os << "namesTaken";
  }
  return os << "StoreResult(" << static_cast<int>(result) << ')';
}
