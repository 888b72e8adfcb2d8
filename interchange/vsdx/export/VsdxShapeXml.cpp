/*
 * Builds the small pieces that item writers share: a shape element in the tree, a formula tying a
 * length to another sheet, the cell that decides whether a text is hidden, and a text's box. The
 * functions keep no state between calls.
 */
#include "interchange/vsdx/export/VsdxShapeXml.h"

#include <cmath>
#include <string>

#include "interchange/vsdx/export/VsdxPartXml.h"
#include "model/core/DGItem.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/text/DGText.h"

namespace VsdxShapeXml {

XmlNode* AppendShape(XmlNode* parent, long long id, const char* type) {
  XmlNode* shape = VsdxPartXml::Append(parent, "Shape");
  if (!shape) return nullptr;
  VsdxPartXml::Attribute(shape, "ID", std::to_string(id));
  VsdxPartXml::Attribute(shape, "Type", type);
  return shape;
}

std::string SheetShare(int sheetId, const char* cell, float share) {
  // Number would print a share that is not finite as 0, and the formula would then shrink the
  // length to nothing.
  if (!std::isfinite(share)) return {};
  return "Sheet." + std::to_string(sheetId) + "!" + cell + "*" + VsdxPartXml::Number(share);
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
    // A width of 100 with a factor of 1.2 gains 20 and x moves left by 10; y and the height stay.
    const float added = box.Width * (widening - 1);
    box.Width += added;
    box.X -= added * 0.5f;
  }
  return box;
}

}  // namespace VsdxShapeXml
