// Floor-plan dimension texts: a block whose mode follows the width or the
// height shows that size of its item in the page's unit at the page's
// drawing scale, and a size the user types into it resizes the item.
#include <algorithm>
#include <cmath>
#include <cwctype>
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/format/DataFormat.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/core/Utf.h"

namespace {

// A typed size this close to the present one changes nothing.
constexpr float kLeastChange = 0.1f;

// How the page writes and reads a dimension: feet and inches as fractions,
// other units as numbers of the page's precision followed by the unit.
struct DimensionFormat {
  std::string code;
  Data_Value_Type type;
};

bool IsImperial(int unit) { return unit == DGUnit_YD || unit == DGUnit_FT || unit == DGUnit_IN; }

DimensionFormat FormatOf(const DGPage& page) {
  if (IsImperial(page.GetPageUnit())) return {DataFormat::s_strFpIncheFracBrev, Data_Value_Type::Fraction};
  return {page.GetHpPrecision() + "\"" + page.GetPageUnitStr() + "\"", Data_Value_Type::Number};
}

std::wstring DimensionText(double value, const DimensionFormat& format) {
  return DataFormat::NumberToString(value, Platform::Utf8ToWide(format.code), format.type);
}

}  // namespace

void DGItem::NotifyFloorText(int textID) {
  DGText* block = m_textSheet.GetByID(textID);
  const DGPage* page = GetPage();
  if (!block || !page) return;
  float size = 0;
  if (block->IsTextMode(DGText::kModeFollowWidth))
    size = GetWidth();
  else if (block->IsTextMode(DGText::kModeFollowHeight))
    size = GetHeight();
  block->CreateTextFromPlainText(DimensionText(size * page->GetHpScale(), FormatOf(*page)));
}

bool DGItem::NotifyFloorTip(int textID, Gdiplus::RectF& dirty) {
  DGText* block = m_textSheet.GetByID(textID);
  const DGPage* page = GetPage();
  if (!block || !page) return false;
  const DimensionFormat format = FormatOf(*page);
  const std::wstring typed = block->GetPlainText();
  // The number reader takes text without digits as 0; such text is no
  // size, and taking it would shrink the item to nothing.
  if (std::none_of(typed.begin(), typed.end(), [](wchar_t c) { return std::iswdigit(c) != 0; })) return false;
  double number = 0;
  if (!DataFormat::NumberFromString(typed, format.code, format.type, number)) return false;
  // A page without a usable scale cannot turn a real size into a drawn one.
  const float scale = page->GetHpScale();
  if (scale == 0 || !std::isfinite(scale)) return false;
  const float size = static_cast<float>(number / scale);
  if (!std::isfinite(size)) return false;
  if (block->IsTextMode(DGText::kModeFollowWidth)) {
    if (std::fabs(size - GetWidth()) < kLeastChange) return false;
    m_width = size;
    if (IsConnector()) {
      ScaleToSize2D(size, GetHeight());
      std::vector<FValue*> ends = {&m_beginPt.X, &m_beginPt.Y, &m_endPt.X, &m_endPt.Y};
      dirty = DGOpeAssist::UpdateFormulaValue(this, ends, eMsgSize, false);
    } else {
      dirty = DGOpeAssist::UpdateFormulaValue(this, m_width, eMsgSize, false);
    }
  } else if (block->IsTextMode(DGText::kModeFollowHeight)) {
    if (std::fabs(size - GetHeight()) < kLeastChange) return false;
    m_height = size;
    dirty = DGOpeAssist::UpdateFormulaValue(this, m_height, eMsgSize, false);
  }
  const std::wstring shown = DimensionText(number, format);
  if (shown != typed) block->CreateTextFromPlainText(shown);
  return true;
}
