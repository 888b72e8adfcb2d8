#pragma once
// Lists of font families: every installed one, or those of font files the
// program loads itself (a private collection). Fonts of a private collection
// become usable by their family names everywhere in the program, since one
// font configuration serves all text.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdiplus/LastStatus.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {

class FontFamily;

class FontCollection : public LastStatus {
 public:
  virtual ~FontCollection() = default;
  INT GetFamilyCount() const { return static_cast<INT>(Names().size()); }
  // Fills up to `numSought` families; `numFound` gets how many.
  Status GetFamilies(INT numSought, FontFamily* gpfamilies, INT* numFound) const;
  bool Contains(const std::wstring& family) const;

 protected:
  virtual std::vector<std::wstring> Names() const = 0;
};

class InstalledFontCollection final : public FontCollection {
 protected:
  std::vector<std::wstring> Names() const override;
};

class PrivateFontCollection final : public FontCollection {
 public:
  // FileNotFound for a file that does not exist, InvalidParameter for one
  // that holds no font.
  Status AddFontFile(const WCHAR* filename);

 protected:
  std::vector<std::wstring> Names() const override { return m_families; }

 private:
  std::vector<std::wstring> m_families;
};

}  // namespace Gdiplus
