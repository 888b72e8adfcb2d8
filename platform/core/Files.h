#pragma once
// File calls that std::filesystem does not offer: opening a file to learn that
// it can be read, creating a file only when its name is free, replacing a
// file's content in one step and finding the scratch files of that step.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Platform {

// True when path names something other than a folder that this process can
// open for reading.
[[nodiscard]] bool IsReadableFile(const std::filesystem::path& path);

// Creates an empty file only when nothing of that name exists, so two callers,
// even in two processes, never share it. On failure error says why:
// std::errc::file_exists when the name is taken.
[[nodiscard]] bool CreateNewFile(const std::filesystem::path& path, std::error_code& error);

// A new, empty file in folder, named prefix and six characters the C library
// chooses; an empty path when none could be made.
[[nodiscard]] std::filesystem::path CreateUniqueFile(const std::filesystem::path& folder, std::string_view prefix);

// Replaces the file's content as one step: the bytes go to a new file beside
// it, reach the disk, and that file is renamed over the old one, so a crash
// leaves either the old file or the new one, never a part. A file that
// existed keeps its permissions. On failure nothing of the old file changed,
// no scratch file is left, and error says why. The scratch file is named
// "." + the file's name + "." + this process's mark (ProcessMark.h) + "."
// and six characters, so that one left by a killed process can be found.
[[nodiscard]] bool ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                                      std::error_code& error);

// Writes the new content of a file into the scratch file it is given; false
// (with error saying why, where it knows) gives up the replacement.
using ScratchWriter = std::function<bool(const std::filesystem::path& scratch, std::error_code& error)>;

// The same, for content that another writer puts into the scratch file (an
// archive, say): the scratch file is empty and has the permissions the
// replaced file had. When write fails, the file stays as it was.
[[nodiscard]] bool ReplaceFileBy(const std::filesystem::path& path, const ScratchWriter& write, std::error_code& error);

// Deletes the scratch files that ReplaceFileContent of processes no longer
// running left beside the file; those of running processes stay.
void RemoveStaleScratchFiles(const std::filesystem::path& path);

// The whole content of a regular file; nothing for a folder, a device or a
// file that cannot be read to its end.
[[nodiscard]] std::optional<std::string> ReadFileContent(const std::filesystem::path& path);

// The first count bytes of a file, for telling its kind; fewer for a
// shorter file, none for one that cannot be read.
[[nodiscard]] std::string ReadFileStart(const std::filesystem::path& path, size_t count);

}  // namespace Platform
