// Shapes that hold other shapes: a model group with its members, and the
// made-up group of an item with several texts, which holds the item itself
// and one text shape per further text.
#include <cmath>
#include <vector>

#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxItemSteps.h"
#include "interchange/vsdx/export/VsdxPartXml.h"
#include "interchange/vsdx/export/VsdxShapeXml.h"
#include "model/core/DGItem.h"
#include "model/geometry/DGGroup.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace {

using VsdxShapeXml::AppendShape;

// A text whose local pin lies further than this from its centre turns
// about a point other than the text shape's own centre.
constexpr float kPinOffCentre = 2;

Gdiplus::PointF TopLeftInOwner(DGText& text) {
  const Gdiplus::PointF pin = text.GetDGParentPin(), local = text.GetDGLocalPin();
  return {pin.X - local.X, pin.Y - local.Y};
}

}  // namespace

void VsdxExporter::ExportGroup(DGGroup* pGroup, XmlNode* pParent, bool /*bSecond*/) {
  // Member groups are opened by this loop rather than by recursion, so
  // that groups nested thousands deep take no stack.
  struct OpenGroup {
    DGGroup* group;
    XmlNode* shape;
    XmlNode* shapes;
    DGObject* next;
  };
  std::vector<OpenGroup> open;
  const auto Begin = [&](DGGroup* group, XmlNode* parent) {
    if (!group || !VsdxPartXml::DocumentOf(parent) || group->GetMiscSheet().HideShape.ResultBool()) return;
    m_pItem = group;
    XmlNode* shape = AppendShape(parent, group->GetID(), "Group");
    m_pText = group->GetTextSheet().GetAt(0);
    VsdxItemSteps::Placement(*this, shape, false);
    if (m_pText) VsdxItemSteps::TextCells(*this, shape, *group);
    MiscBlock(shape);
    VsdxItemSteps::Sections(*this, shape);
    TextSection(shape, m_pText, nullptr);
    XmlNode* shapes = group->GetFirstChild() ? VsdxPartXml::Append(shape, "Shapes") : nullptr;
    open.push_back({group, shape, shapes, group->GetFirstChild()});
  };
  // The group's further texts follow its members, on the group's sheet.
  const auto Finish = [&](const OpenGroup& done) {
    DGTextSheet& texts = done.group->GetTextSheet();
    if (texts.GetCount() < 2) return;
    m_nHostSheetId = static_cast<int>(done.group->GetID());
    XmlNode* shapes = done.shapes ? done.shapes : VsdxPartXml::Append(done.shape, "Shapes");
    for (int i = 1; i < texts.GetCount(); ++i) {
      DGText& text = *texts.GetAt(i);
      m_pText = &text;
      ExportTextasShape(shapes, VsdxShapeXml::TextShapeBox(text, TopLeftInOwner(text), m_fTextWidthScale), done.group,
                        &text);
    }
  };

  Begin(pGroup, pParent);
  while (!open.empty()) {
    OpenGroup& top = open.back();
    DGObject* child = top.next;
    if (!child) {
      const OpenGroup done = top;
      open.pop_back();
      Finish(done);
      continue;
    }
    top.next = child->GetNext();
    XmlNode* shapes = top.shapes;
    DGItem* item = child->ObjToItem();
    if (!item) continue;
    // A hidden member group is left out here as the dispatch leaves out
    // every hidden item.
    if (DGGroup* member = item->ObjToGroup())
      Begin(member, shapes);
    else
      ExportItem(item, shapes, false, false);
  }
}

void VsdxExporter::ExportTextGroup(DGItem* pItem, XmlNode* pParent, bool /*bSecond*/) {
  if (!pItem || !VsdxPartXml::DocumentOf(pParent)) return;
  m_pItem = pItem;
  m_nHostSheetId = m_nNextShapeId;
  XmlNode* group = AppendShape(pParent, m_nNextShapeId++, "Group");
  TransformBlock(group);
  ProtectionBlock(group);
  XmlNode* shapes = VsdxPartXml::Append(group, "Shapes");
  ExportItem(pItem, shapes, true, false);

  DGTextSheet& texts = pItem->GetTextSheet();
  for (int i = 1; i < texts.GetCount(); ++i) {
    DGText& text = *texts.GetAt(i);
    m_pText = &text;
    Gdiplus::RectF box = VsdxShapeXml::TextShapeBox(text, TopLeftInOwner(text), m_fTextWidthScale);
    // The text shape turns about its centre, the model's text about its
    // local pin: move the shape to where the turned text's centre lies.
    const Gdiplus::PointF local = text.GetDGLocalPin();
    const float hw = text.GetDGWidth().ResultFloat() * 0.5f, hh = text.GetDGHeight().ResultFloat() * 0.5f;
    if (std::fabs(local.X - hw) > kPinOffCentre || std::fabs(local.Y - hh) > kPinOffCentre) {
      Gdiplus::Matrix turn;
      turn.RotateAt(text.GetDGAngle().ResultFloat(), local);
      Gdiplus::PointF centre(hw, hh);
      turn.TransformPoints(&centre);
      box.X += centre.X - hw;
      box.Y += centre.Y - hh;
    }
    ExportTextasShape(shapes, box, pItem, &text);
  }
}
