#pragma once
// File calls that std::filesystem does not offer: opening a file to learn that
// it can be read, and creating a file only when its name is free.
#include <filesystem>
#include <string_view>
#include <system_error>

namespace Platform {

// True when path names something other than a folder that this process can
// open for reading.
bool IsReadableFile(const std::filesystem::path& path);

// Creates an empty file only when nothing of that name exists, so two callers,
// even in two processes, never share it. On failure error says why:
// std::errc::file_exists when the name is taken.
bool CreateNewFile(const std::filesystem::path& path, std::error_code& error);

// A new, empty file in folder, named prefix and six characters the C library
// chooses; an empty path when none could be made.
std::filesystem::path CreateUniqueFile(const std::filesystem::path& folder, std::string_view prefix);

}  // namespace Platform
