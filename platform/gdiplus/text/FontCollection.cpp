/*
 * Answers counts, listings and membership from the one list that Names returns. The installed
 * collection asks FontSystem for it on each call, while a private one keeps the names gathered by
 * AddFontFile.
 */
#include "platform/gdiplus/text/FontCollection.h"

#include <algorithm>

#include "platform/gdiplus/text/FontFamily.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace Gdiplus {

Status FontCollection::GetFamilies(INT numSought, FontFamily* gpfamilies, INT* numFound) const {
  if (numSought < 0 || gpfamilies == nullptr || numFound == nullptr) return SetStatus(InvalidParameter);
  const std::vector<std::wstring> names = Names();
  const INT count = std::min(numSought, static_cast<INT>(names.size()));
  // Passing this collection makes a private family be looked up in its own list, through Contains,
  // rather than among the installed fonts.
  for (INT i = 0; i < count; ++i) gpfamilies[i] = FontFamily(names[i].c_str(), this);
  *numFound = count;
  return Ok;
}

bool FontCollection::Contains(const std::wstring& family) const {
  const std::vector<std::wstring> names = Names();
  return std::any_of(names.begin(), names.end(), [&](const std::wstring& name) { return SameFontName(name, family); });
}

std::vector<std::wstring> InstalledFontCollection::Names() const { return FontSystem::Instance().Families(); }

Status PrivateFontCollection::AddFontFile(const WCHAR* filename) {
  if (filename == nullptr) return SetStatus(InvalidParameter);
  const std::filesystem::path path(filename);
  std::error_code error;
  // The overload with an error code reports a bad path as false instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) return SetStatus(FileNotFound);
  std::vector<std::wstring> families;
  if (!FontSystem::Instance().AddFontFile(path, &families)) return SetStatus(InvalidParameter);
  // FontSystem reports a name per face, so a file with two faces of one family gives it twice; the
  // check keeps one.
  for (const std::wstring& family : families)
    if (!Contains(family)) m_families.push_back(family);
  return Ok;
}

}  // namespace Gdiplus
