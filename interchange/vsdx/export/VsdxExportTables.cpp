// A table as a group of one rectangle per cell, and the drawn primitives
// the Gantt chart is made of: rectangles, texts and polylines. Every member
// is a made-up shape placed in the current item's pixels, with formulas on
// the current item's sheet so that it follows the group in Visio.
#include <string>
#include <vector>

#include "base/StringConversions.h"
#include "base/TinyXmlSafeText.h"
#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxItemSteps.h"
#include "interchange/vsdx/export/VsdxPartXml.h"
#include "interchange/vsdx/export/VsdxShapeXml.h"
#include "model/core/DGItem.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGTextCell.h"

namespace {

using VsdxShapeXml::AppendShape;

// One border line of a cell, in fractions of its width and height with y
// upwards.
struct BorderLine {
  // One of the DGTableCell border flags, tested against the cell's border word to decide whether
  // the line is drawn.
  unsigned bit;
  float x1, y1, x2, y2;
};
// With y upwards, the left border runs from the bottom left corner (0, 0) to the top left corner
// (0, 1).
constexpr BorderLine kLeft{DGTableCell::kBorderLeft, 0, 0, 0, 1};
constexpr BorderLine kTop{DGTableCell::kBorderTop, 0, 1, 1, 1};
constexpr BorderLine kRight{DGTableCell::kBorderRight, 1, 0, 1, 1};
constexpr BorderLine kBottom{DGTableCell::kBorderBottom, 0, 0, 1, 0};
// The falling diagonal, from the top left corner (0, 1) to the bottom right corner (1, 0).
constexpr BorderLine kDown{DGTableCell::kBorderDown, 0, 1, 1, 0};
// The rising diagonal, given from its upper end: top right (1, 1) to bottom left (0, 0).
constexpr BorderLine kUp{DGTableCell::kBorderUp, 1, 1, 0, 0};

}  // namespace

// The table becomes the current item before anything is written, because ExportTableCell refuses
// to run without one and ties each cell's placement to its ID.
void VsdxExporter::ExportTable(DGTable* pTable, XmlNode* pParent) {
  if (!pTable || !VsdxPartXml::DocumentOf(pParent)) return;
  m_pItem = pTable;
  XmlNode* shape = AppendShape(pParent, pTable->GetID(), "Group");
  TransformBlock(shape);
  ShadowBlock(shape, pTable->GetEffectFormat());
  const auto& cells = pTable->GetCellList();
  // A table without cells stays a group with only its placement and shadow, and gets no empty
  // "Shapes" element.
  if (cells.empty()) return;
  XmlNode* shapes = VsdxPartXml::Append(shape, "Shapes");
  for (const auto& cell : cells) ExportTableCell(cell.get(), shapes);
}

void VsdxExporter::ExportTableCell(DGTableCell* pCell, XmlNode* pParent) {
  if (!pCell || !m_pItem || !VsdxPartXml::DocumentOf(pParent)) return;
  // Cells have no shape ID of their own, so each takes the next one from the exporter's running
  // counter.
  XmlNode* shape = AppendShape(pParent, m_nNextShapeId++, "Shape");
  TransformBlockRect(shape, pCell->GetRect(), static_cast<int>(m_pItem->GetID()));
  CellTextBlock(shape, pCell, pCell->GetCellPosition(false));
  ShapeFormat& format = pCell->GetCellFormat();
  // Fill and line are each written in two passes, first with false and later with true. The second
  // pass stands directly before the geometry, as it stands before the sections in ExportShape; the
  // passes cannot be merged without changing the document order.
  PaintBlock(shape, format.m_fill, false);
  LineFormatBlock(shape, format.m_line, false);
  VsdxItemSteps::DoubleClickCell(*this, shape);
  PaintBlock(shape, format.m_fill, true);
  LineFormatBlock(shape, format.m_line, true);

  // A cell framed on all four sides is an outlined rectangle; otherwise
  // each border it has is a line of its own over an unoutlined one.
  const unsigned borders = pCell->GetCellBorders();
  // Comparing with the whole mask demands all four sides; a plain non-zero test would already
  // accept one.
  const bool framed = (borders & DGTableCell::kBorderFrame) == DGTableCell::kBorderFrame;
  RectGeometrySection(shape, !framed, false);
  // When the rectangle's outline draws the four sides, only the diagonals remain, or the sides
  // would be drawn twice. A cell with just left and top borders is not framed: its rectangle has
  // no outline, the left line gets index 1 and the top line index 2.
  std::vector<BorderLine> lines;
  if (framed)
    lines = {kDown, kUp};
  else
    lines = {kLeft, kTop, kRight, kBottom, kDown, kUp};
  // Counting starts at 1 because the rectangle is the shape's first geometry. The index advances
  // only when a line is written, so absent borders leave no gaps.
  int index = 1;
  for (const BorderLine& line : lines)
    if (borders & line.bit) LineGeometrySection(shape, line.x1, line.y1, line.x2, line.y2, index++);
  // The text comes from the cell in the third argument; the second is for the DGText of ordinary
  // shapes and stays null.
  TextSection(shape, nullptr, pCell);
}

