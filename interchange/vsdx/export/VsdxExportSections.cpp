// The row sections of a shape sheet: user cells, shape data, control
// handles, hyperlinks, scratch numbers, connection points and actions. A
// model section without rows writes no section; a missing row is skipped,
// and in the sections numbered by index leaves its number unused.
#include <string>

#include "base/StringConversions.h"
#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxSheetXml.h"
#include "model/core/DGItem.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGVariableSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/import/DrawingXmlImport.h"

namespace {

using XmlNode = rapidxml::xml_node<>;

// What a connector's text-control handle does with its x: "5" keeps the
// handle where the text is while the connector has no text, "0" lets it
// move with the text, and the formula keeps deciding so in Visio.
constexpr const char* kSectionsConnectorTextXCon = "IF(OR(STRSAME(SHAPETEXT(TheText), ), HideText), 5, 0)";

// Both results are string literals, which live as long as the program, so a caller may keep the
// pointer without copying it.
const char* SectionsFlag(bool set) { return set ? "1" : "0"; }

// Rows of a model section, each as the row element it becomes; nothing at
// all for a section without rows.
template <typename Sheet, typename WriteRow>
void SectionsEach(rapidxml::xml_document<>& document, XmlNode& shape, Sheet& sheet, const char* name,
                  WriteRow writeRow) {
  // This test comes before the section element is made, so an empty sheet leaves no trace in the
  // shape. The element then exists before any row is looked at; a null row, or one that the
  // callback returns from early, only adds nothing to it.
  if (sheet.GetCount() < 1) return;
  XmlNode* section = VsdxSheetXml::AppendSection(document, shape, name);
  // The callback gets the row's position in the model sheet, not a count of rows written. With
  // rows 0 and 2 present and 1 null, it is called with 0 and 2.
  for (int i = 0; i < sheet.GetCount(); ++i)
    if (auto* row = sheet.GetAt(i)) writeRow(*section, i, *row);
}

}  // namespace

// User rows are found by name, so the callback leaves the index unnamed. The order of the rows
// still follows the sheet.
void VsdxExporter::VaraiantSection(XmlNode* shape) {
  // Without a current item there is no sheet to read, so the writer that calls this must have set
  // m_pItem first. The document behind m_pXmlDoc must exist too, since each section writer here
  // dereferences it.
  if (!shape || !m_pItem) return;
  SectionsEach(*m_pXmlDoc, *shape, m_pItem->GetUserSheet(), "User", [this](XmlNode& section, int, DGVariant& user) {
    XmlNode* row = VsdxSheetXml::AppendNamedRow(*m_pXmlDoc, section, user.Name);
    row->append_node(CellVarNode(user.Value, "Value"));
    // Prompt is handed over here as a model cell, through CellStringNode. The shape data and
    // control rows hold theirs as plain wide text and convert it to UTF-8 themselves.
    row->append_node(CellStringNode(user.Prompt, "Prompt"));
  });
}

void VsdxExporter::PropertySection(XmlNode* shape) {
  if (!shape || !m_pItem) return;
  SectionsEach(*m_pXmlDoc, *shape, m_pItem->GetPropertySheet(), "Property",
               [this](XmlNode& section, int, DGProperty& data) {
                 XmlNode* row = VsdxSheetXml::AppendNamedRow(*m_pXmlDoc, section, data.Name);
                 row->append_node(CellVarNode(data.Value, "Value"));
                 row->append_node(CellValString(WCSToUTF8(data.Label), "Label"));
                 row->append_node(CellStringNode(data.Format, "Format"));
                 row->append_node(CellValString(WCSToUTF8(data.Prompt), "Prompt"));
                 // The type cell takes the number that ProTypeSwitch returns for the model's type,
                 // not the model's own value, so a new type has to be known to that function as
                 // well.
                 row->append_node(CellValInt(DrawingXmlImport::ProTypeSwitch(data.Type, true), "Type"));
                 row->append_node(CellBoolNode(data.Invisible, "Invisible"));
               });
}

