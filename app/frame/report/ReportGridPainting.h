#pragma once
// The report grid painted in its colour scheme: cells and headings filled
// with their part's colour or gradient and framed by its border, the text
// in the part's colour. A part without colours of its own keeps the grid's
// look.
#include <wx/grid.h>

#include <functional>
#include <memory>
#include <utility>

#include "app/frame/report/ReportColorSchemes.h"

// Fills the rectangle with the part: its gradient into the background
// colour, or the background alone, then its border around it.
void PaintReportPart(wxDC& dc, const wxRect& rect, const wxColour& background, const ReportPartColors& part);

// Draws a cell's text over its row's part. The part comes from the frame,
// which knows the rows (group captions) and the scheme.
class ReportCellRenderer : public wxGridCellStringRenderer {
 public:
  using PartOfRow = std::function<ReportPartColors(int row, bool selected)>;
  explicit ReportCellRenderer(PartOfRow partOfRow) : m_partOfRow(std::move(partOfRow)) {}

  void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
            bool isSelected) override;
  wxGridCellRenderer* Clone() const override { return new ReportCellRenderer(m_partOfRow); }

 private:
  PartOfRow m_partOfRow;
};

// Gives the grid's column and row headings the scheme's heading parts: the
// selected headings' part for selected columns and rows, where the scheme
// gives that part a look of its own.
class ReportHeadingsProvider : public wxGridCellAttrProvider {
 public:
  explicit ReportHeadingsProvider(const wxGrid& grid);
  ~ReportHeadingsProvider() override;

  void SetScheme(const ReportColorScheme& scheme);

  const wxGridColumnHeaderRenderer& GetColumnHeaderRenderer(int col) override;
  const wxGridRowHeaderRenderer& GetRowHeaderRenderer(int row) override;

 private:
  class ColumnHeading;
  class RowHeading;

  const wxGrid& m_grid;
  std::unique_ptr<ColumnHeading> m_column;
  std::unique_ptr<ColumnHeading> m_selectedColumn;
  std::unique_ptr<RowHeading> m_row;
  std::unique_ptr<RowHeading> m_selectedRow;
};
