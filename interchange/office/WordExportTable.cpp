// A table item as a real Word table of the document body, floating at the
// table's place on the page: the grid rebuilt from the cells' edges, a
// cell over several columns spanning them, a cell over several rows merged
// vertically (written in full in its first row, as a continuation below),
// and per cell its width, borders, shading, margins, alignment and text.
// Lengths are twips.
#include <algorithm>
#include <string>
#include <utility>

#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/TableGrid.h"
#include "interchange/office/WordExport.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/render/DGText_Align.h"
#include "model/render/LineFormat.h"
#include "model/render/ShapeFormat.h"
#include "model/render/format/ColorUtil.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Node;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;

namespace {

struct WordBorderEdge {
  unsigned bit;
  const char* element;
};
// In the order the cell borders list them.
constexpr WordBorderEdge kWordBorderEdges[] = {
    {DGTableCell::kBorderTop, "w:top"},       {DGTableCell::kBorderLeft, "w:left"},
    {DGTableCell::kBorderBottom, "w:bottom"}, {DGTableCell::kBorderRight, "w:right"},
    {DGTableCell::kBorderDown, "w:tl2br"},    {DGTableCell::kBorderUp, "w:tr2bl"},
};
// The row a cell left of this edge starts carries the row's height.
constexpr float kWordFirstColumnEdge = 1;
// Border widths are written in eighths of a point, four per pixel of
// line weight.
constexpr double kWordBorderSizePerWeight = 4;

const char* WordCellAlignment(int vertical) {
  if (vertical == DGText_Align_Top) return "top";
  if (vertical == DGText_Align_Bottom) return "bottom";
  return "center";
}

void SetWordWidth(Node* element, long long twips) {
  SetWhole(element, "w:w", twips);
  Set(element, "w:type", "dxa");
}

void AppendWordTableProperties(Node* table, long long x, long long y, long long width) {
  Node* properties = Append(table, "w:tblPr");
  Node* position = Append(properties, "w:tblpPr");
  Set(position, "w:leftFromText", "180");
  Set(position, "w:rightFromText", "180");
  Set(position, "w:vertAnchor", "text");
  Set(position, "w:horzAnchor", "text");
  SetWhole(position, "w:tblpX", x);
  SetWhole(position, "w:tblpY", y);
  SetWordWidth(Append(properties, "w:tblW"), width);
  Node* margins = Append(properties, "w:tblCellMar");
  SetWordWidth(Append(margins, "w:left"), 0);
  SetWordWidth(Append(margins, "w:right"), 0);
  Node* look = Append(properties, "w:tblLook");
  for (const auto& [name, value] : {std::pair{"w:val", "0600"},
                                    {"w:firstRow", "0"},
                                    {"w:lastRow", "0"},
                                    {"w:firstColumn", "0"},
                                    {"w:lastColumn", "0"},
                                    {"w:noHBand", "1"},
                                    {"w:noVBand", "1"}})
    Set(look, name, value);
}

// One element per border the cell shows, all of the cell's line.
void AppendWordCellBorders(Node* cellProperties, DGTableCell& cell) {
  Node* borders = Append(cellProperties, "w:tcBorders");
  const LineFormat& line = cell.GetCellFormat().m_line;
  // The size must be a whole number for readers to take the border.
  const long long size = std::max(0LL, DrawingMLNodes::Whole(double(line.m_weight) * kWordBorderSizePerWeight));
  const std::string color = ColorUtil::RGBToStringPPT(line.m_paint.GetColorAt(0).ToColor());
  for (const WordBorderEdge& edge : kWordBorderEdges) {
    if (!(cell.GetCellBorders() & edge.bit)) continue;
    Node* border = Append(borders, edge.element);
    Set(border, "w:val", "single");
    SetWhole(border, "w:sz", size);
    Set(border, "w:space", "0");
    Set(border, "w:color", color);
  }
}

void AppendWordCellSpans(Node* cellProperties, const TableGrid::Span& span, const char* merge) {
  if (span.columns > 1) SetWhole(Append(cellProperties, "w:gridSpan"), "w:val", span.columns);
  if (span.rows <= 1) return;
  Node* vMerge = Append(cellProperties, "w:vMerge");
  if (merge) Set(vMerge, "w:val", merge);
}

void AppendWordCellAlignment(Node* cellProperties, DGTableCell& cell) {
  Set(Append(cellProperties, "w:vAlign"), "w:val", WordCellAlignment(cell.GetCellTextFormat().m_vAlign));
  Append(cellProperties, "w:hideMark");
}

// A later row of a vertically merged cell: its place in the grid, its
// borders and alignment, and an empty paragraph.
void AppendWordContinuationCell(Node* row, DGTableCell& cell, const TableGrid::Span& span) {
  Node* tc = Append(row, "w:tc");
  Node* properties = Append(tc, "w:tcPr");
  Node* width = Append(properties, "w:tcW");
  Set(width, "w:w", "0");
  Set(width, "w:type", "auto");
  AppendWordCellSpans(properties, span, nullptr);
  AppendWordCellBorders(properties, cell);
  AppendWordCellAlignment(properties, cell);
  Node* paragraph = Append(tc, "w:p");
  Set(paragraph, "w:rsidR", "00B87C61");
  Set(paragraph, "w:rsidRDefault", "00902FA2");
  Set(paragraph, "w:rsidP", "00B87C61");
}

// A paragraph one point high after the table: readers drop a floating
// table that no paragraph follows and join tables that follow each other
// into one; the next table's place moves down by that point only.
void AppendWordTableEnd(Node* body) {
  Node* spacing = Append(Append(Append(body, "w:p"), "w:pPr"), "w:spacing");
  for (const auto& [name, value] :
       {std::pair{"w:before", "0"}, {"w:after", "0"}, {"w:line", "20"}, {"w:lineRule", "exact"}})
    Set(spacing, name, value);
}

}  // namespace

