/*
 * Puts malloc and free behind the global new and delete, counting the blocks alive and making one
 * chosen allocation fail. Allocate and Free share the two counters, and the operators only forward
 * to them.
 */
#include "model/formula/sheet/tests/FailingAllocator.h"

#include <cstdlib>
#include <new>

namespace {

long g_live = 0;
// -1 means disarmed, otherwise the number of allocations that still succeed: with 2, two succeed
// and the third throws.
long g_countdown = -1;

void* Allocate(std::size_t size) {
  if (g_countdown == 0) {
    // Disarming comes before the throw, so the code that handles the failure can allocate again.
    g_countdown = -1;
    throw std::bad_alloc();
  }
  if (g_countdown > 0) --g_countdown;
  // malloc may return null for size 0, but operator new must not.
  void* block = std::malloc(size ? size : 1);
  if (!block) throw std::bad_alloc();
  ++g_live;
  return block;
}

void* AllocateOrNull(std::size_t size) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void Free(void* block) noexcept {
  // Deleting null is legal and was never counted.
  if (!block) return;
  --g_live;
  std::free(block);
}

}  // namespace

namespace FailingAllocator {

long Live() { return g_live; }

void FailAfter(long count) { g_countdown = count < 0 ? -1 : count; }

}  // namespace FailingAllocator

// Every form is replaced, so that no block crosses between this allocator
// and the default one.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Free(block); }
