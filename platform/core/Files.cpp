#include "platform/core/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/ProcessMark.h"

namespace Platform {

bool IsReadableFile(const std::filesystem::path& path) {
  // One descriptor answers both questions, so the file cannot change between them.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  const bool isFile = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
  ::close(fd);
  return isFile;
}

bool CreateNewFile(const std::filesystem::path& path, std::error_code& error) {
  const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) {
    error.assign(errno, std::generic_category());
    return false;
  }
  ::close(fd);
  error.clear();
  return true;
}

std::filesystem::path CreateUniqueFile(const std::filesystem::path& folder, std::string_view prefix) {
  std::string pattern = (folder / (std::string(prefix) + "XXXXXX")).native();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return {};
  ::close(fd);
  return pattern;
}

namespace {

// The six characters mkstemp puts in place of its "XXXXXX".
constexpr size_t kUniqueLength = 6;

// "." + the file's name + ".": every scratch file of the file begins so.
std::string ScratchPrefix(const std::filesystem::path& path) { return "." + path.filename().native() + "."; }

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = EIO;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The permissions the new content gets: those of the file it replaces, else
// what a new file would get under the process's umask.
mode_t ModeFor(const std::filesystem::path& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Brings the file's content to the disk before it is renamed into place.
bool SyncToDisk(const std::filesystem::path& path, std::error_code& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  bool done = fd >= 0 && ::fsync(fd) == 0;
  if (!done) error.assign(errno, std::generic_category());
  if (fd >= 0) ::close(fd);
  return done;
}

}  // namespace

bool ReplaceFileBy(const std::filesystem::path& path, const ScratchWriter& write, std::error_code& error) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::string scratch = (folder / (ScratchPrefix(path) + OwnProcessMark() + ".XXXXXX")).native();
  const int fd = ::mkstemp(scratch.data());
  if (fd < 0) {
    error.assign(errno, std::generic_category());
    return false;
  }
  const bool prepared = ::fchmod(fd, ModeFor(path)) == 0;
  if (!prepared) error.assign(errno, std::generic_category());
  ::close(fd);
  bool done = prepared && write(scratch, error) && SyncToDisk(scratch, error);
  if (done && ::rename(scratch.c_str(), path.c_str()) != 0) {
    done = false;
    error.assign(errno, std::generic_category());
  }
  if (!done) {
    if (!error) error = std::make_error_code(std::errc::io_error);
    ::unlink(scratch.c_str());
    return false;
  }
  error.clear();
  return true;
}

bool ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes, std::error_code& error) {
  return ReplaceFileBy(
      path,
      [bytes](const std::filesystem::path& scratch, std::error_code& writeError) {
        const int fd = ::open(scratch.c_str(), O_WRONLY | O_CLOEXEC);
        bool done = fd >= 0 && WriteAll(fd, bytes);
        if (!done) writeError.assign(errno, std::generic_category());
        if (fd >= 0 && ::close(fd) != 0 && done) {
          done = false;
          writeError.assign(errno, std::generic_category());
        }
        return done;
      },
      error);
}

void RemoveStaleScratchFiles(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  const std::string stem = ScratchPrefix(path);
  std::error_code error;  // a folder that cannot be listed has nothing to remove
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().native();
    if (!name.starts_with(stem) || name.size() < stem.size() + kUniqueLength + 1) continue;
    const size_t markEnd = name.size() - kUniqueLength - 1;
    if (name[markEnd] != '.') continue;
    const std::string_view mark = std::string_view(name).substr(stem.size(), markEnd - stem.size());
    // A link or folder of that name was never made here.
    if (OwnerOfMark(mark) == MarkOwner::kGone && entry.is_regular_file(error) && !entry.is_symlink(error))
      std::filesystem::remove(entry.path(), error);
  }
}

std::string ReadFileStart(const std::filesystem::path& path, size_t count) {
  // A stream reading a folder throws from inside the library, and one on a
  // pipe waits for a writer: only a regular file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  std::string start(count, '\0');
  size_t filled = 0;
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    while (filled < count) {
      const ssize_t got = ::read(fd, start.data() + filled, count - filled);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      filled += static_cast<size_t>(got);
    }
  }
  ::close(fd);
  start.resize(filled);
  return start;
}

std::optional<std::string> ReadFileContent(const std::filesystem::path& path) {
  std::error_code error;
  // Reading a folder through a stream throws from inside the library.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace Platform
