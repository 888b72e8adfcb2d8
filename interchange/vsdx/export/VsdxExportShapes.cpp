// The writers of single shapes: an ordinary shape, a free text block, a
// line or connector, and the made-up shape that carries one further text of
// an item (a Visio shape has one text). Visio reads a shape's cells and
// sections in document order, so each writer keeps its order exactly.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxItemSteps.h"
#include "interchange/vsdx/export/VsdxPartXml.h"
#include "interchange/vsdx/export/VsdxShapeXml.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/cells/FFloat.h"
#include "model/geometry/DGShape.h"
#include "model/text/DGText.h"

namespace {

using VsdxShapeXml::AppendShape;

constexpr const char* kConnectorName = "Dynamic connector";

// The size formula of a text shape on its owner group's sheet: the rates
// of the owner's width and height (snapped and simplified as the model's
// own size formulas are), "Parent." naming the group's sheet. Empty when
// both rates vanish or one cannot be computed.
std::string TextShapeSizeFormula(float ofWidth, float ofHeight, const std::string& sheet) {
  if (!std::isfinite(ofWidth) || !std::isfinite(ofHeight)) return {};
  FFloat scratch;
  scratch.SetSizeFormula(ofWidth, ofHeight, true);
  std::string formula = scratch.GetFormulaU8();
  const std::string parent = "Parent.";
  for (size_t at = formula.find(parent); at != std::string::npos; at = formula.find(parent, at + sheet.size()))
    formula.replace(at, parent.size(), sheet);
  return formula;
}

float Ratio(float part, float whole) { return whole != 0 ? part / whole : NAN; }

}  // namespace

void VsdxExporter::ExportShape(DGShape* pShape, XmlNode* pParent, bool bTextShape, bool /*bSecond*/) {
  if (!pShape || !VsdxPartXml::DocumentOf(pParent) || pShape->GetMiscSheet().HideShape.ResultBool()) return;
  m_pItem = pShape;
  XmlNode* shape = AppendShape(pParent, pShape->GetID(), "Shape");
  m_pText = pShape->GetTextSheet().GetAt(0);
  VsdxItemSteps::Placement(*this, shape, bTextShape);
  VsdxItemSteps::FillLineShadow(*this, shape, *pShape);
  if (m_pText) VsdxItemSteps::TextCells(*this, shape, *pShape);
  MiscBlock(shape);
  PaintBlock(shape, pShape->GetFillFormat(), true);
  LineFormatBlock(shape, pShape->GetLineFormat(), true);
  VsdxItemSteps::Sections(*this, shape);
  TextSection(shape, m_pText, nullptr);
}

void VsdxExporter::ExportTextBlock(DGShape* pItem, XmlNode* pParent, bool /*bSecond*/) {
  if (!pItem || !VsdxPartXml::DocumentOf(pParent)) return;
  m_pItem = pItem;
  XmlNode* shape = AppendShape(pParent, pItem->GetID(), "Shape");
  m_pText = pItem->GetTextSheet().GetAt(0);
  TransformBlock(shape);
  shape->append_node(CellValInt(0, "FillPattern"));
  shape->append_node(CellValInt(0, "LinePattern"));
  if (m_pText) TextBlock(shape, m_pText, Gdiplus::RectF(), false);
  RectGeometrySection(shape, false, false);
  TextSection(shape, m_pText, nullptr);
}

