// The transform cells of a shape: size, pin, local pin, angle, flips and,
// for one-dimensional items, the end points with their glue. An item's own
// formulas are carried over where Visio can follow them; a group member
// otherwise gets formulas on its group's size, so that it stays in
// proportion when the group is resized there.
#include <cmath>
#include <string>

#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxConnectParts.h"
#include "interchange/vsdx/export/VsdxPartXml.h"
#include "interchange/vsdx/export/VsdxShapeXml.h"
#include "model/core/DGItem.h"
#include "model/core/DGObjectType.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGCPointSheet.h"

namespace {

using XmlNode = VsdxExporter::XmlNode;

// The page's connection record parts of a connector's two ends and of the
// whole shape it is glued to; connection points count from 100 on.
using VsdxConnectParts::kBeginPart;
using VsdxConnectParts::kEndPart;
constexpr int kWholeShapePart = 3;
constexpr int kFirstPointPart = 100;

constexpr const char* kLengthFormula = "SQRT((EndX-BeginX)^2+(EndY-BeginY)^2)";
constexpr const char* kHypotenuseFormula = "HYP(EndX-BeginX,EndY-BeginY)";

// The item that holds the item, or null on a layer or a page.
DGItem* TransformParentItem(DGItem& item) {
  DGObject* parent = item.GetParent();
  DGItem* parentItem = parent ? parent->ObjToItem() : nullptr;
  if (!parentItem || parentItem->GetObjectType() == eObjLayer || parentItem->ObjToPage()) return nullptr;
  return parentItem;
}

bool RefersToOwnEnds(DGItem& item, const FValue& cell) {
  for (FFloat* end : {&item.GetDGBeginPt().X, &item.GetDGBeginPt().Y, &item.GetDGEndPt().X, &item.GetDGEndPt().Y})
    if (cell.IsPrecedent(end)) return true;
  return false;
}

// The formula only refers to one of the parent's size cells.
bool FollowsParentSizeOnly(const FValue& cell, DGItem& parent) {
  const std::vector<FValue*> precedents = cell.GetPrecedents();
  return precedents.size() == 1 && (precedents[0] == &parent.GetDGWidth() || precedents[0] == &parent.GetDGHeight());
}

// A top-level cell keeps a formula that names the page as it is: the
// package's page cells go by the same names.
std::string PageFormulaOf(const FValue& cell) {
  const std::string& formula = cell.GetFormulaU8();
  return formula.find("Page") != std::string::npos ? formula : std::string();
}

}  // namespace

void VsdxExporter::TransformBlock(XmlNode* shape) {
  if (!shape || !m_pItem) return;
  DGItem& item = *m_pItem;
  DGItem* parent = TransformParentItem(item);
  const bool connector = item.ObjToConnectLine() || item.ObjToFlexibleLine();
  const vsInvertMode heightMode = connector ? vsInvNegate : vsInvNone;

  // The translation of the cell's own formula; one that has no Visio form
  // leaves the cell with its value.
  const auto Translated = [&](const FValue& cell, vsInvertMode mode) {
    return VisioFormula(cell.GetFormulaU8(), mode);
  };

  std::string widthByGroup, heightByGroup;
  const auto SizeFormula = [&](FFloat& cell, vsInvertMode mode, bool width) -> std::string {
    if (width && (item.ObjToLine() || item.ObjToFreeLine() || cell.GetFormulaU8() == kHypotenuseFormula))
      return kLengthFormula;
    if (RefersToOwnEnds(item, cell)) return Translated(cell, mode);
    if (parent) {
      if (width || heightByGroup.empty()) CalcWHFormula(widthByGroup, heightByGroup, parent);
      return width ? widthByGroup : heightByGroup;
    }
    return PageFormulaOf(cell);
  };
  std::string pinXByGroup, pinYByGroup;
  const auto PinFormula = [&](FFloat& cell, vsInvertMode mode, bool x) -> std::string {
    if (RefersToOwnEnds(item, cell)) return Translated(cell, mode);
    if (parent && FollowsParentSizeOnly(cell, *parent)) return Translated(cell, mode);
    if (parent) {
      if (x || pinYByGroup.empty()) CalcPinFormula(pinXByGroup, pinYByGroup, parent);
      return x ? pinXByGroup : pinYByGroup;
    }
    return PageFormulaOf(cell);
  };
  const auto AppendWithFormula = [&](XmlNode* cell, const std::string& formula) {
    if (!formula.empty()) CellAttribute(cell, "F", formula);
    shape->append_node(cell);
  };

  AppendWithFormula(CellFloatNodeNF(item.GetDGWidth(), "Width", vsInvNone, 0),
                    SizeFormula(item.GetDGWidth(), vsInvNone, true));
  AppendWithFormula(CellFloatNodeNF(item.GetDGHeight(), "Height", heightMode, 0),
                    SizeFormula(item.GetDGHeight(), heightMode, false));
  FPoint& pin = item.GetDGParentPin();
  AppendWithFormula(CellFloatNodeNF(pin.X, "PinX", vsInvNone, 0), PinFormula(pin.X, vsInvNone, true));
  AppendWithFormula(CellFloatNodeNF(pin.Y, "PinY", vsInvParentHeight, 0), PinFormula(pin.Y, vsInvParentHeight, false));
  shape->append_node(CellFloatNode(item.GetDGLocalPin().X, "LocPinX", vsInvNone, 0));
  shape->append_node(CellFloatNode(item.GetDGLocalPin().Y, "LocPinY", connector ? vsInvNegate : vsInvHeight, 0));
  shape->append_node(CellFloatNode(item.GetDGAngle(), "Angle", vsInvAngle, 0));
  shape->append_node(CellBoolNode(item.GetDGFlipX(), "FlipX"));
  shape->append_node(CellBoolNode(item.GetDGFlipY(), "FlipY"));
  shape->append_node(CellValInt(0, "ResizeMode"));
  if (!item.IsConnector()) return;

  // The glue of one end: the formula of its point and of its trigger cell,
  // both empty for a loose end. An end glued to a connection point that no
  // longer exists is loose, rather than glued to the first point.
  struct Glue {
    std::string point;
    std::string trigger;
  };
  const auto GlueOf = [&](int fromPart, const char* walk) -> Glue {
    const DGConnect* record = m_pPage ? m_pPage->GetConnectFrom(item.GetID(), fromPart) : nullptr;
    DGObject* target = record ? m_pPage->GetObjectByID(record->ToShape) : nullptr;
    DGItem* to = target ? target->ObjToItem() : nullptr;
    if (!to) return {};
    const std::string sheet = "Sheet." + std::to_string(record->ToShape);
    if (record->ToPart == kWholeShapePart) return {walk, "_XFTRIGGER(" + sheet + "!EventXFMod)"};
    if (record->ToPart < kFirstPointPart) return {};
    DGCPointSheet& points = to->GetCPointsSheet();
    const int pointId = record->ToPart - kFirstPointPart;
    if (!points.GetByID(pointId)) return {};
    const std::string row = std::to_string(points.IdToIndex(pointId) + 1);
    return {"PAR(PNT(" + sheet + "!Connections.X" + row + "," + sheet + "!Connections.Y" + row + "))", {}};
  };
  const auto AppendEnd = [&](FPoint& end, const char* x, const char* y, const Glue& glue) {
    for (auto [cell, name, mode] : {std::tuple{&end.X, x, vsInvNone}, std::tuple{&end.Y, y, vsInvParentHeight}}) {
      if (glue.point.empty())
        shape->append_node(CellFloatNode(*cell, name, mode, 0));
      else
        AppendWithFormula(CellFloatNodeNF(*cell, name, mode, 0), glue.point);
    }
  };
  const Glue begin = GlueOf(kBeginPart, "_WALKGLUE(BegTrigger, EndTrigger, WalkPreference)");
  AppendEnd(item.GetDGBeginPt(), "BeginX", "BeginY", begin);
  const Glue end = GlueOf(kEndPart, "_WALKGLUE(EndTrigger,BegTrigger,WalkPreference)");
  AppendEnd(item.GetDGEndPt(), "EndX", "EndY", end);
  if (!begin.trigger.empty()) shape->append_node(CellFVNode("BegTrigger", 2, begin.trigger, ""));
  if (!end.trigger.empty()) shape->append_node(CellFVNode("EndTrigger", 2, end.trigger, ""));
}

