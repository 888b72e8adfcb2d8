// A table item as a native table: the column grid from the cells' edges,
// each cell's column and row span found from the cells that cross each
// row's middle line, covered cells for the parts of merged cells, and per
// cell its text, anchor, borders and fill.

#include "interchange/office/DrawingMLLine.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/PPTExport.h"
#include "interchange/office/PPTXml.h"
#include "interchange/office/TableGrid.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/render/DGText_Align.h"
#include "model/render/LineFormat.h"
#include "model/render/ShapeFormat.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;
using DrawingMLNodes::Whole;

namespace {

// Ties one border flag of a cell to the element that draws that edge; ExportTable tests bit
// against GetCellBorders.
struct TableBorderEdge {
  unsigned bit;
  const char* element;
};
// In the order the cell properties list them.
constexpr TableBorderEdge kTableBorderEdges[] = {
    {DGTableCell::kBorderLeft, "a:lnL"},      {DGTableCell::kBorderRight, "a:lnR"},
    {DGTableCell::kBorderTop, "a:lnT"},       {DGTableCell::kBorderBottom, "a:lnB"},
    {DGTableCell::kBorderDown, "a:lnTlToBr"}, {DGTableCell::kBorderUp, "a:lnBlToTr"},
};

// Any value other than top or bottom falls to the centre, so the anchor attribute has a value
// whatever the cell's format holds.
const char* TableCellAnchor(int vAlign) {
  if (vAlign == DGText_Align_Top) return "t";
  if (vAlign == DGText_Align_Bottom) return "b";
  return "ctr";
}

// A part of a merged cell: an empty body and empty properties.
PPTXml::Node* AppendCoveredCell(PPTXml::Node* row) {
  // The schema takes the body before a:tcPr and wants at least one paragraph in it, so the empty
  // a:p must stay. The caller adds the merge attributes to the returned cell.
  PPTXml::Node* tc = Append(row, "a:tc");
  PPTXml::Node* body = Append(tc, "a:txBody");
  Append(body, "a:bodyPr");
  Append(body, "a:lstStyle");
  Append(body, "a:p");
  Append(tc, "a:tcPr");
  return tc;
}

}  // namespace

