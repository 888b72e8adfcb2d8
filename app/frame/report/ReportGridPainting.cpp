/*
 * Paints the report grid's cells and headings in the colours of a scheme, falling back to the
 * grid's own where a part leaves them unset. Cells and headings share PaintReportPart, which fills
 * the rectangle and then draws the border; the text goes on top afterwards. The cell renderer asks
 * a callback for its row's part at each draw, while the headings provider stores the parts in its
 * renderers when SetScheme is called and chooses among them by the current selection.
 */
#include "app/frame/report/ReportGridPainting.h"

#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <cmath>
#include <numbers>

namespace {

wxColour ColourOf(const ReportRgb& color) { return wxColour(color.red, color.green, color.blue); }

// A text colour alone does not count: such a heading keeps the toolkit's background and border,
// yet DrawLabel still uses its text colour.
bool HasOwnLook(const ReportPartColors& part) { return part.background || part.gradient || part.border; }

// The gradient from its colour at the start of the angle's direction into
// the background at its end, across the whole rectangle.
void PaintGradient(wxDC& dc, const wxRect& rect, const wxColour& from, const wxColour& to, int angle) {
  std::unique_ptr<wxGraphicsContext> graphics(wxGraphicsContext::CreateFromUnknownDC(dc));
  if (!graphics) {
    // This fallback knows two directions only, so a diagonal of 45 degrees is shaded from top to
    // bottom here.
    dc.GradientFillLinear(rect, from, to, angle == 0 ? wxEAST : wxSOUTH);
    return;
  }
  // Device y grows downwards, so angles turn clockwise from the right: 90 gives dx 0 and dy 1,
  // which is straight down.
  const double radians = angle * std::numbers::pi / 180;
  const double dx = std::cos(radians);
  const double dy = std::sin(radians);
  // Half the extent of the rectangle along the direction.
  const double reach = (std::abs(dx) * rect.width + std::abs(dy) * rect.height) / 2;
  // For a rectangle 100 wide and 20 high, 90 degrees gives a reach of 10, from the top edge to the
  // bottom one. At 45 degrees the reach is about 42.4, which puts the pure colours exactly at the
  // top left and bottom right corners.
  const double cx = rect.x + rect.width / 2.0;
  const double cy = rect.y + rect.height / 2.0;
  graphics->SetAntialiasMode(wxANTIALIAS_NONE);
  graphics->SetPen(*wxTRANSPARENT_PEN);
  graphics->SetBrush(graphics->CreateLinearGradientBrush(cx - dx * reach, cy - dy * reach, cx + dx * reach,
                                                         cy + dy * reach, from, to));
  graphics->DrawRectangle(rect.x, rect.y, rect.width, rect.height);
}

// A heading painted in its part, or as the grid paints it when the part
// has no look of its own (the desktop's scheme).
template <typename Base>
class SchemeHeading : public Base {
 public:
  void SetPart(const ReportPartColors& part) { m_part = part; }

  void DrawBorder(const wxGrid& grid, wxDC& dc, wxRect& rect) const override {
    if (!HasOwnLook(m_part)) {
      Base::DrawBorder(grid, dc, rect);
      return;
    }
    PaintReportPart(dc, rect, grid.GetLabelBackgroundColour(), m_part);
    // The grid places the label in the rectangle as it is left here, so the text stays clear of
    // the border.
    rect.Deflate(2);
  }
  void DrawLabel(const wxGrid& grid, wxDC& dc, const wxString& value, const wxRect& rect, int horizAlign, int vertAlign,
                 int textOrientation) const override {
    // An opaque text background would cover the gradient behind the letters with a solid box.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(m_part.text ? ColourOf(*m_part.text) : grid.GetLabelTextColour());
    dc.SetFont(grid.GetLabelFont());
    grid.DrawTextRectangle(dc, value, rect, horizAlign, vertAlign, textOrientation);
  }

 private:
  ReportPartColors m_part;
};

}  // namespace

