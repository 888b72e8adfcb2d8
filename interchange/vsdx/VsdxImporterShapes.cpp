// One "Shape" element as one item: its class from its type, a copy of its
// master's item where it names one (a group member the member of the copy
// it names), then its own cells, sections, text and members read over it.
// Values stay in the drawing's upward sense until the top-level shape is
// complete; then InvertShapeData turns the whole shape at once.
#include <string_view>

#include "base/StringConversions.h"
#include "interchange/vsdx/VsdxCell.h"
#include "interchange/vsdx/VsdxFillLineCells.h"
#include "interchange/vsdx/VsdxImporter.h"
#include "interchange/vsdx/VsdxSections.h"
#include "model/connect/DGConnectLine.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGGuideLine.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipse.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegInfiniteLine.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/import/DrawingXmlText.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/render/ShapeFormat.h"
#include "model/render/TextFormat.h"
#include "model/text/DGText.h"
#include "platform/core/AsciiCase.h"

using DrawingXml::Attr;
using DrawingXml::Child;

namespace {

// How a master's item is copied for a page shape: with its ID, members and
// selection flags.
constexpr int kMasterCopyFlags = 0x2023;
// The background of a curved connector's text: nearly white, so that it
// reads over the line.
constexpr Gdiplus::ARGB kConnectorTextBack = 0xFFFCFCFC;
std::string_view ElementName(const rapidxml::xml_node<>& node) { return {node.name(), node.name_size()}; }

// An empty number counts -1, as the drawing's absent references do.
int ReferenceAttr(const rapidxml::xml_node<>& node, const char* name) { return DrawingXml::IntAttr(node, name, -1); }

DGItem* ShapeFactory(const rapidxml::xml_node<>& element, std::string_view name) {
  const std::string_view type = Attr(element, "Type");
  if (type == "Shape") {
    if (name.find("Dynamic connector") != std::string_view::npos) return new DGConnectLine();
    return new DGShape();
  }
  if (type == "Group") return new DGGroup();
  if (type == "Guide") return new DGGuideLine();
  if (type != "Foreign") return nullptr;
  const rapidxml::xml_node<>* data = Child(&element, "ForeignData");
  const std::string_view foreign = data ? Attr(*data, "ForeignType") : std::string_view();
  if (foreign == "Bitmap") return new DGImage();
  if (foreign == "EnhMetaFile") return new DGMetafile();
  return nullptr;
}

DGItem* ChildWithID(DGItem& parent, int id) {
  for (DGObject* child = parent.GetFirstChild(); child; child = child->GetNext())
    if (static_cast<long>(child->GetID()) == id) return child->ObjToItem();
  return nullptr;
}

// Two shapes of the drawing's standard stencils get the looks their names
// promise, which the drawing gives them through cells the model lacks: a
// shadowed box its shadow and a white face, a curved connector a text
// that stands out from the line under it.
void ApplyNamedLooks(DGItem& item) {
  DGText* text = item.GetTextSheet().GetAt(0);
  if (Platform::StartsWithIgnoringAsciiCase(item.GetNameU8(), "Shadowed box")) {
    Shadow& shadow = item.GetFormat().m_effect;
    shadow.SetMode(Shadow::kOuter);
    shadow.SetOffset(12, 12);
    shadow.SetColor(DGColor(255, 0, 0, 0));
    if (item.GetFillFormat().GetType() == Paint::ePaintNone)
      item.GetFillFormat().SetSolidColor(DGColor(255, 255, 255, 255));
    if (!text) return;
    text->AddTextFlag(DGText::kFlagDirty);
    text->GetCacheRichEditRect();
    text->UpdateTransform();
    text->UpdateOutline();
  } else if (Platform::StartsWithIgnoringAsciiCase(item.GetNameU8(), "Line-curve connector") && text) {
    TextFormat format;
    format.m_backColor = kConnectorTextBack;
    text->SetTextFormat(format, TextFormat::kChangeBackColor);
  }
}

void Flip(FFloat& cell, float extent) { cell.SetFloatValue(extent - cell.ResultFloat()); }

void Negate(FFloat& cell) { cell.SetFloatValue(-cell.ResultFloat()); }

// Every point of the shape's own geometry turned within its height, or
// negated on a connector.
void InvertGeometry(DGShape& shape, float height, bool negate) {
  const auto turn = [&](FFloat& cell) { negate ? Negate(cell) : Flip(cell, height); };
  for (int i = 0; i < shape.GetGeomCount(); ++i) {
    DGPathSegList* section = shape.GetPathSegListAt(i);
    for (int j = 0; section && j < section->GetCount(); ++j) {
      DGPathSeg* segment = section->GetAt(j);
      switch (segment->GetType()) {
        case ePathSegMoveTo:
        case ePathSegLineTo:
        case ePathSegArcTo:
        case ePathSegPolyLineTo:
        case ePathSegNURBSTo:
          turn(segment->GetDGEndPt().Y);
          break;
        case ePathSegCurveTo: {
          auto* curve = static_cast<DGPathSegCurveTo*>(segment);
          turn(curve->GetDGEndPt().Y);
          turn(curve->GetDGFirstCtrlPt().Y);
          turn(curve->GetDGSecondCtrlPt().Y);
          break;
        }
        case ePathSegEllipticalArcTo: {
          auto* arc = static_cast<DGPathSegEllipticalArcTo*>(segment);
          turn(arc->GetDGEndPt().Y);
          turn(arc->GetDGCtrlPt().Y);
          // The centre, which the drawing does not store, from the turned
          // points.
          arc->EvaluateDataFormula();
          break;
        }
        case ePathSegInfiniteLine: {
          auto* line = static_cast<DGPathSegInfiniteLine*>(segment);
          turn(line->GetDGStartPt().Y);
          turn(line->GetDGEndPt().Y);
          break;
        }
        case ePathSegEllipse: {
          auto* ellipse = static_cast<DGPathSegEllipse*>(segment);
          turn(ellipse->GetDGEndPt().Y);
          turn(ellipse->GetDGPointA().Y);
          turn(ellipse->GetDGPointB().Y);
          break;
        }
        default:
          break;
      }
    }
  }
}

}  // namespace