// For one-dimensional items this relies on m_nConnTextIndex and m_bConnTextEmpty, which
// ExportConnector sets for connect lines and plain lines before it calls VsdxItemSteps::Sections.
// With three handles and an index of 1, only the second is written; an index of -1 matches none.
void VsdxExporter::ControlSection(XmlNode* shape) {
  if (!shape || !m_pItem) return;
  const bool connector = m_pItem->ObjToConnectLine() || m_pItem->ObjToFlexibleLine();
  // A plain line shares the single-handle rule with connectors but not their y mode below, which
  // is why the two flags are kept apart.
  const bool oneDimensional = connector || m_pItem->ObjToLine();
  // The same mode serves Y and YDyn, so that a handle and its anchor stay in one frame. Connectors
  // and flexible lines use vsInvNegate; a plain line uses vsInvHeight like any other item.
  const vsInvertMode yMode = connector ? vsInvNegate : vsInvHeight;
  // Capturing by reference is sound because SectionsEach runs the callback before it returns and
  // does not keep it.
  SectionsEach(*m_pXmlDoc, *shape, m_pItem->GetControlSheet(), "Control",
               [&](XmlNode& section, int index, DGControl& control) {
                 // A one-dimensional item carries only the handle of the text
                 // its writer chose.
                 if (oneDimensional && index != m_nConnTextIndex) return;
                 XmlNode* row = VsdxSheetXml::AppendNamedRow(*m_pXmlDoc, section, control.Name);
                 row->append_node(CellFloatNode(control.Position.X, "X", vsInvNone, 0));
                 row->append_node(CellFloatNode(control.Position.Y, "Y", yMode, 0));
                 row->append_node(CellFloatNode(control.Anchor.X, "XDyn", vsInvNone, 0));
                 row->append_node(CellFloatNode(control.Anchor.Y, "YDyn", yMode, 0));
                 // One-dimensional items ignore the model's XBehaviour and YBehaviour; the
                 // text-control formula and a fixed 0 take their place.
                 if (oneDimensional) {
                   // The stored value must agree with the formula's test for empty text: 5 when
                   // the connector has no text, 0 when it has some. Change one and the other has
                   // to follow.
                   row->append_node(CellFVNode("XCon", m_bConnTextEmpty ? 5.0f : 0.0f, kSectionsConnectorTextXCon, ""));
                   row->append_node(CellValString("0", "YCon"));
                 } else {
                   row->append_node(PlainNumberCell(control.XBehaviour, "XCon"));
                   row->append_node(PlainNumberCell(control.YBehaviour, "YCon"));
                 }
                 row->append_node(CellBoolNode(control.CanGlue, "CanGlue"));
                 row->append_node(CellValString(WCSToUTF8(control.Prompt), "Prompt"));
               });
}

void VsdxExporter::HyperlinkSection(XmlNode* shape) {
  if (!shape || !m_pItem) return;
  SectionsEach(*m_pXmlDoc, *shape, m_pItem->GetHyperLinkSheet(), "Hyperlink",
               [this](XmlNode& section, int, DGHyperLink& link) {
                 XmlNode* row = VsdxSheetXml::AppendNamedRow(*m_pXmlDoc, section, link.Name);
                 row->append_node(CellValString(WCSToUTF8(link.Address), "Address"));
                 row->append_node(CellValString(WCSToUTF8(link.SubAddress), "SubAddress"));
                 row->append_node(CellValString(WCSToUTF8(link.Description), "Description"));
                 row->append_node(CellValString(WCSToUTF8(link.ExtraInfo), "ExtraInfo"));
                 // Default and Invisible are plain flags in a hyperlink, so they become "1" or "0"
                 // here, while the flags of shape data and actions go through CellBoolNode.
                 row->append_node(CellValString(SectionsFlag(link.Default), "Default"));
                 row->append_node(CellValString(SectionsFlag(link.Invisible), "Invisible"));
               });
}

void VsdxExporter::NumberSection(XmlNode* shape) {
  if (!shape || !m_pItem) return;
  SectionsEach(*m_pXmlDoc, *shape, m_pItem->GetVariableSheet(), "Scratch",
               [this](XmlNode& section, int index, DGVariable& numbers) {
                 // These rows have no name and are told apart by index alone, so the sheet
                 // position is passed on unchanged. Closing the gaps would renumber the rows after
                 // a missing one.
                 XmlNode* row = VsdxSheetXml::AppendRow(*m_pXmlDoc, section, index);
                 row->append_node(CellFloatNode(numbers.X, "X", vsInvNone, 0));
                 // Scratch numbers are free values, not positions in the shape, so Y is written
                 // without the inversion that handles and connection points get.
                 row->append_node(CellFloatNode(numbers.Y, "Y", vsInvNone, 0));
                 row->append_node(CellFloatNode(numbers.A, "A", vsInvNone, 0));
                 row->append_node(CellFloatNode(numbers.B, "B", vsInvNone, 0));
               });
}

void VsdxExporter::CPointSection(XmlNode* shape) {
  if (!shape || !m_pItem) return;
  SectionsEach(*m_pXmlDoc, *shape, m_pItem->GetCPointsSheet(), "Connection",
               [this](XmlNode& section, int index, DGCPoint& point) {
                 XmlNode* row = VsdxSheetXml::AppendRow(*m_pXmlDoc, section, index);
                 row->append_node(CellFloatNode(point.Position.X, "X", vsInvNone, 0));
                 // Connection points stand in the item's own frame, connectors
                 // included.
                 row->append_node(CellFloatNode(point.Position.Y, "Y", vsInvHeight, 0));
                 // Type is written as the model's number directly, unlike the type of shape data,
                 // which is translated first.
                 row->append_node(CellValInt(point.Type, "Type"));
                 row->append_node(CellValString(SectionsFlag(point.Dynamic), "AutoGen"));
               });
}

void VsdxExporter::ActionSection(XmlNode* shape) {
  if (!shape || !m_pItem) return;
  SectionsEach(*m_pXmlDoc, *shape, m_pItem->GetActionSheet(), "Actions",
               [this](XmlNode& section, int, DGAction& action) {
                 // The cells after the name are all handed over as model fields, so no text is
                 // converted here.
                 XmlNode* row = VsdxSheetXml::AppendNamedRow(*m_pXmlDoc, section, action.Name);
                 row->append_node(CellFloatNode(action.Action, "Action", vsInvNone, 0));
                 row->append_node(CellStringNode(action.Menu, "Menu"));
                 row->append_node(CellBoolNode(action.Checked, "Checked"));
                 row->append_node(CellBoolNode(action.Disabled, "Disabled"));
                 row->append_node(CellBoolNode(action.Invisible, "Invisible"));
               });
}
