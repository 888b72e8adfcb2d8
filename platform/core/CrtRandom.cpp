#include "platform/core/CrtRandom.h"

#include <cstdint>

namespace Platform {
namespace {
uint32_t g_state = 1;  // the runtime's seed before any srand call
}

void CrtSrand(unsigned int seed) { g_state = seed; }

int CrtRand() {
  g_state = g_state * 214013u + 2531011u;
  return static_cast<int>((g_state >> 16) & 0x7FFF);
}

}  // namespace Platform
