#pragma once

#include <cstdlib>

// How many rounds a randomized test runs: the count the environment
// variable asks for when it is set, else the build's own (the sanitizer
// build usually runs fewer, each round costing many times more there).
inline int RepeatCount(const char* variable, int builtIn) {
  const char* asked = std::getenv(variable);
  return asked ? std::atoi(asked) : builtIn;
}
