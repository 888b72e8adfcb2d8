#pragma once
// How large a compressed entry may become. Documents never hold parts near
// these sizes, so anything beyond them is damage or a decompression bomb:
// an entry (or gzip file) may inflate to at most 2 GiB, and beyond its first
// MiB to at most 1000 times its compressed size (deflate cannot reach much
// more than 1030 times, so only claims no real data makes are refused).
#include <cstdint>

inline constexpr uint64_t kMaxInflatedSize = uint64_t{2} << 30;
inline constexpr uint64_t kMaxInflateRatio = 1000;
inline constexpr uint64_t kRatioFreeSize = uint64_t{1} << 20;

// True when compressedSize bytes may inflate to inflatedSize bytes.
inline bool IsInflatedSizeAllowed(uint64_t compressedSize, uint64_t inflatedSize) {
  if (inflatedSize > kMaxInflatedSize) return false;
  return inflatedSize <= kRatioFreeSize || inflatedSize / kMaxInflateRatio <= compressedSize;
}
