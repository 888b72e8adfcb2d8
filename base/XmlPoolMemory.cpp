#include "base/XmlPoolMemory.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <new>

namespace {

constexpr size_t kArenaSize = size_t{2} << 20;  // one huge page

// Heads every arena, at its start: the arenas are aligned to their size,
// so the head of the arena a block was cut from is found from the block's
// address alone. A block larger than an arena gets a mapping of its own,
// several arenas long, with the same head.
struct alignas(16) ArenaHead {
  size_t mappedBytes;
  std::atomic<size_t> users;  // blocks not yet released, and the thread cutting from it
};

constexpr size_t RoundUp(size_t bytes, size_t unit) { return (bytes + unit - 1) / unit * unit; }

// `bytes`, a multiple of the arena size, mapped at an address aligned to it.
char* MapAligned(size_t bytes) {
  void* mapped = mmap(nullptr, bytes + kArenaSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  char* const raw = static_cast<char*>(mapped);
  char* const aligned = reinterpret_cast<char*>(RoundUp(reinterpret_cast<uintptr_t>(raw), kArenaSize));
  if (aligned != raw) munmap(raw, static_cast<size_t>(aligned - raw));
  munmap(aligned + bytes, static_cast<size_t>(raw + kArenaSize - aligned));
  // Without huge pages (switched off, or none free) the kernel fills the
  // memory page by page as it would any other: nothing to report.
  madvise(aligned, bytes, MADV_HUGEPAGE);
  return aligned;
}

ArenaHead* NewArena(size_t bytes) { return new (MapAligned(bytes)) ArenaHead{bytes, {1}}; }

void Leave(ArenaHead* arena) {
  if (arena->users.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  const size_t bytes = arena->mappedBytes;
  arena->~ArenaHead();
  munmap(arena, bytes);
}

// The arena a thread cuts its blocks from, left when it is full or the
// thread ends.
class CurrentArena {
 public:
  CurrentArena() = default;
  CurrentArena(const CurrentArena&) = delete;
  CurrentArena& operator=(const CurrentArena&) = delete;
  ~CurrentArena() {
    if (m_arena) Leave(m_arena);
  }

  // `bytes`, a multiple of the head's alignment, no more than an arena
  // holds past its head.
  char* Cut(size_t bytes) {
    if (!m_arena || m_used + bytes > kArenaSize) {
      if (m_arena) Leave(m_arena);
      m_arena = NewArena(kArenaSize);
      m_used = sizeof(ArenaHead);
    }
    m_arena->users.fetch_add(1, std::memory_order_relaxed);
    char* const block = reinterpret_cast<char*>(m_arena) + m_used;
    m_used += bytes;
    return block;
  }

 private:
  ArenaHead* m_arena = nullptr;
  size_t m_used = 0;
};

thread_local CurrentArena t_current;

void* Allocate(size_t bytes) {
  bytes = RoundUp(bytes, alignof(ArenaHead));
  if (bytes <= kArenaSize - sizeof(ArenaHead)) return t_current.Cut(bytes);
  return NewArena(RoundUp(sizeof(ArenaHead) + bytes, kArenaSize)) + 1;
}

void Release(void* block) {
  Leave(reinterpret_cast<ArenaHead*>(reinterpret_cast<uintptr_t>(block) / kArenaSize * kArenaSize));
}

}  // namespace

void XmlPoolMemory::PrepareFor(rapidxml::xml_document<>& document, size_t textBytes) {
  // The pool releases its blocks through the functions it took them from,
  // so they change only once it holds none.
  document.clear();
  if (textBytes >= kLargeTextSize)
    document.set_allocator(Allocate, Release);
  else
    document.set_allocator(nullptr, nullptr);
}