void WordExport::ExportTable(DGTable* pTable, XmlNode* pParent, Gdiplus::PointF ptOffset) {
  if (!pTable || pTable->GetMiscSheet().IsHidden() || !pParent || !pParent->document()) return;
  // Lengths are 32-bit numbers in the table's markup; widths and heights
  // take no sign.
  const auto Twips = [this](double pixels) {
    return DrawingMLNodes::Whole(pixels * m_fTwipsPerPixel, DrawingMLNodes::kIntLimit);
  };
  const auto Length = [&Twips](double pixels) { return std::max(0LL, Twips(pixels)); };
  TableGrid grid = TableGrid::Of(*pTable);
  if (grid.IsEmpty()) return;
  Node* table = Append(pParent, "w:tbl");
  const Gdiplus::PointF parentPin = pTable->GetDGParentPin().ResultPointF();
  const Gdiplus::PointF localPin = pTable->GetDGLocalPin().ResultPointF();
  const float x = ptOffset.X + (parentPin.X - localPin.X), y = ptOffset.Y + (parentPin.Y - localPin.Y);
  AppendWordTableProperties(table, Twips(x), Twips(y), Length(pTable->GetWidth()));
  Node* columns = Append(table, "w:tblGrid");
  float previous = 0;
  for (const float edge : grid.columnEdges) {
    SetWhole(Append(columns, "w:gridCol"), "w:w", Length(edge - previous));
    previous = edge;
  }

  previous = 0;
  for (size_t band = 0; band < grid.bands.size(); ++band) {
    const float height = grid.rowEdges[band] - previous;
    previous = grid.rowEdges[band];
    if (grid.bands[band].empty()) continue;
    Node* row = Append(table, "w:tr");
    for (const char* name : {"w:rsidR", "w:rsidRPr", "w:rsidTr"}) Set(row, name, "00BB6B35");
    for (DGTableCell* cell : grid.bands[band]) {
      if (cell->GetRect().X < kWordFirstColumnEdge && !row->first_node("w:trPr"))
        SetWhole(Append(Append(row, "w:trPr"), "w:trHeight"), "w:val", Length(height));
      TableGrid::Span& span = grid.spans[cell];
      if (!span.pending) {
        AppendWordContinuationCell(row, *cell, span);
        continue;
      }
      span.pending = false;
      Node* tc = Append(row, "w:tc");
      Node* properties = Append(tc, "w:tcPr");
      SetWordWidth(Append(properties, "w:tcW"), Length(cell->GetCellPosition(false).Width));
      AppendWordCellSpans(properties, span, "restart");
      AppendWordCellBorders(properties, *cell);
      Node* shading = Append(properties, "w:shd");
      Set(shading, "w:val", "clear");
      Set(shading, "w:color", "auto");
      Set(shading, "w:fill", ColorUtil::RGBToStringPPT(cell->GetCellFormat().m_fill.GetColorAt(0).ToColor()));
      Node* margins = Append(properties, "w:tcMar");
      for (const auto& [side, twips] : {std::pair{"w:top", 0}, {"w:left", 72}, {"w:bottom", 0}, {"w:right", 72}})
        SetWordWidth(Append(margins, side), twips);
      AppendWordCellAlignment(properties, *cell);
      ExportCellText(cell, tc, pTable, true);
    }
  }
  AppendWordTableEnd(pParent);
}