// Writes the frame, then the column list, then one a:tr per non-empty band. Both early returns
// come before the first Append, so a hidden or empty table leaves the parent untouched.
void PPTExport::ExportTable(DGTable* pTable, XmlNode* pParent, Gdiplus::PointF ptOffset) {
  if (!pTable || pTable->GetMiscSheet().IsHidden() || !pParent || !pParent->document()) return;
  // A grid of this call's own: the pass below uses up its pending flags, so a second export needs
  // a new one.
  TableGrid grid = TableGrid::Of(*pTable);
  if (grid.IsEmpty()) return;

  XmlNode* frame = Append(pParent, "p:graphicFrame");
  XmlNode* nv = Append(frame, "p:nvGraphicFramePr");
  AppendItemName(*pTable, nv);
  Set(Append(Append(nv, "p:cNvGraphicFramePr"), "a:graphicFrameLocks"), "noGrp", "1");
  XmlNode* ext = Append(Append(Append(nv, "p:nvPr"), "p:extLst"), "p:ext");
  Set(ext, "uri", "{D42A27DB-BD31-4B8C-83A1-F6EECF244321}");
  XmlNode* modId = Append(ext, "p14:modId");
  Set(modId, "xmlns:p14", "http://schemas.microsoft.com/office/powerpoint/2010/main");
  Set(modId, "val", "4264270994");

  // A graphic frame is placed as a shape is, under the frame's own name.
  ExportTransform(pTable, frame, ptOffset, false);
  // p:graphicFrame takes its transform from the presentation namespace. The node is looked up
  // again because ExportTransform may have written none.
  if (XmlNode* xfrm = frame->last_node("a:xfrm")) xfrm->name("p:xfrm");

  XmlNode* graphicData = Append(Append(frame, "a:graphic"), "a:graphicData");
  Set(graphicData, "uri", "http://schemas.openxmlformats.org/drawingml/2006/table");
  XmlNode* tbl = Append(graphicData, "a:tbl");
  DrawingMLNodes::AppendText(Append(tbl, "a:tblPr"), "a:tableStyleId", "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}");
  // The schema fixes the order inside a:tbl: properties, then the column grid, then the rows.
  XmlNode* columns = Append(tbl, "a:tblGrid");
  // The first column starts at 0 and each width is the distance from the edge before: edges 100
  // and 250 give columns of 100 and 150 pixels.
  float previous = 0;
  for (const float edge : grid.columnEdges) {
    SetWhole(Append(columns, "a:gridCol"), "w", Whole((edge - previous) * double(m_nEmuPerPixel)));
    previous = edge;
  }

  previous = 0;
  // TableGrid::Of adds one band per row edge, so r indexes both lists.
  for (size_t r = 0; r < grid.bands.size(); ++r) {
    const float height = grid.rowEdges[r] - previous;
    // Moved on before the empty band is skipped, so that band's height is not added to the next
    // row.
    previous = grid.rowEdges[r];
    if (grid.bands[r].empty()) continue;
    XmlNode* tr = Append(tbl, "a:tr");
    SetWhole(tr, "h", Whole(double(m_nEmuPerPixel) * height));
    for (DGTableCell* cell : grid.bands[r]) {
      // Held by reference: clearing pending here must be seen when the same cell turns up in a
      // later band.
      TableGrid::Span& span = grid.spans[cell];
      if (!span.pending) {
        // The rows below a merged cell's first hold its covered parts.
        for (int i = 0; i < span.columns; ++i) {
          // Each covered column still needs an a:tc, or the cells to its right would slide into
          // the wrong columns.
          XmlNode* covered = AppendCoveredCell(tr);
          if (i == 0 && span.columns > 1) Set(covered, "gridSpan", std::to_string(span.columns));
          Set(covered, "vMerge", "1");
        }
        continue;
      }
      // From here on the cell counts as written, and later bands take the covered branch above.
      span.pending = false;
      XmlNode* tc = Append(tr, "a:tc");
      // A span of one is the schema's default and is left out.
      if (span.rows > 1) Set(tc, "rowSpan", std::to_string(span.rows));
      if (span.columns > 1) Set(tc, "gridSpan", std::to_string(span.columns));
      // The text goes in before a:tcPr, since a:tc takes its body first.
      ExportCellText(cell, tc, pTable, true);
      XmlNode* tcPr = Append(tc, "a:tcPr");
      Set(tcPr, "anchor", TableCellAnchor(cell->GetCellTextFormat().m_vAlign));
      const ShapeFormat& format = cell->GetCellFormat();
      // All the edges share the cell's one line format. They must precede the fill inside a:tcPr,
      // and the array keeps them in schema order.
      for (const TableBorderEdge& edge : kTableBorderEdges)
        if (cell->GetCellBorders() & edge.bit) ExportTableBorder(&format.m_line, Append(tcPr, edge.element));
      ExportPaint(&format.m_fill, tcPr, nullptr);
      // Starts at 1 because the cell itself fills the first column: a span of three columns adds
      // two covered cells.
      for (int i = 1; i < span.columns; ++i) {
        XmlNode* covered = AppendCoveredCell(tr);
        Set(covered, "hMerge", "1");
        if (span.rows > 1) Set(covered, "rowSpan", std::to_string(span.rows));
      }
    }
  }
}

void PPTExport::ExportTableBorder(const LineFormat* pLine, XmlNode* pBorder) {
  if (!pLine || !pBorder || !pBorder->document()) return;
  // Line widths scale by m_nLineEmuPerPixel, not by the m_nEmuPerPixel that sizes the columns and
  // rows.
  SetWhole(pBorder, "w", DrawingMLLine::Width(pLine->m_weight, m_nLineEmuPerPixel));
  Set(pBorder, "cap", "flat");
  Set(pBorder, "cmpd", "sng");
  Set(pBorder, "algn", "ctr");
  // Paint before dash: the schema fixes the order of these children, unlike that of the attributes
  // above.
  ExportPaint(&pLine->m_paint, pBorder, nullptr);
  DrawingMLLine::AppendDash(pBorder, pLine->m_dash);
}
