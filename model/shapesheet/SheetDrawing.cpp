// The grid drawn: each block's cells filled and lettered by their type,
// the lines between them, and the frame of the current cell.
#include <string>

#include "model/shapesheet/SelectedItem.h"
#include "model/shapesheet/ShapeSheetManager.h"
#include "model/shapesheet/SheetBlock.h"
#include "model/shapesheet/SheetRow.h"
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

// What every cell is drawn with: the grid's font and layout, one brush
// recoloured per cell, and the pen of the lines between cells.
class CellPainter {
 public:
  explicit CellPainter(bool showFormulas)
      : m_font(L"Arial", GridFontSize(), Gdiplus::FontStyleRegular, Gdiplus::UnitPoint),
        m_brush(Gdiplus::Color(0xFFFFFFFF)),
        m_line(Gdiplus::Color(kLineColor), 1),
        m_showFormulas(showFormulas) {
    m_format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  }

  // The row's cells from the left edge, the lines between them and the
  // row's upper and lower borders.
  void DrawRow(Gdiplus::Graphics& graphics, const SheetRow& row, int left, int top) {
    int x = left;
    for (int i = 0; i < row.GetColumnNum(); ++i) {
      const SheetItem& cell = *row.GetAt(i);
      DrawCell(graphics, cell, x, top);
      x += cell.GetWidth();
      graphics.DrawLine(&m_line, x, top, x, top + SheetBlock::kRowHeight);
    }
    graphics.DrawLine(&m_line, left, top, x, top);
    graphics.DrawLine(&m_line, left, top + SheetBlock::kRowHeight, x, top + SheetBlock::kRowHeight);
  }
  const Gdiplus::Pen& Line() const { return m_line; }

 private:
  void DrawCell(Gdiplus::Graphics& graphics, const SheetItem& cell, int x, int top) {
    const int width = cell.GetWidth();
    const CellLook look = LookOf(cell.GetType());
    m_brush.SetColor(Gdiplus::Color(look.fill));
    graphics.FillRectangle(&m_brush, x + 1, top + 1, width - 1, SheetBlock::kRowHeight - 1);
    m_brush.SetColor(Gdiplus::Color(look.text));
    m_format.SetAlignment(look.alignment);
    const std::wstring shown = cell.GetDisplayString(m_showFormulas);
    const Gdiplus::RectF box(static_cast<Gdiplus::REAL>(x + 1), static_cast<Gdiplus::REAL>(top + 3),
                             static_cast<Gdiplus::REAL>(width - 1), SheetBlock::kRowHeight - 5);
    graphics.DrawString(shown.c_str(), static_cast<Gdiplus::INT>(shown.size()), &m_font, box, &m_format, &m_brush);
  }

  const Gdiplus::Font m_font;
  Gdiplus::StringFormat m_format;
  Gdiplus::SolidBrush m_brush;
  const Gdiplus::Pen m_line;
  bool m_showFormulas;
};

}  // namespace

// Only the rows the clip reaches are drawn: a sheet of thousands of rows
// shows a screenful at a time.
void SheetBlock::Draw(Gdiplus::Graphics& graphics, bool showFormulas) const {
  Gdiplus::RectF visible;
  graphics.GetVisibleClipBounds(&visible);
  if (static_cast<float>(m_top + GetHeight()) < visible.Y || static_cast<float>(m_top) > visible.GetBottom()) return;
  CellPainter painter(showFormulas);
  int y = m_top;
  for (const SheetRow& row : m_rows) {
    if (static_cast<float>(y + kRowHeight) >= visible.Y && static_cast<float>(y) <= visible.GetBottom())
      painter.DrawRow(graphics, row, m_left, y);
    y += kRowHeight;
  }
  graphics.DrawRectangle(&painter.Line(), m_left, m_top, m_width, GetHeight());
}

void ShapeSheetManager::DrawSheet(Gdiplus::Graphics& graphics) const {
  for (const std::unique_ptr<SheetBlock>& block : m_blocks) block->Draw(graphics, !m_showValue);
  if (!m_current.IsEditable()) return;
  const Gdiplus::Pen frame(Gdiplus::Color(kCurrentCellColor), kCurrentCellPen);
  graphics.DrawRectangle(&frame, m_current.left, m_current.top, m_current.cell->GetWidth(), SheetBlock::kRowHeight);
}
