// A table item as a group of cell shapes: a worksheet drawing has no table
// of its own, so each cell becomes a text box that paints its fill, strokes
// the sides its borders name and holds its text. Merged cells are single
// cells of the model already.
#include <cstdlib>
#include <utility>

#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/XLExport.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/render/ShapeFormat.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;
using DrawingMLNodes::Whole;

namespace {

// A border's stroke from one corner of the cell to another, each corner
// given as whether it lies at the far side (right, bottom).
struct XLCellBorder {
  unsigned bit;
  bool fromRight, fromBottom, toRight, toBottom;
};
// In the order the strokes are written: left, right, top, bottom, then the
// diagonals from the top left and from the top right.
constexpr XLCellBorder kXLCellBorders[] = {
    {DGTableCell::kBorderLeft, false, false, false, true}, {DGTableCell::kBorderRight, true, false, true, true},
    {DGTableCell::kBorderTop, false, false, true, false},  {DGTableCell::kBorderBottom, false, true, true, true},
    {DGTableCell::kBorderDown, false, false, true, true},  {DGTableCell::kBorderUp, true, false, false, true},
};

void AppendXLCellPoint(XLExport::XmlNode* path, const char* step, long long x, long long y) {
  XLExport::XmlNode* point = Append(Append(path, step), "a:pt");
  SetWhole(point, "x", x);
  SetWhole(point, "y", y);
}

// A path over the whole cell with one of its paints switched off.
XLExport::XmlNode* AppendXLCellPath(XLExport::XmlNode* paths, const char* paint, const char* off, long long w,
                                    long long h) {
  XLExport::XmlNode* path = Append(paths, "a:path");
  Set(path, paint, off);
  SetWhole(path, "w", std::llabs(w));
  SetWhole(path, "h", std::llabs(h));
  return path;
}

}  // namespace

void XLExport::ExportTable(DGTable* pTable, XmlNode* pParent, Gdiplus::PointF ptOffset) {
  if (!pTable || pTable->GetMiscSheet().IsHidden() || !pParent || !pParent->document()) return;
  XmlNode* group = Append(pParent, m_flavour.group);
  XmlNode* names = Append(group, m_flavour.groupNames);
  AppendItemName(*pTable, names);
  Append(names, m_flavour.groupDrawingNames);
  // The group carries the table's turn and mirrors; the cells stand
  // upright in it from the table's corner.
  const Gdiplus::PointF corner = ExportTransform(pTable, Append(group, m_flavour.groupProperties), ptOffset, true);
  for (const auto& cell : pTable->GetCellList()) ExportTableCell(cell.get(), group, corner, pTable);
}

void XLExport::ExportTableCell(DGTableCell* pCell, XmlNode* pParent, Gdiplus::PointF ptOffset, DGTable* pTable) {
  if (!pCell || !pParent || !pParent->document()) return;
  const Gdiplus::RectF box = pCell->GetCellPosition(false);
  const double emu = m_nEmuPerPixel;
  const long long w = Whole(emu * box.Width), h = Whole(emu * box.Height);

  XmlNode* shape = AppendOwnShape(pParent);
  AppendOwnShapeNames(shape, nullptr, true);
  XmlNode* properties = Append(shape, m_flavour.shapeProperties);
  XmlNode* transform = Append(properties, "a:xfrm");
  XmlNode* at = Append(transform, "a:off");
  SetWhole(at, "x", Whole(emu * (ptOffset.X + box.X)));
  SetWhole(at, "y", Whole(emu * (ptOffset.Y + box.Y)));
  // An extent cannot be negative; the paths keep the cell's own sense.
  XmlNode* size = Append(transform, "a:ext");
  SetWhole(size, "cx", std::llabs(w));
  SetWhole(size, "cy", std::llabs(h));

  XmlNode* geometry = Append(properties, "a:custGeom");
  Append(geometry, "a:avLst");
  XmlNode* textBox = Append(geometry, "a:rect");
  for (const char* side : {"l", "t", "r", "b"}) Set(textBox, side, side);
  XmlNode* paths = Append(geometry, "a:pathLst");
  // The fill is one unstroked path round the cell and the borders open
  // unfilled paths, so that only the sides named take the stroke.
  XmlNode* fill = AppendXLCellPath(paths, "stroke", "false", w, h);
  AppendXLCellPoint(fill, "a:moveTo", 0, 0);
  for (const auto& [x, y] : {std::pair{w, 0LL}, {w, h}, {0LL, h}, {0LL, 0LL}}) AppendXLCellPoint(fill, "a:lnTo", x, y);
  Append(fill, "a:close");
  const unsigned borders = pCell->GetCellBorders();
  for (const XLCellBorder& border : kXLCellBorders) {
    if (!(borders & border.bit)) continue;
    XmlNode* stroke = AppendXLCellPath(paths, "fill", "none", w, h);
    AppendXLCellPoint(stroke, "a:moveTo", border.fromRight ? w : 0, border.fromBottom ? h : 0);
    AppendXLCellPoint(stroke, "a:lnTo", border.toRight ? w : 0, border.toBottom ? h : 0);
  }

  const ShapeFormat& format = pCell->GetCellFormat();
  ExportPaint(&format.m_fill, properties, nullptr);
  ExportLineFmt(&format.m_line, properties);
  ExportCellText(pCell, shape, pTable, false);
}
