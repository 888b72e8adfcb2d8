#pragma once
// A file copied into a gzip stream: the file-compression command's work,
// apart from its dialogs. The copy is whole or absent: a failure to read
// the file or to write the copy removes what was written of it.
#include <filesystem>

namespace GzipCopy {

// What went wrong, for the message the user reads.
enum class Result { kWritten, kSourceUnreadable, kTargetUnwritable };

// Writes the gzip stream of the source file to the target, replacing it.
Result Write(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace GzipCopy
