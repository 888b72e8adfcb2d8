/*
 * Fills a shape's XML node with groups of cells and sections in one fixed order, so that different
 * item writers lay them out alike. The steps hold no state of their own: they hand the node to the
 * exporter's writers or append single cells to it. Placement also depends on the exporter's
 * current text and host sheet id, which must be set before the call.
 */
#include "interchange/vsdx/export/VsdxItemSteps.h"

#include "interchange/vsdx/export/VsdxPartXml.h"
#include "interchange/vsdx/export/VsdxShapeXml.h"
#include "model/core/DGItem.h"

// The host sheet id is read only for the base shape of a text group, and that shape gets no
// protection block.
void VsdxItemSteps::Placement(VsdxExporter& writer, XmlNode* shape, bool inTextGroup) {
  if (inTextGroup)
    writer.TransformBlockTS(shape, writer.m_nHostSheetId);
  else
    writer.TransformBlock(shape);
  if (writer.m_pText) writer.TextBlock(shape, writer.m_pText, Gdiplus::RectF(), false);
  if (!inTextGroup) writer.ProtectionBlock(shape);
}

void VsdxItemSteps::FillLineShadow(VsdxExporter& writer, XmlNode* shape, DGItem& item) {
  writer.PaintBlock(shape, item.GetFillFormat(), false);
  writer.LineFormatBlock(shape, item.GetLineFormat(), false);
  writer.ShadowBlock(shape, item.GetEffectFormat());
}

void VsdxItemSteps::Sections(VsdxExporter& writer, XmlNode* shape) {
  // The list order is the order of the calls. All entries need the same signature, or the type of
  // the list cannot be deduced.
  for (auto section : {&VsdxExporter::VaraiantSection, &VsdxExporter::PropertySection, &VsdxExporter::ControlSection,
                       &VsdxExporter::HyperlinkSection, &VsdxExporter::NumberSection, &VsdxExporter::CPointSection,
                       &VsdxExporter::ActionSection, &VsdxExporter::GeometrySection})
    (writer.*section)(shape);
}

void VsdxItemSteps::TextCells(VsdxExporter& writer, XmlNode* shape, DGItem& item) {
  if (FBool* hideText = VsdxShapeXml::HideTextSource(item))
    shape->append_node(writer.CellBoolNode(*hideText, "HideText"));
  DoubleClickCell(writer, shape);
}

void VsdxItemSteps::DoubleClickCell(VsdxExporter& writer, XmlNode* shape) {
  shape->append_node(writer.CellFVNode("EventDblClick", 0, "OPENTEXTWIN()", ""));
}

void VsdxItemSteps::PictureCells(VsdxExporter& writer, XmlNode* shape, float width, float height) {
  shape->append_node(writer.CellValInt(0, "FillPattern"));
  shape->append_node(writer.CellValInt(0, "LinePattern"));
  // The factors 0 and 1 tie the picture to the shape: no offset, and the shape's full width and
  // height.
  shape->append_node(writer.CellFVNode("ImgOffsetX", 0, "ImgWidth*0", ""));
  shape->append_node(writer.CellFVNode("ImgOffsetY", 0, "ImgHeight*0", ""));
  shape->append_node(writer.CellFVNode("ImgWidth", writer.ToInVal(width), "Width*1", ""));
  shape->append_node(writer.CellFVNode("ImgHeight", writer.ToInVal(height), "Height*1", ""));
  XmlNode* clipping = writer.CellValString("", "ClippingPath");
  writer.CellAttribute(clipping, "F", "");
  writer.CellAttribute(clipping, "E", "#N/A");
  shape->append_node(clipping);
}

void VsdxItemSteps::FillAndLine(VsdxExporter& writer, XmlNode* shape, Paint* fill, LineFormat* line) {
  if (fill)
    writer.PaintBlock(shape, *fill, false);
  else
    shape->append_node(writer.CellValInt(0, "FillPattern"));
  if (line)
    writer.LineFormatBlock(shape, *line, false);
  else
    shape->append_node(writer.CellValInt(0, "LinePattern"));
  // The pass with true comes after both passes with false. A null format has no such pass; its
  // pattern cell of 0 is all it gets.
  if (fill) writer.PaintBlock(shape, *fill, true);
  if (line) writer.LineFormatBlock(shape, *line, true);
}
