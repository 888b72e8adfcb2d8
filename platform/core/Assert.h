#pragma once
// QUILLO_ASSERT(condition): a contract that the code relies on and that no
// caller can break without a fault of its own (an index in range, a link
// that points back, a path whose types are well formed). The strict
// configuration (QUILLO_ASSERTIONS) checks it and stops the process at the
// first broken one, printing the file, line and condition; other builds
// compile it away without evaluating the condition. The platform layer
// holds it so that every layer above can use the same check.

namespace Platform {

// Prints "file:line: assertion failed: condition" to the standard error and
// aborts.
[[noreturn]] void AssertionFailed(const char* file, int line, const char* condition);

}  // namespace Platform

#ifdef QUILLO_ASSERTIONS
#define QUILLO_ASSERT(condition) \
  ((condition) ? static_cast<void>(0) : ::Platform::AssertionFailed(__FILE__, __LINE__, #condition))
#else
// sizeof keeps the names in the condition used without evaluating them.
#define QUILLO_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#endif
