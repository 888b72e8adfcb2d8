/*
 * Ends the process at a broken contract, flushing the message first because abort may not.
 */
#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace Platform {

void AssertionFailed(const char* file, int line, const char* condition) {
  std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace Platform
