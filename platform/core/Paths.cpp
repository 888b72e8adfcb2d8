/*
 * Converts through the UTF-8 helpers, so a path with malformed bytes comes back holding U+FFFD.
 */
#include "platform/core/Paths.h"

#include "platform/core/Utf.h"

namespace Platform {

std::filesystem::path PathFromWide(std::wstring_view path) { return std::filesystem::path(WideToUtf8(path)); }

std::wstring WideFromPath(const std::filesystem::path& path) { return Utf8ToWide(path.native()); }

}  // namespace Platform