DGItem* VsdxImporter::ParseMaster(const Node& element, int masterID, const std::string& name) {
  const std::string_view nameU = name.empty() ? Attr(element, "NameU") : std::string_view(name);
  const RefPtr<DGItem> item(ShapeFactory(element, nameU));
  if (!item) return nullptr;
  item->SetMaster();
  if (m_curPage) item->SetPage(m_curPage);
  // A deleted master shape goes; a member stays with its group, which
  // holds it.
  if (!ReadShape(element, *item, true) || masterID == -1) return nullptr;
  if (item->GetNameU8().empty()) item->SetNameU8(std::string(nameU));
  if (item->GetName8().empty()) item->SetName8(item->GetNameU8());
  m_pageMasters[masterID] = item;
  return item.get();
}

DGItem* VsdxImporter::ParseShape(const Node& element) {
  const int masterID = ReferenceAttr(element, "Master");
  const int masterShape = ReferenceAttr(element, "MasterShape");
  DGItem* item = nullptr;
  if (const auto master = m_pageMasters.find(masterID); masterID != -1 && master != m_pageMasters.end()) {
    DGObject* copy = master->second->Clone(kMasterCopyFlags);
    item = copy ? copy->ObjToItem() : nullptr;
    if (copy && !item) copy->Release();
  } else if (masterShape != -1 && m_curParent) {
    item = ChildWithID(*m_curParent, masterShape);
  }
  if (!item) {
    item = ShapeFactory(element, Attr(element, "NameU"));
    if (!item) return nullptr;
    item->SetMaster();
  }
  // Held while it is read: a deleted member leaves its group.
  const RefPtr<DGItem> held(item);
  if (m_curPage) item->SetPage(m_curPage);
  const bool topLevel = m_curParent == nullptr;
  if (!ReadShape(element, *item, false) || !topLevel || !m_curPage) return nullptr;
  InvertShapeData(*item);
  if (DGShape* shape = item->ObjToShape()) ConvertSpecialGeometry(*shape);
  ForgetMasterIDs(*item);
  const bool added = m_curPage->AddObject(item, false);
  if (added) ApplyNamedLooks(*item);
  return added ? item : nullptr;
}

void VsdxImporter::ForgetMasterIDs(DGItem& item) const {
  DGObject* node = nullptr;
  while (item.PreTraverseIterate(node, false))
    if (m_curPage->GetObjectByID(node->GetID()) != node) node->SetIDNoBind(0);
}

