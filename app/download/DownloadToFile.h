#pragma once
// A web address saved into a file, and never half of it: the bytes go to a
// new file beside the target, which takes the target's name only when the
// whole body arrived with status 200. On any failure, a stop or another
// status that file is removed and the target is left as it was, so a
// caller that looks for the file finds it only after a good download.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/net/HttpTransfer.h"

namespace Download {

// The largest file taken: far above any template or library the program
// offers, and low enough that no server can fill the disk through it.
constexpr std::uint64_t kMaxFileBytes = 64ull * 1024 * 1024;

// The limits of a file download: the update check's time-outs, and files
// up to kMaxFileBytes (a longer one fails).
Platform::HttpLimits FileLimits();

// Downloads the address into the file. The outcome is complete with status
// 200 exactly when the file now holds the body; a file that could not be
// written or renamed gives kSinkFailed.
[[nodiscard]] Platform::HttpOutcome ToFile(const std::string& address, const std::filesystem::path& file,
                                           const Platform::HttpProgressHook& progress = {},
                                           const Platform::HttpLimits& limits = FileLimits());

}  // namespace Download
