// Gantt cells as text boxes of their own: a rectangle without fill or
// outline at the cell, holding the cell's text and ending with its body
// properties.
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/TextShapePlacement.h"
#include "interchange/office/WordExport.h"
#include "model/text/DGTextCell.h"

void WordExport::ExportTextCell(DGTextCell* pCell, XmlNode* pParent, Gdiplus::PointF ptOffset, DGItem* pItem) {
  if (!pCell || !pParent || !pParent->document()) return;
  XmlNode* spPr = StartPrimitive(pParent, nullptr, true);
  TextShapePlacement::PlaceCellBox(DrawingMLNodes::Append(spPr, "a:xfrm"), *pCell, ptOffset, m_nEmuPerPixel);
  TextShapePlacement::AppendBoxGeometry(spPr);
  ExportCellText(pCell, spPr->parent(), pItem, false);
}
