#pragma once
// Well-known folders, mapped from their Windows meanings to XDG and the
// executable's own folder.
#include <filesystem>

namespace Platform {

// The folder of the running executable (/proc/self/exe), where the shipped
// data folders (config, Config, lang, ...) live.
std::filesystem::path ProgramFolder();
// Replaces the executable's folder, for tools and tests that run elsewhere;
// an empty path restores the real one.
void SetProgramFolder(const std::filesystem::path& folder);

// $XDG_DOCUMENTS_DIR, else ~/Documents.
std::filesystem::path DocumentsFolder();
// $XDG_CONFIG_HOME/Quillo, else ~/.config/Quillo.
std::filesystem::path ConfigFolder();
// $TMPDIR, else /tmp.
std::filesystem::path TempFolder();

// Where a file that the design writes into the program folder really goes:
// the program folder when it is writable, else the same name in the user's
// configuration folder (created on demand).
std::filesystem::path WritableProgramFile(const std::filesystem::path& name);

}  // namespace Platform
