#include "storage/fileChanges.h"

#include <atomic>

namespace {

std::atomic<std::uint64_t> changes{0};

}  // namespace

std::uint64_t fileChangeCount() { return changes.load(std::memory_order_acquire); }

void noteFileChange() { changes.fetch_add(1, std::memory_order_acq_rel); }
