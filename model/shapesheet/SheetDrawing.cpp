// The grid drawn: each block's cells filled and lettered by their type,
// the lines between them, and the frame of the current cell.
#include <string>

#include "model/shapesheet/SelectedItem.h"
#include "model/shapesheet/ShapeSheetManager.h"
#include "model/shapesheet/SheetBlock.h"
#include "platform/core/Numbers.h"
#include "platform/core/ScreenDpi.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"

namespace {

struct CellLook {
  Gdiplus::ARGB fill;
  Gdiplus::ARGB text;
  Gdiplus::StringAlignment alignment;
};

CellLook LookOf(SheetItemType type) {
  switch (type) {
    case SheetItemType::kTitle:
      return {0xFF01669D, 0xFFFFFFFF, Gdiplus::StringAlignmentNear};
    case SheetItemType::kHeading:
      return {0xFF9CD9EF, 0xFF000000, Gdiplus::StringAlignmentCenter};
    case SheetItemType::kLabel:
    case SheetItemType::kRowName:
      return {0xFFFAFCDA, 0xFFFF0000, Gdiplus::StringAlignmentFar};
    default:
      return {0xFFFFFFFF, 0xFF000000, Gdiplus::StringAlignmentNear};
  }
}

constexpr Gdiplus::ARGB kLineColor = 0xFFACA899;
constexpr Gdiplus::ARGB kCurrentCellColor = 0xB4141414;
constexpr Gdiplus::REAL kCurrentCellPen = 3;
constexpr int kFontPoints = 9;
constexpr int kModelDpi = 96;

// Nine points on a 96 DPI screen, kept at the same pixel size on others.
Gdiplus::REAL GridFontSize() {
  const int dpi = Platform::Screen() ? Platform::Screen()->dpiY : kModelDpi;
  const int size = Platform::MulDiv(kFontPoints, kModelDpi, dpi > 0 ? dpi : kModelDpi);
  return static_cast<Gdiplus::REAL>(size > 0 ? size : kFontPoints);
}

}  // namespace

void SheetBlock::Draw(Gdiplus::Graphics& graphics, bool showFormulas) const {
  const Gdiplus::Font font(L"Arial", GridFontSize(), Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
  Gdiplus::StringFormat format;
  format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  Gdiplus::SolidBrush brush(Gdiplus::Color(0xFFFFFFFF));
  const Gdiplus::Pen line(Gdiplus::Color(kLineColor), 1);
  int y = m_top;
  for (const SheetRow& row : m_rows) {
    int x = m_left;
    for (int i = 0; i < row.GetColumnNum(); ++i) {
      const SheetItem& cell = *row.GetAt(i);
      const int width = cell.GetWidth();
      const CellLook look = LookOf(cell.GetType());
      brush.SetColor(Gdiplus::Color(look.fill));
      graphics.FillRectangle(&brush, x + 1, y + 1, width - 1, kRowHeight - 1);
      brush.SetColor(Gdiplus::Color(look.text));
      format.SetAlignment(look.alignment);
      const std::wstring shown = cell.GetDisplayString(showFormulas);
      const Gdiplus::RectF box(static_cast<Gdiplus::REAL>(x + 1), static_cast<Gdiplus::REAL>(y + 3),
                               static_cast<Gdiplus::REAL>(width - 1), kRowHeight - 5);
      graphics.DrawString(shown.c_str(), static_cast<Gdiplus::INT>(shown.size()), &font, box, &format, &brush);
      x += width;
      graphics.DrawLine(&line, x, y, x, y + kRowHeight);
    }
    graphics.DrawLine(&line, m_left, y, x, y);
    y += kRowHeight;
    graphics.DrawLine(&line, m_left, y, x, y);
  }
  graphics.DrawRectangle(&line, m_left, m_top, m_width, GetHeight());
}

void ShapeSheetManager::DrawSheet(Gdiplus::Graphics& graphics) const {
  for (const std::unique_ptr<SheetBlock>& block : m_blocks) block->Draw(graphics, !m_showValue);
  if (!m_current.IsEditable()) return;
  const Gdiplus::Pen frame(Gdiplus::Color(kCurrentCellColor), kCurrentCellPen);
  graphics.DrawRectangle(&frame, m_current.left, m_current.top, m_current.cell->GetWidth(), SheetBlock::kRowHeight);
}
