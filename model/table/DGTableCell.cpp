#include "model/table/DGTableCell.h"

namespace {

constexpr Gdiplus::ARGB kCellFill = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kCellBorder = 0xFF808080;

}  // namespace

DGTableCell::DGTableCell() {
  m_format.m_fill.SetSolidColor(DGColor(Gdiplus::Color(kCellFill)));
  m_format.m_line.m_paint.SetSolidColor(DGColor(Gdiplus::Color(kCellBorder)));
}

DGTableCell::DGTableCell(const Gdiplus::RectF& rect) : DGTableCell() { SetRect(rect); }

void DGTableCell::Assign(const DGTableCell& other) {
  m_state = kStale;
  m_x = other.m_x;
  m_y = other.m_y;
  m_width = other.m_width;
  m_height = other.m_height;
  m_format = other.m_format;
  m_borders = other.m_borders;
  m_table = nullptr;
}

void DGTableCell::SetRect(const Gdiplus::RectF& rect) {
  m_x = rect.X;
  m_y = rect.Y;
  m_width = rect.Width;
  m_height = rect.Height;
}
