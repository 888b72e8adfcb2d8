#pragma once
// Paths arrive as wide display text; the file system takes UTF-8 bytes. The
// conversion is explicit so it never depends on the process locale.
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

std::filesystem::path PathFromWide(std::wstring_view path);
std::wstring WideFromPath(const std::filesystem::path& path);

}  // namespace Platform
