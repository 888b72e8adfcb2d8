#pragma once
// Globally unique identifiers in the Windows layout: a 32-bit, two 16-bit
// groups and eight bytes, made by the system's generator (libuuid).
#include <cstdint>
#include <optional>

namespace Platform {

struct Guid {
  uint32_t Data1 = 0;
  uint16_t Data2 = 0;
  uint16_t Data3 = 0;
  uint8_t Data4[8] = {};
};

// A new random identifier; nothing when the generator fails.
std::optional<Guid> NewGuid();

}  // namespace Platform