void PaintReportPart(wxDC& dc, const wxRect& rect, const wxColour& background, const ReportPartColors& part) {
  const wxColour fill = part.background ? ColourOf(*part.background) : background;
  if (part.gradient) {
    PaintGradient(dc, rect, ColourOf(*part.gradient), fill, part.gradientAngle);
  } else {
    // The changers put the previous pen and brush back at the end of their block, so the caller's
    // drawing state is kept.
    wxDCPenChanger pen(dc, *wxTRANSPARENT_PEN);
    wxDCBrushChanger brush(dc, wxBrush(fill));
    dc.DrawRectangle(rect);
  }
  if (part.border) {
    wxDCPenChanger pen(dc, wxPen(ColourOf(*part.border)));
    // The border is drawn over the same rectangle after the fill; the transparent brush keeps it
    // from covering the fill.
    wxDCBrushChanger brush(dc, *wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect);
  }
}

void ReportCellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                              bool isSelected) {
  const ReportPartColors part = m_partOfRow(row, isSelected);
  PaintReportPart(dc, rect, isSelected ? grid.GetSelectionBackground() : attr.GetBackgroundColour(), part);
  SetTextColoursAndFont(grid, attr, dc, isSelected);
  // This must follow SetTextColoursAndFont, which would otherwise overwrite the scheme's text
  // colour with the grid's.
  if (part.text) dc.SetTextForeground(ColourOf(*part.text));
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  int horizontal = wxALIGN_LEFT;
  int vertical = wxALIGN_CENTRE;
  attr.GetAlignment(&horizontal, &vertical);
  grid.DrawTextRectangle(dc, grid.GetCellValue(row, col), rect.Deflate(2, 1), horizontal, vertical);
}

class ReportHeadingsProvider::ColumnHeading : public SchemeHeading<wxGridColumnHeaderRendererDefault> {};
class ReportHeadingsProvider::RowHeading : public SchemeHeading<wxGridRowHeaderRendererDefault> {};

ReportHeadingsProvider::ReportHeadingsProvider(const wxGrid& grid)
    : m_grid(grid),
      m_column(std::make_unique<ColumnHeading>()),
      m_selectedColumn(std::make_unique<ColumnHeading>()),
      m_row(std::make_unique<RowHeading>()),
      m_selectedRow(std::make_unique<RowHeading>()) {}

// Defined here, where the nested heading classes are complete, because destroying the objects held
// needs their full types.
ReportHeadingsProvider::~ReportHeadingsProvider() = default;

void ReportHeadingsProvider::SetScheme(const ReportColorScheme& scheme) {
  // One set of selected colours serves both columns and rows. When it has no look of its own, each
  // falls back to its own unselected part, so a selected row heading does not take on the column
  // headings' colours.
  const bool selectedHaveALook = HasOwnLook(scheme.selectedHeadings);
  m_column->SetPart(scheme.headings);
  m_selectedColumn->SetPart(selectedHaveALook ? scheme.selectedHeadings : scheme.headings);
  m_row->SetPart(scheme.rowHeadings);
  m_selectedRow->SetPart(selectedHaveALook ? scheme.selectedHeadings : scheme.rowHeadings);
}

const wxGridColumnHeaderRenderer& ReportHeadingsProvider::GetColumnHeaderRenderer(int col) {
  // The selection is read afresh at each call, so nothing has to be told to this object when it
  // changes. Only columns selected as a whole count, not single cells in them.
  const wxArrayInt selected = m_grid.GetSelectedCols();
  return selected.Index(col) != wxNOT_FOUND ? *m_selectedColumn : *m_column;
}

const wxGridRowHeaderRenderer& ReportHeadingsProvider::GetRowHeaderRenderer(int row) {
  // The reference returned is to a renderer this object owns, valid until it is destroyed; a later
  // SetScheme recolours that same renderer.
  const wxArrayInt selected = m_grid.GetSelectedRows();
  return selected.Index(row) != wxNOT_FOUND ? *m_selectedRow : *m_row;
}
