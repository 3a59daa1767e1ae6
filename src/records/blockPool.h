#pragma once
// A pool of equal blocks for objects made and dropped by the thousand (the
// player records of a season's games): taking a block and giving it back
// are each a step along a list of free blocks, where the general allocator
// would search its bins. Blocks are cut from chunks that are kept for the
// life of the program, so a record dropped at exit (after every static
// object) still has its pool; a block given back serves the next record.
// One thread only, as the whole program.
//
// Under AddressSanitizer each block is an allocation of its own, so that a
// record used after it was dropped is still found.

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SCORELOFT_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SCORELOFT_POOL_OFF 1
#endif
#endif

template <std::size_t Size, std::size_t Align>
class blockPool {
 public:
  // A block of Size bytes aligned to Align; throws std::bad_alloc as new does.
  static void* take() {
#ifdef SCORELOFT_POOL_OFF
    return ::operator new (Size, std::align_val_t{Align});
#else
    if (freeList == nullptr) addChunk();
    node* block = freeList;
    freeList = block->next;
    return block;
#endif
  }
  // Gives back a block that take() gave.
  static void giveBack(void* block) noexcept {
#ifdef SCORELOFT_POOL_OFF
    ::operator delete (block, std::align_val_t{Align});
#else
    if (block == nullptr) return;
    node* n = static_cast<node*>(block);
    n->next = freeList;
    freeList = n;
#endif
  }

 private:
  union node {
    node* next;
    alignas(Align) unsigned char bytes[Size];
  };
  static constexpr std::size_t kBlocksPerChunk = 16;

  // A chunk's blocks on the free list; the chunk itself is never given back.
  static void addChunk() {
    node* chunk = static_cast<node*>(::operator new (sizeof(node) * kBlocksPerChunk, std::align_val_t{alignof(node)}));
    for (std::size_t i = kBlocksPerChunk; i-- > 0;) {
      chunk[i].next = freeList;
      freeList = &chunk[i];
    }
  }

  static inline node* freeList = nullptr;
};