// The cell is optional: without one the rectangle has no text cells, double-click cell or text.
// The current item must already be set, since the placement refers to its ID.
void VsdxExporter::ExportRectShape(Gdiplus::RectF rect, XmlNode* pParent, DGTextCell* pCell, Paint* pFill,
                                   LineFormat* pLine) {
  if (!m_pItem || !VsdxPartXml::DocumentOf(pParent)) return;
  XmlNode* shape = AppendShape(pParent, m_nNextShapeId++, "Shape");
  TransformBlockRect(shape, rect, static_cast<int>(m_pItem->GetID()));
  if (pCell) {
    CellTextBlock(shape, pCell, pCell->GetCellPosition(false));
    VsdxItemSteps::DoubleClickCell(*this, shape);
  }
  VsdxItemSteps::FillAndLine(*this, shape, pFill, pLine);
  RectGeometrySection(shape, false, false);
  if (pCell) TextSection(shape, nullptr, pCell);
}

void VsdxExporter::ExportTextCell(DGTextCell* pCell, XmlNode* pParent) {
  if (!pCell || !m_pItem || !VsdxPartXml::DocumentOf(pParent)) return;
  XmlNode* shape = AppendShape(pParent, m_nNextShapeId++, "Shape");
  TransformBlockRect(shape, pCell->GetRect(), static_cast<int>(m_pItem->GetID()));
  CellTextBlock(shape, pCell, pCell->GetCellPosition(false));
  VsdxItemSteps::DoubleClickCell(*this, shape);
  // Both flags are set here, where ExportRectShape clears them, as this shape is there for its
  // text alone.
  RectGeometrySection(shape, true, true);
  TextSection(shape, nullptr, pCell);
}

void VsdxExporter::ExportString(Gdiplus::RectF rect, XmlNode* pParent, TextFormat& format, std::wstring text) {
  if (!m_pItem || !VsdxPartXml::DocumentOf(pParent)) return;
  XmlNode* shape = AppendShape(pParent, m_nNextShapeId++, "Shape");
  TransformBlockRect(shape, rect, static_cast<int>(m_pItem->GetID()));
  StringTextBlock(shape, rect, &format);
  VsdxItemSteps::DoubleClickCell(*this, shape);
  RectGeometrySection(shape, true, true);
  CharacterFromTxtFmt(shape, format);
  ParagraphFromTxtFmt(shape, format);
  XmlNode* content = VsdxPartXml::Append(shape, "Text");
  // The markers name row 0 of the paragraph and character sections written just above, and must
  // come before the text they apply to.
  VsdxPartXml::Attribute(VsdxPartXml::Append(content, "pp"), "IX", "0");
  VsdxPartXml::Attribute(VsdxPartXml::Append(content, "cp"), "IX", "0");
  VsdxPartXml::Document& document = *VsdxPartXml::DocumentOf(shape);
  const std::string utf8 = TinyXml::SafeText(WCSToUTF8(text));
  // rapidxml nodes keep pointers and do not copy, so the text is first copied into the document's
  // pool; the local string is gone when this method returns.
  content->append_node(document.allocate_node(rapidxml::node_data, nullptr,
                                              document.allocate_string(utf8.c_str(), utf8.size()), 0, utf8.size()));
}

void VsdxExporter::ExportLines(Gdiplus::RectF rect, XmlNode* pParent, const Gdiplus::PointF* points, int count,
                               Paint* pFill, LineFormat* pLine) {
  // Fewer than two points make no line. The test comes before AppendShape, so a rejected call
  // leaves neither an empty shape nor a used-up ID.
  if (count < 2 || !points || !m_pItem || !VsdxPartXml::DocumentOf(pParent)) return;
  XmlNode* shape = AppendShape(pParent, m_nNextShapeId++, "Shape");
  TransformBlockRect(shape, rect, static_cast<int>(m_pItem->GetID()));
  VsdxItemSteps::FillAndLine(*this, shape, pFill, pLine);
  LinesGeometrySection(shape, points, count, rect);
}

void VsdxExporter::ExportLines(Gdiplus::RectF rect, XmlNode* pParent,
                               std::vector<std::vector<Gdiplus::PointF>>& polylines, Paint* pFill, LineFormat* pLine) {
  if (!m_pItem || !VsdxPartXml::DocumentOf(pParent)) return;
  XmlNode* shape = AppendShape(pParent, m_nNextShapeId++, "Shape");
  TransformBlockRect(shape, rect, static_cast<int>(m_pItem->GetID()));
  VsdxItemSteps::FillAndLine(*this, shape, pFill, pLine);
  // The rectangle that placed the shape is passed again with the points, so both must be in the
  // same coordinates.
  LinesGeometrySection(shape, polylines, rect);
}