bool VsdxImporter::ReadShape(const Node& element, DGItem& item, bool master) {
  // A deleted shape is none of the drawing's; the shape its master gave
  // a group goes with it.
  if (Attr(element, "Del") == "1") {
    if (m_curParent && m_curParent->HasChild(&item)) m_curParent->RemoveChild(&item, true);
    return false;
  }
  if (m_curParent && !m_curParent->HasChild(&item)) m_curParent->AppendChild(&item, false);
  if (const std::string_view id = Attr(element, "ID"); !id.empty()) {
    const long number = DrawingXml::ToInt(id);
    if (master) {
      item.SetIDNoBind(static_cast<ShapeID>(number));
    } else if (const long pageID = static_cast<long>(m_offsetID) + number; pageID > 0) {
      item.SetIDNoBind(static_cast<ShapeID>(pageID));
      item.BindToID(false);
    }
  }
  // A shape without names of its own keeps those of its master; the
  // drawing leaves out a local name equal to the universal one.
  const auto* nameU = element.first_attribute("NameU");
  const auto* local = element.first_attribute("Name");
  if (nameU) item.SetNameU8(nameU->value());
  if (local || nameU) item.SetName8(local ? local->value() : nameU->value());
  VsdxFillLineCells looks(QuickStyleOfSheet(element));
  bool quickStylesApplied = false;
  ShapeReading reading;
  SeedTextRows(element, reading);
  for (const Node* child = element.first_node(); child; child = child->next_sibling()) {
    const std::string_view name = ElementName(*child);
    if (name == "Cell" && !ReadFillLineCell(*child, looks)) {
      ReadCell(*child, item, reading);
    } else if (name == "Section") {
      ReadSection(*child, item, looks, quickStylesApplied, master);
      ReadTextSection(*child, reading);
    } else if (name == "Text") {
      ReadText(*child, item, reading, master);
    } else if (name == "Shapes") {
      ReadMembers(*child, item, master);
    } else if (name == "ForeignData") {
      ReadPicture(*child, item, master);
    }
  }
  FinishFillLine(looks, item, quickStylesApplied, master);
  reading.shadow.ApplyTo(item);
  FinishText(item, reading);
  // A flat line has no box worth aligning to.
  if (!master && item.IsConnector() && item.GetHeight() == 0) item.GetMiscSheet().AddMiscFlag(DGMiscSheet::kNoAlignBox);
  return true;
}

void VsdxImporter::ReadMembers(const Node& shapes, DGItem& group, bool master) {
  if (m_groupDepth >= kMaxGroupDepth) return;
  ++m_groupDepth;
  DGItem* parent = m_curParent;
  m_curParent = &group;
  for (const Node* member = shapes.first_node("Shape"); member; member = member->next_sibling("Shape")) {
    if (master)
      ParseMaster(*member, -1, {});
    else
      ParseShape(*member);
    m_curParent = &group;
  }
  m_curParent = parent;
  --m_groupDepth;
}

void VsdxImporter::ReadPicture(const Node& element, DGItem& item, bool master) {
  const Node* rel = Child(&element, "Rel");
  if (!rel) return;
  const Relationships& relationships = master ? m_masterRels : m_pageRels;
  const auto target = relationships.find(std::string(Attr(*rel, "r:id")));
  const std::string* bytes = target == relationships.end() ? nullptr : m_package->Find(target->second);
  if (!bytes) return;
  // Data that no picture decoder takes leaves the item without a picture.
  const std::string_view type = Attr(element, "ForeignType");
  if (DGImage* image = item.ObjToImage(); image && type == "Bitmap") image->SetPictureFile(*bytes);
  if (DGMetafile* metafile = item.ObjToMetafile(); metafile && type == "EnhMetaFile") metafile->SetPictureFile(*bytes);
}

void VsdxImporter::InvertShapeData(DGItem& item) {
  DGObject* parent = item.GetParent();
  DGItem* group = parent ? parent->ObjToItem() : nullptr;
  const float frame = group ? group->GetHeight() : item.GetPage() ? item.GetPage()->GetHeight() : 0;
  if (group || item.GetPage()) {
    Flip(item.GetDGParentPin().Y, frame);
    if (item.GetObjectType() & kOneDimensionalBit) {
      Flip(item.GetDGBeginPt().Y, frame);
      Flip(item.GetDGEndPt().Y, frame);
    }
  }
  const bool connector = item.ObjToConnectLine() != nullptr;
  const float height = item.GetHeight();
  if (connector) {
    Negate(item.GetDGHeight());
    Negate(item.GetDGLocalPin().Y);
  } else {
    Flip(item.GetDGLocalPin().Y, height);
  }
  if (DGShape* shape = item.ObjToShape()) InvertGeometry(*shape, height, connector);
  for (FFloat* cell : VsdxSections::VerticalCells(item)) connector ? Negate(*cell) : Flip(*cell, height);
  for (int i = 0; i < item.GetTextSheet().GetCount(); ++i) {
    DGText* text = item.GetTextSheet().GetAt(i);
    Flip(text->GetDGParentPin().Y, height);
    Flip(text->GetDGLocalPin().Y, text->GetDGHeight().ResultFloat());
    text->UpdateTransform();
  }
  for (DGObject* child = item.GetFirstChild(); child; child = child->GetNext())
    if (DGItem* member = child->ObjToItem()) InvertShapeData(*member);
  item.UpdateTransform();
  item.UpdateOutline(false);
}