void VsdxExporter::TransformBlockTS(XmlNode* shape, int sheetId) {
  if (!shape || !m_pItem) return;
  const float w = m_pItem->GetWidth(), h = m_pItem->GetHeight();
  const std::string sheet = "Sheet." + std::to_string(sheetId) + "!";
  shape->append_node(CellFVNode("PinX", ToInVal(w * 0.5f), sheet + "Width*0.5", ""));
  shape->append_node(CellFVNode("PinY", ToInVal(h * 0.5f), sheet + "Height*0.5", ""));
  shape->append_node(CellFVNode("Width", ToInVal(w), sheet + "Width*1", ""));
  shape->append_node(CellFVNode("Height", ToInVal(h), sheet + "Height*1", ""));
  shape->append_node(CellFVNode("LocPinX", ToInVal(w * 0.5f), "Width*0.5", ""));
  shape->append_node(CellFVNode("LocPinY", ToInVal(h * 0.5f), "Height*0.5", ""));
  for (const char* fixed : {"Angle", "FlipX", "FlipY"}) shape->append_node(CellFVNode(fixed, 0, "", ""));
  shape->append_node(CellValInt(0, "ResizeMode"));
}

void VsdxExporter::TransformBlockRect(XmlNode* shape, Gdiplus::RectF rect, int sheetId) {
  if (!shape || !m_pItem) return;
  // A host of no width or height gives no factor on that side: the member
  // keeps its values there.
  const float W = m_pItem->GetWidth(), H = m_pItem->GetHeight();
  const float cx = rect.X + rect.Width * 0.5f, cy = rect.Y + rect.Height * 0.5f;
  const auto OfWidth = [W](float v) { return W != 0 ? v / W : NAN; };
  const auto OfHeight = [H](float v) { return H != 0 ? v / H : NAN; };
  shape->append_node(CellFVNode("PinX", ToInVal(cx), VsdxShapeXml::SheetShare(sheetId, "Width", OfWidth(cx)), ""));
  shape->append_node(
      CellFVNode("PinY", ToInVal(H - cy), VsdxShapeXml::SheetShare(sheetId, "Height", 1 - OfHeight(cy)), ""));
  shape->append_node(
      CellFVNode("Width", ToInVal(rect.Width), VsdxShapeXml::SheetShare(sheetId, "Width", OfWidth(rect.Width)), ""));
  shape->append_node(CellFVNode("Height", ToInVal(rect.Height),
                                VsdxShapeXml::SheetShare(sheetId, "Height", OfHeight(rect.Height)), ""));
  shape->append_node(CellFVNode("LocPinX", ToInVal(rect.Width * 0.5f), "Width*0.5", ""));
  shape->append_node(CellFVNode("LocPinY", ToInVal(rect.Height * 0.5f), "Height*0.5", ""));
  for (const char* fixed : {"Angle", "FlipX", "FlipY"}) shape->append_node(CellFVNode(fixed, 0, "", ""));
  shape->append_node(CellValInt(0, "ResizeMode"));
}
