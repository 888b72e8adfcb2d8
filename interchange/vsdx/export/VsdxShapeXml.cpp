#include "interchange/vsdx/export/VsdxShapeXml.h"

#include <string>

#include "interchange/vsdx/export/VsdxXml.h"
#include "model/core/DGItem.h"
#include "model/core/DGObjectType.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/text/DGText.h"

namespace VsdxShapeXml {

XmlNode* AppendShape(XmlNode* parent, long long id, const char* type) {
  XmlNode* shape = VsdxXml::Append(parent, "Shape");
  if (!shape) return nullptr;
  VsdxXml::Attribute(shape, "ID", std::to_string(id));
  VsdxXml::Attribute(shape, "Type", type);
  return shape;
}

ItemRoute RouteOf(DGItem* item, bool textShape) {
  if (!item || item->ObjToGuideLine() || item->GetMiscSheet().HideShape.ResultBool()) return ItemRoute::None;
  if (item->GetObjectType() == eObjTextBlock) return ItemRoute::TextBlock;
  if (item->ObjToGroup()) return ItemRoute::Group;
  if (item->IsConnector()) return ItemRoute::Connector;
  if (!textShape && item->GetTextSheet().GetCount() >= 2) return ItemRoute::TextGroup;
  if (item->ObjToImage() || item->ObjToMetafile() || item->ObjToOle()) return ItemRoute::Image;
  if (item->ObjToShape()) return ItemRoute::Shape;
  if (item->ObjToTable()) return ItemRoute::Table;
  if (item->ObjToGantt()) return ItemRoute::Gantt;
  return ItemRoute::Other;
}

FBool* HideTextSource(DGItem& item) {
  DGMiscSheet& misc = item.GetMiscSheet();
  if (misc.HideText.ResultBool()) return &misc.HideText;
  if (!misc.HideShape.IsNoFormula()) return &misc.HideShape;
  return nullptr;
}

Gdiplus::RectF TextShapeBox(DGText& text, Gdiplus::PointF topLeft, float widening) {
  Gdiplus::RectF box(topLeft.X, topLeft.Y, text.GetDGWidth().ResultFloat(), text.GetDGHeight().ResultFloat());
  if (text.IsTextMode(DGText::kModeExtend)) {
    const float added = box.Width * (widening - 1);
    box.Width += added;
    box.X -= added * 0.5f;
  }
  return box;
}

}  // namespace VsdxShapeXml
