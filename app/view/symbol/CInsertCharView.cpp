/*
 * Shows SymbolGrid's cells in a scrolling window and keeps the face, the colour and the selected
 * cell they are painted with. Each setter only stores its value and asks for a repaint; all
 * drawing happens in OnPaint. Mouse positions are turned into grid positions before SymbolGrid
 * looks up the cell.
 */
#include "app/view/symbol/CInsertCharView.h"

#include "app/view/ruler/RulerBackground.h"
#include "app/view/symbol/SymbolGrid.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

namespace {

// Wide enough for the fourteen cells, the last grid line and a scroll bar.
constexpr int kGridWidth = 500;

}  // namespace

CInsertCharView::CInsertCharView(wxWindow* parent, int id)
    : wxScrolledCanvas(parent, id, wxDefaultPosition, wxSize(kGridWidth, SymbolGrid::kPageHeight * 2),
                       wxVSCROLL | wxBORDER_SUNKEN) {
  // Stops the system from erasing the background first, which would flicker; OnPaint must
  // therefore fill the whole client area itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetVirtualSize(SymbolGrid::kOrigin + SymbolGrid::kColumns * SymbolGrid::kCellSize, SymbolGrid::kTotalHeight);
  // One scroll step is one row of cells; the zero switches sideways scrolling off.
  SetScrollRate(0, SymbolGrid::kLineHeight);
  Bind(wxEVT_PAINT, &CInsertCharView::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CInsertCharView::OnLeftDown, this);
  Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) {
    if (onDoubleClick) onDoubleClick(GetSelectedCode());
  });
}

void CInsertCharView::SetFace(const std::wstring& face) {
  m_face = face;
  Refresh();
}

void CInsertCharView::SetColor(Gdiplus::Color color) {
  m_color = color;
  Refresh();
}

int CInsertCharView::GetSelectedCode() const { return SymbolGrid::CodeOf(m_selected); }

void CInsertCharView::SelectCell(int cell) {
  // Ignoring other cells keeps m_selected between 0 and 222, and so the selected code between 33
  // and 255.
  if (cell < 0 || cell >= SymbolGrid::kCellCount) return;
  m_selected = cell;
  Refresh();
}

void CInsertCharView::OnPaint(wxPaintEvent&) {
  const wxPoint scrolled = CalcUnscrolledPosition(wxPoint(0, 0));
  PaintThroughDrawingLayer(*this, [this, scrolled](Gdiplus::Graphics& graphics) {
    const wxSize client = GetClientSize();
    const Gdiplus::SolidBrush white(Gdiplus::Color(255, 255, 255, 255));
    // Filled before the shift below, so that white covers the visible area wherever the grid is
    // scrolled to.
    graphics.FillRectangle(&white, Gdiplus::Rect(0, 0, client.x, client.y));
    graphics.TranslateTransform(static_cast<float>(-scrolled.x), static_cast<float>(-scrolled.y));
    SymbolGrid::PaintGrid(graphics, m_face, m_selected, m_color);
  });
}

void CInsertCharView::OnLeftDown(wxMouseEvent& event) {
  const wxPoint point = CalcUnscrolledPosition(event.GetPosition());
  if (const std::optional<int> cell = SymbolGrid::CellAt(Gdiplus::Point(point.x, point.y))) SelectCell(*cell);
  // Lets the default handling run too, which gives the window the focus.
  event.Skip();
}
