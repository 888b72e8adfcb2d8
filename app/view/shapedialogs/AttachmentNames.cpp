/*
 * Works out the names attached files are stored and copied under, and carries out the change.
 * Names and extensions are cut from wide strings; the extension of the attached path wins over the
 * one typed. Setting and removing go through AttachmentEdit, copying through std::filesystem.
 */
#include "app/view/shapedialogs/AttachmentNames.h"

#include <filesystem>
#include <system_error>

#include "model/document/AttachmentEdit.h"
#include "platform/core/Paths.h"

namespace AttachmentNames {
namespace {

// Both slashes count as separators; a path ending in one gives an empty name.
size_t NameStart(const std::wstring& path) {
  const size_t separator = path.find_last_of(L"/\\");
  return separator == std::wstring::npos ? 0 : separator + 1;
}

// Base and extension of a name split at its last ".".
std::pair<std::wstring, std::wstring> SplitAtLastPoint(const std::wstring& name) {
  const size_t point = name.rfind(L'.');
  if (point == std::wstring::npos) return {name, std::wstring()};
  return {name.substr(0, point), name.substr(point + 1)};
}

}  // namespace

std::wstring FileNameOf(const std::wstring& path) { return path.substr(NameStart(path)); }

std::wstring ExtensionOf(const std::wstring& path) { return SplitAtLastPoint(FileNameOf(path)).second; }

// The path "C:\a\plan.pdf" with the name "Notes.txt" gives "Notes.pdf". The comparison is
// case-sensitive.
std::wstring StoredName(const std::wstring& path, const std::wstring& name) {
  const std::wstring given = name.empty() ? FileNameOf(path) : name;
  const auto [base, extension] = SplitAtLastPoint(given);
  const std::wstring pathExtension = ExtensionOf(path);
  if (extension == pathExtension) return given;
  // A path without extension leaves the base alone, with no bare point.
  return pathExtension.empty() ? base : base + L"." + pathExtension;
}

// The extension is added, not exchanged: "copy.txt" for a pdf becomes "copy.txt.pdf".
std::wstring CopyTarget(const std::wstring& target, const std::wstring& attachedPath) {
  const std::wstring extension = ExtensionOf(attachedPath);
  // A file without extension gives none to add.
  if (extension.empty() || ExtensionOf(target) == extension) return target;
  return target + L"." + extension;
}

// An empty path means removal, whatever the name.
bool Apply(DGItem& item, const std::wstring& path, const std::wstring& name) {
  return path.empty() ? AttachmentEdit::Remove(item) : AttachmentEdit::Set(item, path, StoredName(path, name));
}

// An existing target is not overwritten; the copy then fails and returns false.
bool CopyAttachedFile(const std::wstring& attachedPath, const std::wstring& target) {
  std::error_code error;
  return std::filesystem::copy_file(Platform::PathFromWide(attachedPath), Platform::PathFromWide(target),
                                    std::filesystem::copy_options::none, error) &&
         !error;
}

}  // namespace AttachmentNames
