// Text blocks and Gantt cells as text boxes of their own: a rectangle
// without fill or outline, placed like the block or at the cell, holding
// the text and ending with its body properties.
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/TextShapePlacement.h"
#include "interchange/office/WordExport.h"
#include "model/core/DGItem.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"

void WordExport::ExportTextShape(DGText* pText, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bTextBlockItem) {
  if (!pText || !pParent || !pParent->document()) return;
  DGItem* owner = pText->GetParent();
  XmlNode* spPr = StartPrimitive(pParent, nullptr, true);
  XmlNode* shape = spPr->parent();
  if (bTextBlockItem && owner && owner->GetHyperLinkSheet().GetCount() > 0)
    ExportHyperlink(owner->GetHyperLinkSheet(), shape->first_node("wps:cNvPr"));
  TextShapePlacement::PlaceTextShape(DrawingMLNodes::Append(spPr, "a:xfrm"), *pText, bTextBlockItem, ptOffset,
                                     m_nEmuPerPixel);
  TextShapePlacement::AppendBoxGeometry(spPr);
  // Every shape ends with its body properties, empty without a text.
  if (!ExportText(pText, shape, true)) EndPrimitive(spPr);
}

void WordExport::ExportTextCell(DGTextCell* pCell, XmlNode* pParent, Gdiplus::PointF ptOffset, DGItem* pItem) {
  if (!pCell || !pParent || !pParent->document()) return;
  XmlNode* spPr = StartPrimitive(pParent, nullptr, true);
  TextShapePlacement::PlaceCellBox(DrawingMLNodes::Append(spPr, "a:xfrm"), *pCell, ptOffset, m_nEmuPerPixel);
  TextShapePlacement::AppendBoxGeometry(spPr);
  ExportCellText(pCell, spPr->parent(), pItem, false);
}
