#include "app/view/GzipCopy.h"

#include <array>
#include <fstream>
#include <system_error>

#include "archive/CGZip.h"
#include "platform/core/Paths.h"

namespace {

// The block the copy reads and writes at a time.
constexpr size_t kBlock = 1024;

GzipCopy::Result CopyBlocks(std::ifstream& in, zlib::CGZip& out) {
  std::array<char, kBlock> block{};
  while (in) {
    in.read(block.data(), block.size());
    const auto count = static_cast<size_t>(in.gcount());
    if (count > 0 && !out.WriteBytes(block.data(), count)) return GzipCopy::Result::kTargetUnwritable;
  }
  // A read that stopped short of the end is a failure, not the end.
  if (!in.eof()) return GzipCopy::Result::kSourceUnreadable;
  return out.Close() ? GzipCopy::Result::kWritten : GzipCopy::Result::kTargetUnwritable;
}

}  // namespace

// Only a target this copy opened is removed: one that could not be opened
// (a folder, say) is not the copy's.
GzipCopy::Result GzipCopy::Write(const std::filesystem::path& source, const std::filesystem::path& target) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(source, error)) return Result::kSourceUnreadable;
  std::ifstream in(source, std::ios::binary);
  if (!in) return Result::kSourceUnreadable;
  zlib::CGZip out;
  if (!out.Open(Platform::WideFromPath(target), zlib::CGZip::modeWrite)) return Result::kTargetUnwritable;
  const Result result = CopyBlocks(in, out);
  if (result != Result::kWritten) {
    out.Close();
    std::filesystem::remove(target, error);
  }
  return result;
}
