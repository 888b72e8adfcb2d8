/*
 * Draws the table-size grid and turns pointer positions into a number of rows and columns. The
 * picked size lives in the static members of CRibbonTableButton, not in the window: Highlight
 * writes it, and OnMotion, OnClick and DrawItem read it back. Motion and leaving go through
 * Highlight, which also sets the title and repaints. A click highlights once more, hands the size
 * to the view and then sends the command.
 */
#include "app/frame/ribbon/TableSizeGrid.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "app/frame/ribbon/CRibbonTableButton.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "model/core/TextIds.h"

namespace {

// Ten columns and eight rows at this pitch make the window 200 wide and 22 + 160 = 182 high.
constexpr int kCellPitch = 20;
constexpr int kTitleHeight = 22;
constexpr int kCellInset = 2;
const wxColour kPickedInner(255, 226, 148);
const wxColour kPickedOuter(239, 72, 16);

}  // namespace

TableSizeGrid::TableSizeGrid(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(kColumns * kCellPitch, kTitleHeight + kRows * kCellPitch)),
      m_title(LoadResString(TextIds::Frame::kInsertTableTitle)) {
  // wxAutoBufferedPaintDC requires this style; OnPaint therefore has to clear the whole background
  // itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &TableSizeGrid::OnPaint, this);
  Bind(wxEVT_MOTION, &TableSizeGrid::OnMotion, this);
  Bind(wxEVT_LEAVE_WINDOW, &TableSizeGrid::OnLeave, this);
  Bind(wxEVT_LEFT_UP, &TableSizeGrid::OnClick, this);
}

int TableSizeGrid::ItemAt(const wxPoint& point) {
  // Tested before dividing, since integer division rounds towards zero and a point just left of or
  // above the cells would otherwise count as column or row 0.
  if (point.x < 0 || point.y < kTitleHeight) return -1;
  const int column = point.x / kCellPitch;
  const int row = (point.y - kTitleHeight) / kCellPitch;
  // The point (45, 70) is in column 2 and row (70 - 22) / 20 = 2, which gives item 22.
  return column < kColumns && row < kRows ? row * kColumns + column : -1;
}

wxRect TableSizeGrid::ItemRect(int item) {
  // Division comes before multiplication, so the remainder is dropped: item 22 starts at x = 40
  // and y = 22 + 2 * 20 = 62.
  return {item % kColumns * kCellPitch, kTitleHeight + item / kColumns * kCellPitch, kCellPitch, kCellPitch};
}

void TableSizeGrid::Highlight(int item) {
  // An index outside the grid, negative or too large, sets both counts to 0, so that DrawItem
  // finds no cell picked. Item 12 gives 2 rows and 3 columns, and the title starts with "3x2",
  // columns first.
  const bool picked = item >= 0 && item < kColumns * kRows;
  CRibbonTableButton::s_nRows = picked ? item / kColumns + 1 : 0;
  CRibbonTableButton::s_nColumns = picked ? item % kColumns + 1 : 0;
  m_title = picked ? std::to_wstring(CRibbonTableButton::s_nColumns) + L"x" +
                         std::to_wstring(CRibbonTableButton::s_nRows) + L" " + LoadResString(TextIds::Frame::kTableName)
                   : LoadResString(TextIds::Frame::kInsertTableTitle);
  Refresh();
}

void TableSizeGrid::OnMotion(wxMouseEvent& event) {
  const int item = ItemAt(event.GetPosition());
  // The inverse of Highlight: 2 rows and 3 columns give 10 + 3 - 1 = 12, so moving within a cell
  // repaints nothing. With nothing picked it gives -11, which is no item's index.
  const int current = (CRibbonTableButton::s_nRows - 1) * kColumns + CRibbonTableButton::s_nColumns - 1;
  if (item != current) Highlight(item);
}

void TableSizeGrid::OnLeave(wxMouseEvent&) { Highlight(-1); }

// The view inserts the table of the size it was last given when the
// command reaches it; the event carries the size too for other listeners.
void TableSizeGrid::OnClick(wxMouseEvent& event) {
  // Takes the size from the point of release, whatever the last motion event set. A release on the
  // title clears the size, and the check below then sends no command.
  Highlight(ItemAt(event.GetPosition()));
  const int rows = CRibbonTableButton::s_nRows;
  const int columns = CRibbonTableButton::s_nColumns;
  if (rows < 1 || columns < 1) return;
  CEditorView::SetTableGridSize(rows, columns);
  wxCommandEvent command(wxEVT_MENU, CommandIds::kInsertTableGrid);
  command.SetEventObject(this);
  command.SetInt(rows);
  command.SetExtraLong(columns);
  ProcessWindowEvent(command);
}

void TableSizeGrid::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU)));
  dc.Clear();
  dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT));
  dc.DrawLabel(wxString(m_title), wxRect(4, 0, GetClientSize().x - 8, kTitleHeight), wxALIGN_CENTER_VERTICAL);
  // The frames must not be filled: DrawItem draws a larger rectangle around one already drawn, and
  // a solid brush would cover the inner one.
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  for (int item = 0; item < kColumns * kRows; ++item) DrawItem(dc, item);
}

void TableSizeGrid::DrawItem(wxDC& dc, int item) const {
  wxRect rect = ItemRect(item).Deflate(kCellInset);
  // Both comparisons are false for every cell while the counts are 0; otherwise they pick the
  // block from the top left corner to the highlighted cell.
  const bool picked = item / kColumns < CRibbonTableButton::s_nRows && item % kColumns < CRibbonTableButton::s_nColumns;
  if (!picked) {
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.DrawRectangle(rect);
    return;
  }
  dc.SetPen(wxPen(kPickedInner));
  dc.DrawRectangle(rect);
  dc.SetPen(wxPen(kPickedOuter));
  // The inset leaves a frame of 16 pixels and this one grows to 18, still one pixel inside the
  // cell's pitch of 20, so neighbouring frames do not touch.
  dc.DrawRectangle(rect.Inflate(1));
}
