#include "platform/core/Guid.h"

#include <uuid/uuid.h>

namespace Platform {

std::optional<Guid> NewGuid() {
  uuid_t bytes;
  // The random form: the time-based one would carry the machine's address.
  uuid_generate_random(bytes);
  if (uuid_is_null(bytes)) return std::nullopt;
  Guid guid;
  guid.Data1 = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
  guid.Data2 = static_cast<uint16_t>((bytes[4] << 8) | bytes[5]);
  guid.Data3 = static_cast<uint16_t>((bytes[6] << 8) | bytes[7]);
  for (int i = 0; i < 8; ++i) guid.Data4[i] = bytes[8 + i];
  return guid;
}

}  // namespace Platform
