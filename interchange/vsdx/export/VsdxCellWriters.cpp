// The "Cell" elements of every shape sheet the writer fills. A model value
// becomes a Visio value by its vsInvertMode: lengths to inches, vertical
// positions measured from the other edge, angles to radians of the other
// sense. A cell's formula goes through the translator; a vertical cell
// without one gets a formula that keeps it measured from the same edge.
#include <cmath>
#include <numbers>

#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxPartXml.h"
#include "interchange/vsdx/formula/VsFormulaProc.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/cells/FBool.h"
#include "model/formula/cells/FFloat.h"
#include "model/formula/cells/FString.h"
#include "model/formula/cells/FVariant.h"
#include "model/formula/cells/ValueType.h"
#include "model/text/DGText.h"

namespace {

// The flag bit that widens a text box's length.
constexpr int kWidenForText = 2;

// The height that a vertical value of the item is measured in, by mode.
float ParentHeight(DGItem* item, DGPage* page) {
  DGObject* parent = item ? item->GetParent() : nullptr;
  if (!parent) return 0;
  if (parent->ObjToLayer()) return page ? page->GetHeight() : 0;
  const DGItem* group = parent->ObjToItem();
  return group ? group->GetHeight() : 0;
}

}  // namespace

float VsdxExporter::InvertedValue(float v, vsInvertMode mode) const {
  switch (mode) {
    case vsInvNone:
      return ToInVal(v);
    case vsInvHeight:
      return ToInVal((m_pItem ? m_pItem->GetHeight() : 0) - v);
    case vsInvParentHeight:
      return m_pItem && m_pItem->GetParent() ? ToInVal(ParentHeight(m_pItem, m_pPage) - v) : 0;
    case vsInvTextHeight:
      return m_pText ? ToInVal(m_pText->GetDGHeight().ResultFloat() - v) : 0;
    case vsInvPageHeight:
      // Its formula measures from the page's height, so the value does too.
      return m_pPage ? ToInVal(m_pPage->GetHeight() - v) : 0;
    case vsInvAngle:
      return static_cast<float>(-(v * std::numbers::pi / 180));
    case vsInvNegate:
      return -ToInVal(v);
  }
  return 0;
}

std::string VsdxExporter::VisioFormula(std::string formula, vsInvertMode mode) {
  if (formula.empty()) return formula;
  if (!s_formulaProc.ToVisioFormula(mode, formula, m_pItem)) ++m_nUntranslated;
  return formula;
}

std::string VsdxExporter::GeneratedFormula(float v, vsInvertMode mode) const {
  // A one-dimensional item's height is no frame: its ends are placed by
  // their own cells.
  if (mode == vsInvHeight && m_pItem && m_pItem->IsConnector()) return {};
  // A value that is no number gives no formula that Visio could read.
  if (!std::isfinite(v)) return {};
  return VsFormulaProc::InvertYFormula(mode, m_pItem, v);
}

VsdxExporter::XmlNode* VsdxExporter::NewCell(const std::string& name) {
  XmlNode* cell = VsdxPartXml::Element(*m_pXmlDoc, "Cell");
  VsdxPartXml::Attribute(*m_pXmlDoc, cell, "N", name);
  return cell;
}

void VsdxExporter::CellAttribute(XmlNode* cell, const char* name, const std::string& value) {
  VsdxPartXml::Attribute(*m_pXmlDoc, cell, name, value);
}

VsdxExporter::XmlNode* VsdxExporter::CellFloatNode(FFloat& cell, std::string name, vsInvertMode mode, int flags) {
  XmlNode* node = CellFloatNodeNF(cell, std::move(name), mode, flags);
  const std::string& own = cell.GetFormulaU8();
  const std::string formula = !own.empty() ? VisioFormula(own, mode) : GeneratedFormula(cell.ResultFloat(), mode);
  if (!formula.empty()) CellAttribute(node, "F", formula);
  return node;
}

VsdxExporter::XmlNode* VsdxExporter::CellFloatNodeNF(FFloat& cell, std::string name, vsInvertMode mode, int flags) {
  XmlNode* node = NewCell(name);
  float value = InvertedValue(cell.ResultFloat(), mode);
  if (flags & kWidenForText) value *= m_fTextWidthScale;
  CellAttribute(node, "V", VsdxPartXml::Number(value));
  return node;
}

VsdxExporter::XmlNode* VsdxExporter::CellBoolNode(FBool& cell, std::string name) {
  XmlNode* node = NewCell(name);
  CellAttribute(node, "V", cell.ResultBool() ? "1" : "0");
  const std::string formula = VisioFormula(cell.GetFormulaU8(), vsInvNone);
  if (!formula.empty()) CellAttribute(node, "F", formula);
  return node;
}

VsdxExporter::XmlNode* VsdxExporter::CellStringNode(FString& cell, std::string name) {
  XmlNode* node = NewCell(name);
  CellAttribute(node, "V", cell.ResultStringU8());
  const std::string formula = VisioFormula(cell.GetFormulaU8(), vsInvNone);
  if (!formula.empty()) CellAttribute(node, "F", formula);
  return node;
}

VsdxExporter::XmlNode* VsdxExporter::CellVarNode(FVariant& cell, std::string name) {
  XmlNode* node = NewCell(name);
  switch (cell.GetValueUnit()) {
    case VT_STR:
      CellAttribute(node, "V", cell.ResultStringU8());
      CellAttribute(node, "U", "STR");
      break;
    case VT_PNT:
      CellAttribute(node, "V",
                    "PNT(" + VsdxPartXml::Number(ToInVal(cell.ResultFloat())) + "," +
                        VsdxPartXml::Number(ToInVal(cell.ResultFloat2())) + ")");
      CellAttribute(node, "U", "PNT");
      break;
    default:
      CellAttribute(node, "V", VsdxPartXml::Number(ToInVal(cell.ResultFloat())));
  }
  return node;
}

VsdxExporter::XmlNode* VsdxExporter::CellFVNode(std::string name, float value, std::string formula, std::string unit) {
  XmlNode* node = NewCell(name);
  CellAttribute(node, "V", VsdxPartXml::Number(value));
  if (!formula.empty()) CellAttribute(node, "F", formula);
  if (!unit.empty()) CellAttribute(node, "U", unit);
  return node;
}

VsdxExporter::XmlNode* VsdxExporter::CellValFloat(float value, std::string name) {
  XmlNode* node = NewCell(name);
  CellAttribute(node, "V", VsdxPartXml::Number(value));
  return node;
}

VsdxExporter::XmlNode* VsdxExporter::CellValInt(int value, std::string name) {
  XmlNode* node = NewCell(name);
  CellAttribute(node, "V", std::to_string(value));
  return node;
}

VsdxExporter::XmlNode* VsdxExporter::CellValString(std::string value, std::string name) {
  XmlNode* node = NewCell(name);
  CellAttribute(node, "V", value);
  return node;
}
