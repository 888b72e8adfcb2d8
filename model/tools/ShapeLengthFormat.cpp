/*
 * Derives from a page how lengths are written and read. Show multiplies a model length by the
 * scale and Read divides by it, so both directions must use the same format object or one built
 * from the same settings.
 */
#include "model/tools/ShapeLengthFormat.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "model/document/DGDocument.h"
#include "model/document/format/DataFormat.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "platform/core/Utf.h"

namespace {

// The document setting bit that shows lengths at the page's drawing scale.
constexpr int kScaledLengths = 0x4;

}  // namespace

ShapeLengthFormat ShapeLengthFormat::Of(const DGPage& page) {
  ShapeLengthFormat format;
  const int unit = page.GetPageUnit();
  // Yards, feet and inches share one format, and a bare number is read as inches: 12 typed on a
  // page in yards means 12 inches.
  if (unit == DGUnit_YD || unit == DGUnit_FT || unit == DGUnit_IN) {
    format.code = Platform::Utf8ToWide(DataFormat::s_strFpInche);
    format.parseUnit = "in";
  } else {
    format.parseUnit = page.GetPageUnitStr();
    // The quotes make the unit literal text in the number format, so its letters are not taken for
    // format codes.
    format.code = Platform::Utf8ToWide(page.GetHpPrecision() + " \"" + format.parseUnit + "\"");
  }
  const DGDocument* document = page.GetDocument();
  if (document && (document->GetDocConfig().SolMask & kScaledLengths)) format.scale = page.GetHpScale();
  return format;
}

std::wstring ShapeLengthFormat::Show(double length) const {
  return DataFormat::NumberToString(length * scale, code, Data_Value_Type::Number);
}

std::optional<double> ShapeLengthFormat::Read(const std::wstring& text) const {
  // The scale test keeps the division below from meeting zero. At scale 2 a model length of 10
  // shows as 20, and a typed 20 reads as 10.
  if (!HoldsDigit(text) || !(scale > 0)) return std::nullopt;
  const double length = DataFormat::NumberFromString2(text, parseUnit) / scale;
  if (!std::isfinite(length)) return std::nullopt;
  return length;
}

bool HoldsDigit(const std::wstring& text) {
  return std::any_of(text.begin(), text.end(), [](wchar_t c) { return std::iswdigit(c) != 0; });
}
