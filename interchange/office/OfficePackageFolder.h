#pragma once
// The folder tree an Office package is written into before it is zipped:
// a fresh stamped folder under the user's export folder, its subfolders,
// and the template parts copied in from the program's configuration.
#include <filesystem>
#include <string>

namespace OfficePackageFolder {

// The export folder for the name, stamped with the time. Another export of
// the same name within the same second would share the folder and leave
// its parts in this package, so a folder already holding files gives way
// to a numbered one.
std::wstring Fresh(const std::wstring& name);
// Creates the folder; true when it exists afterwards.
bool Make(const std::wstring& folder);
// Copies a template part over the package part; true when copied.
bool CopyTemplate(const std::filesystem::path& from, const std::wstring& to);
// The folder of the program's template parts of one package kind ("PX",
// "DX").
std::filesystem::path Templates(const char* kind);

}  // namespace OfficePackageFolder
