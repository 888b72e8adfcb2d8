#pragma once
// A font family by name: an installed family, a Windows name the program's
// aliases map to an installed face, or one of a private collection's. Its
// metrics are those of the regular face in design units, as the family's
// font files give them.
#include <cstdint>
#include <string>

#include "platform/core/LogFont.h"
#include "platform/gdiplus/LastStatus.h"
#include "platform/gdiplus/text/TextEnums.h"

namespace Gdiplus {

class FontCollection;

class FontFamily : public LastStatus {
 public:
  // A family of no name, which is not available.
  FontFamily();
  // FontFamilyNotFound (kept by GetLastStatus and IsAvailable) when no
  // installed family, alias or family of the collection has the name.
  explicit FontFamily(const WCHAR* name, const FontCollection* fontCollection = nullptr);
  FontFamily* Clone() const { return new FontFamily(*this); }

  static const FontFamily* GenericSansSerif() { return Generic(GenericFontFamilySansSerif); }
  static const FontFamily* GenericSerif() { return Generic(GenericFontFamilySerif); }
  static const FontFamily* GenericMonospace() { return Generic(GenericFontFamilyMonospace); }

  // The name as asked for (an installed family's in its own spelling).
  Status GetFamilyName(WCHAR name[LF_FACESIZE], WCHAR language = 0) const;
  const std::wstring& Name() const { return m_name; }
  bool IsAvailable() const { return m_available; }
  // Every style is available where the family is: bold and italic faces
  // that the family lacks are synthesised.
  bool IsStyleAvailable(INT style) const;

  // Design units of the face of the style (bold and italic bits count).
  struct Metrics {
    uint16_t em = 2048, ascent = 0, descent = 0, lineSpacing = 0;
  };
  Metrics GetMetrics(INT style) const;
  uint16_t GetEmHeight(INT style) const;
  uint16_t GetCellAscent(INT style) const;
  uint16_t GetCellDescent(INT style) const;
  uint16_t GetLineSpacing(INT style) const;

 private:
  explicit FontFamily(GenericFontFamily generic);
  static const FontFamily* Generic(GenericFontFamily generic);
  Metrics ReadMetrics(INT style) const;

  std::wstring m_name;
  bool m_available = false;
};

}  // namespace Gdiplus
