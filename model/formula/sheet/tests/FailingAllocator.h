#pragma once
// The global allocation functions of a test binary that links
// FailingAllocator.cpp: a test can make one chosen allocation throw
// std::bad_alloc and count the blocks still alive afterwards.
namespace FailingAllocator {

// Blocks allocated and not yet freed.
long Live();
// The allocation `count` allocations from now throws (0: the next one);
// after throwing, allocations succeed again. A negative count disarms.
void FailAfter(long count);

}  // namespace FailingAllocator
