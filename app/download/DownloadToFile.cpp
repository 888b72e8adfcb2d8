/*
 * Fetches an address into a uniquely named file in the target's folder and renames it to the
 * target once the transfer and the closing of the file have both succeeded. A failure after that
 * file is created removes it before returning. The returned outcome is the transfer's own, with
 * failure and message replaced when the file side went wrong.
 */
#include "app/download/DownloadToFile.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "platform/core/Files.h"

namespace Download {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

Platform::HttpOutcome Failed(Platform::HttpOutcome outcome, const char* message) {
  outcome.failure = Platform::HttpFailure::kSinkFailed;
  outcome.message = message;
  return outcome;
}

}  // namespace

Platform::HttpLimits FileLimits() {
  Platform::HttpLimits limits;
  limits.maxBytes = kMaxFileBytes;
  limits.overflow = Platform::HttpLimits::Overflow::kFail;
  return limits;
}

Platform::HttpOutcome ToFile(const std::string& address, const std::filesystem::path& file,
                             const Platform::HttpProgressHook& progress, const Platform::HttpLimits& limits) {
  // A bare name such as library.dgt has no parent path, so the current folder is used.
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  // Beside the target, so that the rename stays on one file system.
  const std::filesystem::path partial =
      Platform::CreateUniqueFile(folder, "." + file.filename().native() + ".download-");
  if (partial.empty()) return Failed({}, "The file could not be created.");
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(partial.c_str(), "wb"));
  std::error_code ignored;
  if (!out) {
    std::filesystem::remove(partial, ignored);
    return Failed({}, "The file could not be created.");
  }
  Platform::HttpOutcome outcome = Platform::HttpGet(
      address, limits,
      [&out](std::string_view bytes) { return std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size(); },
      progress);
  // Closing writes out what is still buffered, so a full disk may show only here; release keeps
  // the smart pointer from closing the file a second time.
  const bool written = std::fclose(out.release()) == 0;
  if (!outcome.IsCompleteWithStatus200() || !written) {
    std::filesystem::remove(partial, ignored);
    return written ? outcome : Failed(outcome, "The received data could not be written.");
  }
  std::error_code renamed;
  std::filesystem::rename(partial, file, renamed);
  if (renamed) {
    std::filesystem::remove(partial, ignored);
    return Failed(outcome, "The file could not be put in place.");
  }
  return outcome;
}

}  // namespace Download
