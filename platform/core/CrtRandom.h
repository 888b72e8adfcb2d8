#pragma once
// The pseudo-random sequence of the Microsoft C runtime (linear congruential,
// 0 to 32767), so RAND and random style codes repeat their Windows values for
// a given seed. State is process-wide, as the runtime's is per thread; the
// model uses it on the user-interface thread only.

namespace Platform {

constexpr int kCrtRandMax = 32767;

void CrtSrand(unsigned int seed);
int CrtRand();

}  // namespace Platform