void VsdxExporter::ExportConnector(DGShape* pShape, XmlNode* pParent, bool /*bSecond*/) {
  if (!pShape || !VsdxPartXml::DocumentOf(pParent)) return;
  m_pItem = pShape;
  const bool connector = pShape->ObjToConnectLine() != nullptr;
  XmlNode* shape = AppendShape(pParent, pShape->GetID(), "Shape");
  if (connector) {
    VsdxPartXml::Attribute(shape, "NameU", kConnectorName);
    VsdxPartXml::Attribute(shape, "Name", kConnectorName);
  }
  std::vector<DGText*> texts;
  pShape->GetNotEmptyTexts(texts);
  DGTextSheet& sheet = pShape->GetTextSheet();
  if (connector || pShape->ObjToLine()) {
    // The control section shows the handle of the chosen text only.
    m_bConnTextEmpty = texts.empty();
    if (!texts.empty()) texts.front()->GetDGWidth().Evaluate();
    m_pText = texts.empty() ? sheet.GetAt(1) : texts.front();
    m_nConnTextIndex = m_pText ? sheet.GetTextIndex(m_pText) : -1;
  } else {
    m_pText = texts.empty() ? sheet.GetAt(0) : texts.front();
  }
  VsdxItemSteps::Placement(*this, shape, false);
  VsdxItemSteps::FillLineShadow(*this, shape, *pShape);
  if (m_pText) VsdxItemSteps::TextCells(*this, shape, *pShape);
  if (connector) {
    for (auto [name, value] :
         {std::pair{"NoAlignBox", "1"}, std::pair{"DynFeedback", "2"}, std::pair{"GlueType", "2"},
          std::pair{"ObjType", "2"}, std::pair{"NoLiveDynamics", "1"}, std::pair{"ShapeSplittable", "1"}})
      shape->append_node(CellValString(value, name));
  } else {
    MiscBlock(shape);
  }
  PaintBlock(shape, pShape->GetFillFormat(), true);
  LineFormatBlock(shape, pShape->GetLineFormat(), true);
  VsdxItemSteps::Sections(*this, shape);
  TextSection(shape, m_pText, nullptr);

  // The further texts stand beside the connector, in page coordinates.
  for (size_t i = 1; i < texts.size(); ++i) {
    DGText& text = *texts[i];
    m_pText = &text;
    text.GetDGWidth().Evaluate();
    const Gdiplus::PointF pin = text.GetGlobalPin(), local = text.GetDGLocalPin();
    const Gdiplus::RectF box = VsdxShapeXml::TextShapeBox(text, {pin.X - local.X, pin.Y - local.Y}, m_fTextWidthScale);
    ExportTextasShape(pParent, box, nullptr, &text);
  }
}

void VsdxExporter::ExportTextasShape(XmlNode* pParent, Gdiplus::RectF box, DGItem* pOwner, DGText* pText) {
  if (!VsdxPartXml::DocumentOf(pParent)) return;
  XmlNode* shape = AppendShape(pParent, m_nNextShapeId++, "Shape");
  // The owner's own cells (its HideText, its texts' formulas) are written
  // for the owner.
  if (pOwner) m_pItem = pOwner;
  m_pText = pText;
  const float cx = box.X + box.Width * 0.5f, cy = box.Y + box.Height * 0.5f;
  float degrees = 0;
  if (pText) degrees = pOwner ? pText->GetDGAngle().ResultFloat() : pText->GetGlobalAngle();
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  if (!pOwner) {
    const float pageHeight = m_pPage ? m_pPage->GetHeight() : 0;
    shape->append_node(CellValFloat(ToInVal(cx), "PinX"));
    shape->append_node(CellValFloat(ToInVal(pageHeight - cy), "PinY"));
    shape->append_node(CellValFloat(ToInVal(box.Width), "Width"));
    shape->append_node(CellValFloat(ToInVal(box.Height), "Height"));
  } else {
    const float W = pOwner->GetWidth(), H = pOwner->GetHeight();
    const std::string sheet = "Sheet." + std::to_string(m_nHostSheetId) + "!";
    const float cos2 = std::cos(radians) * std::cos(radians), sin2 = std::sin(radians) * std::sin(radians);
    const int host = m_nHostSheetId;
    shape->append_node(CellFVNode("PinX", ToInVal(cx), VsdxShapeXml::SheetShare(host, "Width", Ratio(cx, W)), ""));
    shape->append_node(
        CellFVNode("PinY", ToInVal(H - cy), VsdxShapeXml::SheetShare(host, "Height", Ratio(H - cy, H)), ""));
    shape->append_node(CellFVNode("Width", ToInVal(box.Width),
                                  TextShapeSizeFormula(Ratio(box.Width * cos2, W), Ratio(box.Width * sin2, H), sheet),
                                  ""));
    shape->append_node(CellFVNode("Height", ToInVal(box.Height),
                                  TextShapeSizeFormula(Ratio(box.Height * sin2, W), Ratio(box.Height * cos2, H), sheet),
                                  ""));
  }
  shape->append_node(CellFVNode("LocPinX", ToInVal(box.Width * 0.5f), "Width*0.5", ""));
  shape->append_node(CellFVNode("LocPinY", ToInVal(box.Height * 0.5f), "Height*0.5", ""));
  // Upright is written "0", not "-0".
  shape->append_node(CellFVNode("Angle", 0 - radians, "", ""));
  for (const char* fixed : {"FlipX", "FlipY", "ResizeMode"}) shape->append_node(CellValString("0", fixed));
  if (!pText) return;
  TextBlock(shape, pText, box, true);
  if (pOwner)
    VsdxItemSteps::TextCells(*this, shape, *pOwner);
  else
    VsdxItemSteps::DoubleClickCell(*this, shape);
  TextSection(shape, pText, nullptr);
}
