/*
 * Works out folders from environment variables with fixed fallbacks, afresh on each call; only the
 * program folder's override is kept between calls. WritableProgramFile builds on the others to
 * choose between the program and configuration folders.
 */
#include "platform/core/Folders.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace Platform {
namespace fs = std::filesystem;
namespace {

fs::path& ProgramFolderOverride() {
  static fs::path folder;
  return folder;
}

fs::path EnvironmentFolder(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable set to nothing counts as unset.
  return value && *value ? fs::path(value) : fs::path();
}

fs::path HomeFolder() {
  fs::path home = EnvironmentFolder("HOME");
  // Without HOME, the documents and configuration fallbacks land under the temporary folder.
  return home.empty() ? TempFolder() : home;
}

bool IsWritableFolder(const fs::path& folder) { return !folder.empty() && access(folder.c_str(), W_OK) == 0; }

}  // namespace

fs::path ProgramFolder() {
  if (!ProgramFolderOverride().empty()) return ProgramFolderOverride();
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  // When the link cannot be read, the current folder stands in.
  return error ? fs::current_path(error) : exe.parent_path();
}

void SetProgramFolder(const fs::path& folder) { ProgramFolderOverride() = folder; }

fs::path DocumentsFolder() {
  const fs::path xdg = EnvironmentFolder("XDG_DOCUMENTS_DIR");
  return xdg.empty() ? HomeFolder() / "Documents" : xdg;
}

fs::path ConfigFolder() {
  const fs::path xdg = EnvironmentFolder("XDG_CONFIG_HOME");
  return (xdg.empty() ? HomeFolder() / ".config" : xdg) / "Quillo";
}

fs::path TempFolder() {
  const fs::path tmp = EnvironmentFolder("TMPDIR");
  return tmp.empty() ? fs::path("/tmp") : tmp;
}

fs::path WritableProgramFile(const fs::path& name) {
  const fs::path program = ProgramFolder();
  const fs::path inProgram = program / name;
  // Tests the folder that would hold the file, not the file itself: for "lang/a.txt" that is lang
  // in the program folder, and a missing lang leads to the fallback.
  if (IsWritableFolder(inProgram.parent_path())) return inProgram;
  const fs::path fallback = ConfigFolder() / name;
  std::error_code ignored;  // a failure shows when the caller opens the file
  fs::create_directories(fallback.parent_path(), ignored);
  return fallback;
}

}  // namespace Platform
