/*
 * Writes pictures and attachments into the media folder of a running save and looks their
 * references up again on reading. The state is shared through static members of DGDocument. A
 * newly stored picture is named after the current m_nResID, and AddReference builds the id from
 * that same number before advancing it, so each store needs its AddReference before the next
 * store, or two contents could claim one name. An empty name means nothing was stored.
 */
#include "model/document/package/PackageMedia.h"

#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "base/StringConversions.h"
#include "model/document/DGDocument.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;

namespace PackageMedia {

namespace {

constexpr char kReferencePrefix[] = "rId";
constexpr char kMediaTarget[] = "../media/";

// A file name in the media folder of the running save.
fs::path MediaFile(const std::string& name) {
  // Plain concatenation, so m_wsMediaPath must already end in a separator.
  return Platform::PathFromWide(DGDocument::m_wsMediaPath + UTF8ToWCS(name));
}

std::string ImageStem() { return "image" + std::to_string(DGDocument::m_nResID); }

std::string Failed() {
  DGDocument::m_bSaveFailed = true;
  return {};
}

// True for the names pictures are stored under: "image", digits, then the
// end or a dot.
bool IsPictureName(const std::wstring& name) {
  constexpr std::wstring_view stem = L"image";
  if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) return false;
  size_t at = stem.size();
  if (!std::iswdigit(name[at])) return false;
  while (at < name.size() && std::iswdigit(name[at])) ++at;
  return at == name.size() || name[at] == L'.';
}

// The name itself when no media file has it and no picture can get it;
// otherwise base + " (n)" + extension with the first free n from 2.
std::string FreeAttachmentName(const std::wstring& name) {
  // A name whose only dot comes first, such as .profile, is all base, so the number goes at its
  // end.
  const size_t dot = name.rfind(L'.');
  const std::wstring base = dot == std::wstring::npos || dot == 0 ? name : name.substr(0, dot);
  const std::wstring extension = base.size() == name.size() ? L"" : name.substr(dot);
  std::error_code error;
  std::wstring candidate = name;
  // image3.png becomes image3 (2).png even when no such file exists yet, since a later picture may
  // take that name. On an error exists gives false, which lets the loop end.
  for (int n = 2; IsPictureName(candidate) || fs::exists(MediaFile(WCSToUTF8(candidate)), error); ++n)
    candidate = base + L" (" + std::to_wstring(n) + L")" + extension;
  return WCSToUTF8(candidate);
}

}  // namespace

bool IsSaving() { return DGDocument::m_bSaveZEV; }

std::string StoreBitmap(Gdiplus::Bitmap* bitmap, const Gdiplus::GUID& format) {
  if (!bitmap) return {};
  std::string name = DGDocument::ExistInSavedList(bitmap);
  if (!name.empty()) return name;
  std::wstring extension;
  const std::string stem = ImageStem();
  if (!ImageUtil::SaveImageToFile(bitmap, Platform::WideFromPath(MediaFile(stem)), extension, format)) return Failed();
  name = stem + "." + WCSToUTF8(extension);
  // Recorded only after the file is written, so no bitmap is linked to a name that has no file.
  DGDocument::m_mapBitmaps[bitmap] = name;
  return name;
}

std::string StoreBytes(std::string_view bytes, const std::string& extension) {
  const std::string name = ImageStem() + "." + extension;
  std::ofstream out(MediaFile(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer first, so a full disk shows in the stream state tested next, as a
  // failed open does.
  out.close();
  return out ? name : Failed();
}

std::string StorePicture(const std::string& bytes, const std::string& extension) {
  // Keyed by the full bytes; a repeat keeps the extension of the first store, whatever is passed
  // now.
  if (const auto stored = DGDocument::m_mapPictureFiles.find(bytes); stored != DGDocument::m_mapPictureFiles.end())
    return stored->second;
  std::string name = StoreBytes(bytes, extension);
  if (!name.empty()) DGDocument::m_mapPictureFiles.emplace(bytes, name);
  return name;
}

std::string StoreAttachment(const std::wstring& source, const std::wstring& name) {
  const fs::path from = Platform::PathFromWide(source);
  if (!Platform::IsReadableFile(from)) return {};
  // Made safe first, so that the search for a free name tests the name that will be used.
  const std::string stored = FreeAttachmentName(SafeFileName(name));
  std::error_code error;
  fs::copy_file(from, MediaFile(stored), fs::copy_options::overwrite_existing, error);
  return error ? Failed() : stored;
}

std::string AddReference(rapidxml::xml_node<>* element, const std::string& fileName) {
  // With m_nResID at 7 this gives rId7, matching a just-stored image7, and leaves 8 for the next.
  const std::string id = kReferencePrefix + std::to_string(DGDocument::m_nResID++);
  SectionXml::AddAttribute(element, "Res", id);
  if (rapidxml::xml_node<>* relation = SectionXml::AppendElement(DGDocument::m_pRelsNode, "Relationship")) {
    SectionXml::AddAttribute(relation, "Id", id);
    SectionXml::AddAttribute(relation, "Target", kMediaTarget + fileName);
  }
  return id;
}

const std::wstring* FindReference(std::string_view id) {
  const auto found = DGDocument::m_mapRels.find(std::string(id));
  // Points into the map, so it lasts only as long as the entry.
  return found == DGDocument::m_mapRels.end() ? nullptr : &found->second;
}

std::optional<std::string> ReadReference(std::string_view id) {
  const std::wstring* path = FindReference(id);
  if (!path) return std::nullopt;
  return Platform::ReadFileContent(Platform::PathFromWide(*path));
}

std::wstring SafeFileName(const std::wstring& name) {
  std::wstring safe = name;
  for (wchar_t& c : safe)
    if (c == L'/' || c == L'\\' || c == L':' || c < 0x20 || c == 0x7F) c = L'_';
  // An empty name also gives npos here; a name of two dots would mean the parent folder.
  if (safe.find_first_not_of(L'.') == std::wstring::npos) return L"attachment";
  return safe;
}

}  // namespace PackageMedia
