// One "Shape" element as one item: its class chosen from its type, its
// master's item copied into it, then its own transform, text and sections
// read over the copy, so that each element changes only what it gives.
// Master shapes keep the drawing's shape IDs as object IDs, which is how
// group members find the master member they are an instance of.
#include <cctype>
#include <cmath>
#include <string_view>
#include <typeinfo>

#include "base/Base64Util.h"
#include "base/StringConversions.h"
#include "model/connect/DGConnectLine.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGGuideLine.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/import/CornerRounding.h"
#include "model/import/DrawingXmlImport.h"
#include "model/import/DrawingXmlText.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/text/DGText.h"

using namespace DrawingXml;
using Kind = DrawingFormulaTranslator;

namespace {

constexpr int kAssignFlags = 32;

bool NameIs(const DrawingXml::Node& node, std::string_view name) {
  return std::string_view(node.name(), node.name_size()) == name;
}

bool IsConnectorItem(const DGItem* item) { return item && item->ObjToConnectLine(); }

DGItem* CloneItem(DGItem* source) {
  DGObject* copy = source ? source->Clone(DrawingXmlImport::kCloneFlags) : nullptr;
  DGItem* item = copy ? copy->ObjToItem() : nullptr;
  if (copy && !item) copy->Release();
  return item;
}

// The row replace flag of a child element's name; 0 for other names.
unsigned ReplaceFlagOf(std::string_view name) {
  static constexpr struct {
    std::string_view name;
    unsigned flag;
  } kFlags[] = {
      {"Geom", DrawingXmlImport::kReplaceGeometry},        {"Connection", DrawingXmlImport::kReplaceConnections},
      {"Control", DrawingXmlImport::kReplaceControls},     {"Act", DrawingXmlImport::kReplaceActions},
      {"Scratch", DrawingXmlImport::kReplaceScratch},      {"User", DrawingXmlImport::kReplaceUser},
      {"Hyperlink", DrawingXmlImport::kReplaceHyperlinks}, {"Prop", DrawingXmlImport::kReplaceProps}};
  for (const auto& entry : kFlags)
    if (entry.name == name) return entry.flag;
  return 0;
}

// The value a text field ("fld") shows. The drawing writes it, formatted
// by the field's row, into the field's element; a field written without it
// shows the value of its row ("IX") in the shape's "Field" section.
std::string_view FieldText(const DrawingXml::Node& field) {
  if (const std::string_view shown = Text(field); !shown.empty()) return shown;
  const DrawingXml::Node* text = field.parent();
  const DrawingXml::Node* shape = text ? text->parent() : nullptr;
  const int index = IntAttr(field, "IX", 0);
  for (const DrawingXml::Node* row = Child(shape, "Field"); row; row = row->next_sibling("Field"))
    if (IntAttr(*row, "IX", 0) == index) {
      const DrawingXml::Node* value = Child(row, "Value");
      return value ? Text(*value) : std::string_view();
    }
  return {};
}

// The text of a "Text" element: its text pieces and the values of its
// fields in order, and the drawing's doubled 0x0E as a line break (dropped
// at the very end). A line feed ends every paragraph, also where a run of
// other characters or a field follows, so only the last one goes: the
// block itself ends the last paragraph.
std::string CollectText(const DrawingXml::Node& element) {
  std::string joined;
  for (const DrawingXml::Node* node = element.first_node(); node; node = node->next_sibling()) {
    if (node->type() == rapidxml::node_data) joined += Text(*node);
    if (node->type() != rapidxml::node_element) continue;
    // A run of a line feed or a space alone between two markers; before the
    // first marker only an indenting writer puts white space.
    if (node != element.first_node()) joined += SpaceBefore(*node);
    if (NameIs(*node, "fld")) joined += FieldText(*node);
  }
  if (!joined.empty() && joined.back() == '\n') joined.pop_back();
  std::string text;
  for (size_t i = 0; i < joined.size(); ++i) {
    if (joined[i] == 0x0E && i + 1 < joined.size() && joined[i + 1] == 0x0E) {
      if (i + 2 < joined.size()) text += '\n';
      ++i;
      continue;
    }
    text += joined[i];
  }
  return text;
}

// What an item's position is measured in: its group, or the page for an
// item on a layer; null for a master shape.
// The corner radius of the shape's own "Line" element, in drawing units;
// 0 without one.
float RoundingOf(const DrawingXml::Node& shape) {
  const DrawingXml::Node* line = Child(&shape, "Line");
  const DrawingXml::Node* rounding = line ? Child(line, "Rounding") : nullptr;
  return rounding ? static_cast<float>(ToFloat(Text(*rounding)) * DrawingXmlImport::kPixelsPerInch) : 0;
}

DGItem* FrameOf(const DGItem& item) {
  DGObject* parent = item.GetParent();
  if (parent && parent->ObjToLayer()) return item.GetPage();
  return parent ? parent->ObjToItem() : nullptr;
}

}  // namespace

DGItem* DrawingXmlImport::NewItemOf(const Node& element, bool master) {
  const std::string_view type = Attr(element, "Type");
  const int masterID = IntAttr(element, "Master", -1);
  const int masterShape = IntAttr(element, "MasterShape", -1);
  const viMaster* named = GetMasterViaID(masterID);
  if (type == "Shape") {
    const std::string_view nameU =
        master && m_curMaster ? std::string_view(m_curMaster->NameU) : Attr(element, "NameU");
    const bool connector = nameU.find("Dynamic connector") != std::string_view::npos ||
                           (masterID == -1 && IsConnectorItem(GetMasterShape(masterShape))) ||
                           (named && IsConnectorItem(named->shape.get()));
    if (connector) return new DGConnectLine();
    return Child(&element, "XForm1D") ? new DGShape(eObjConnector) : new DGShape();
  }
  if (type == "Group") return new DGGroup();
  if (type == "Guide") return new DGGuideLine();
  if (type != "Foreign") return nullptr;
  if (masterID != -1) return named ? CloneItem(named->shape.get()) : nullptr;
  if (masterShape != -1) return CloneItem(GetMasterShape(masterShape));
  const Node* data = Child(&element, "ForeignData");
  const std::string_view foreignType = data ? Attr(*data, "ForeignType") : std::string_view();
  if (foreignType == "Bitmap") return new DGImage();
  if (foreignType == "EnhMetaFile") return new DGMetafile();
  return nullptr;
}

DGItem* DrawingXmlImport::BuildShape(const Node* element, bool master, DGItem* parent) {
  if (!element || !NameIs(*element, "Shape") || m_groupDepth >= kMaxGroupDepth) return nullptr;
  DGItem* item = NewItemOf(*element, master);
  if (!item) return nullptr;
  viShape shape;
  shape.item = item;
  shape.ID = IntAttr(*element, "ID", -1);
  shape.Master = IntAttr(*element, "Master", -1);
  shape.MasterShape = IntAttr(*element, "MasterShape", -1);
  shape.LineStyle = IntAttr(*element, "LineStyle", -1);
  shape.FillStyle = IntAttr(*element, "FillStyle", -1);
  shape.TextStyle = IntAttr(*element, "TextStyle", -1);
  m_curItem = item;
  if (master) {
    item->SetIDNoBind(static_cast<ShapeID>(std::max(shape.ID, 0)));
    item->SetParent(parent);
    m_curItemMaster = nullptr;
    m_curMasterShape = nullptr;
    m_inheritItem = nullptr;
    if (!parent) item->AddRef();
  } else if (!PlaceOnPage(*element, shape, parent)) {
    return nullptr;
  }
  SetUpItem(*element, shape, parent);
  ShapeTexts texts;
  ++m_groupDepth;
  for (const Node* child = element->first_node(); child; child = child->next_sibling())
    if (child->type() == rapidxml::node_element) ReadShapeChild(*child, shape, master, texts);
  --m_groupDepth;
  // Rounding changes the rows, so a master keeps its own for its shapes
  // to pair with.
  if (DGShape* figure = item->ObjToShape(); figure && !master)
    CornerRounding::RoundCorners(*figure, RoundingOf(*element));
  FinishShape(*item, texts);
  return item;
}

bool DrawingXmlImport::PlaceOnPage(const Node& element, viShape& shape, DGItem* parent) {
  DGItem* item = shape.item;
  DGLayer* layer = m_curPage ? m_curPage->GetActiveLayer() : nullptr;
  if (!layer) {
    item->Release();
    return false;
  }
  for (const Node* child = element.first_node(); child; child = child->next_sibling())
    shape.replaceFlags |= ReplaceFlagOf(std::string_view(child->name(), child->name_size()));
  const bool topLevel = !parent || parent == m_curPage;
  DGItem* source = nullptr;
  if (topLevel || shape.Master != -1) {
    m_curItemMaster = GetMasterViaID(shape.Master);
    source = m_curItemMaster ? m_curItemMaster->shape.get() : nullptr;
  } else if (shape.MasterShape != -1) {
    m_curMasterShape = GetMasterShape(shape.MasterShape);
    source = m_curMasterShape;
  } else {
    m_curItemMaster = nullptr;
    m_curMasterShape = nullptr;
  }
  if (source) {
    // The item keeps its own class's type: a type of another class would
    // let callers cast it to a class it is not.
    const DGObject_Type ownType = item->GetObjectType();
    item->Assign(*source, kAssignFlags);
    if (typeid(*item) != typeid(*source)) item->SetObjectType(ownType);
  }
  const unsigned long id = m_curPage->GetUniqueID();
  // Two shapes of one ID: glue records keep naming the first.
  m_shapeIdMap.emplace(shape.ID, id);
  item->SetIDNoBind(0);
  item->SetPage(m_curPage);
  item->SetID(static_cast<ShapeID>(id));
  m_curPage->BindObjectToID(item, id);
  if (topLevel) {
    item->SetParent(nullptr);
    layer->AppendChild(item, true);
  } else {
    item->SetParent(parent);
  }
  m_inheritItem = source;
  return true;
}

void DrawingXmlImport::SetUpItem(const Node& element, viShape& shape, DGItem* parent) {
  DGItem& item = *shape.item;
  if (const int line = GetStyleSheetIdx(shape.LineStyle); line >= 0)
    item.GetLineFormat().Assign(m_styleSheets[static_cast<size_t>(line)]->format.m_line);
  if (const int fill = GetStyleSheetIdx(shape.FillStyle); fill >= 0)
    item.GetFillFormat().Assign(m_styleSheets[static_cast<size_t>(fill)]->format.m_fill);
  // A top-level master shape is named after its master; page shapes keep
  // their master's names where they have none of their own.
  if (m_curMaster && !parent) {
    item.SetNameU8(m_curMaster->NameU);
    item.SetName8(m_curMaster->Name);
    return;
  }
  if (const auto* nameU = element.first_attribute("NameU")) item.SetNameU8(nameU->value());
  if (const auto* name = element.first_attribute("Name")) item.SetName8(name->value());
}

void DrawingXmlImport::ReadMembers(const Node& shapes, DGItem& group, bool master) {
  for (const Node* child = shapes.first_node(); child; child = child->next_sibling()) {
    if (DGItem* member = BuildShape(child, master, &group)) group.AppendChild(member, !master);
    m_curItem = &group;
  }
}

void DrawingXmlImport::ReadShapeChild(const Node& child, viShape& shape, bool master, ShapeTexts& texts) {
  DGItem* item = shape.item;
  const std::string_view name(child.name(), child.name_size());
  if (name == "XForm")
    ReadTransform(child, *item);
  else if (name == "XForm1D")
    ReadTransform1D(child, *item);
  else if (name == "Shapes")
    ReadMembers(child, *item, master);
  else if (name == "Text")
    ReadText(child, *item, master, shape, texts);
  else if (name == "Char" || name == "Para")
    ReadTextFormatRow(child, name == "Char", shape, texts);
  else if (name == "Geom")
    BuildGeometry(&child, shape, master);
  else if (name == "Line")
    BuildLineFormat(&child, item->GetLineFormat());
  else if (name == "Fill")
    BuildFillFormat(&child, item->GetFormat());
  else if (name == "TextXForm") {
    BuildText(&child, shape, master);
    if (const int style = GetStyleSheetIdx(shape.TextStyle); style >= 0)
      if (DGText* text = item->GetTextSheet().GetAt(0))
        text->GetTextFormat().Assign(m_styleSheets[static_cast<size_t>(style)]->textFormat);
  } else if (name == "TextBlock") {
    texts.textBlock = &child;
    if (DGText* text = item->GetTextSheet().GetAt(0)) BuildTextBlock(&child, text->GetTextFormat());
  } else if (name == "Connection") {
    if (!master && (shape.replaceFlags & kReplaceConnections)) {
      item->GetCPointsSheet().Clear();
      shape.replaceFlags &= ~kReplaceConnections;
    }
    BuildConnection(&child, item, master);
  } else if (name == "Control")
    BuildControl(&child, item, master);
  else if (name == "User")
    BuildUserDef(&child, item, master);
  else if (name == "Prop")
    BuildProps(&child, item, master);
  else if (name == "Hyperlink")
    BuildHyperlink(&child, item, master);
  else if (name == "Act")
    BuildAction(&child, item, master);
  else if (name == "Scratch")
    BuildScratch(&child, item, master);
  else if (name == "Misc")
    BuildMisc(&child, item, master);
  else if (name == "Event")
    BuildEvent(&child, item, master);
  else if (name == "Group")
    BuildGroup(&child, item, master);
  else if (name == "Align")
    BuildAlign(&child, item, master);
  else if (name == "Protection")
    BuildProtection(&child, item);
  else if (name == "ForeignData")
    ReadPicture(child, *item);
}

void DrawingXmlImport::ReadPicture(const Node& element, DGItem& item) {
  DGImage* image = item.ObjToImage();
  DGMetafile* metafile = item.ObjToMetafile();
  if (!image && !metafile) return;
  // The picture file's bytes as base64 text, broken into lines.
  std::string text;
  for (const char c : Text(element))
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/') text += c;
  std::string bytes = Base64Util::Decode(text.c_str(), static_cast<int>(text.size()));
  // Undecodable data leaves the item without a picture.
  if (image) {
    image->Clear();
    image->SetPictureFile(std::move(bytes));
  } else {
    metafile->SetPictureFile(std::move(bytes));
  }
}

void DrawingXmlImport::ReadTransform(const Node& element, DGItem& item) {
  DGItem* parent = FrameOf(item);
  const bool onPage = parent && parent->ObjToPage();
  DGItem* inherit = m_inheritItem;
  const auto from = [inherit](auto member) { return inherit ? &(inherit->*member)() : nullptr; };
  BuildFloatValue(item.GetDGParentPin().X, Child(&element, "PinX"), inherit ? &inherit->GetDGParentPin().X : nullptr,
                  Kind::kNotVertical);
  const int pinKind = !parent ? Kind::kItemFrame : onPage ? Kind::kPageFrame : Kind::kParentFrame;
  if (const Node* pinY = Child(&element, "PinY")) {
    FFloat& cell = item.GetDGParentPin().Y;
    BuildFloatValue(cell, pinY, inherit ? &inherit->GetDGParentPin().Y : nullptr, pinKind);
    if (parent) cell.SetFloatValue(parent->GetHeight() - cell.ResultFloat());
  }
  BuildFloatValue(item.GetDGWidth(), Child(&element, "Width"), from(&DGItem::GetDGWidth), Kind::kNotVertical);
  BuildFloatValue(item.GetDGHeight(), Child(&element, "Height"), from(&DGItem::GetDGHeight), Kind::kNotVertical);
  if (item.ObjToConnectLine()) {
    if (Child(&element, "Width")) item.GetDGWidth().SetFormulaForce("GUARD(EndX-BeginX)");
    if (Child(&element, "Height")) item.GetDGHeight().SetFormulaForce("GUARD(EndY-BeginY)");
  }
  BuildFloatValue(item.GetDGLocalPin().X, Child(&element, "LocPinX"), inherit ? &inherit->GetDGLocalPin().X : nullptr,
                  Kind::kNotVertical);
  if (const Node* locPinY = Child(&element, "LocPinY")) {
    FFloat& cell = item.GetDGLocalPin().Y;
    BuildFloatValue(cell, locPinY, inherit ? &inherit->GetDGLocalPin().Y : nullptr, Kind::kItemFrame);
    cell.SetFloatValue(item.GetHeight() - cell.ResultFloat());
  } else if (!inherit && !item.ObjToConnectLine()) {
    // A local pin the file leaves out is 0, the shape's bottom edge, as
    // programs that write only some cells expect; the model's default is
    // its top edge.
    FFloat& cell = item.GetDGLocalPin().Y;
    cell.SetFormulaForce(YAxisInvertNoFormula(0, Kind::kItemFrame));
    cell.SetFloatValue(item.GetHeight());
  }
  if (const Node* angle = Child(&element, "Angle"))
    ReadAngle(*angle, item.GetDGAngle(), inherit ? &inherit->GetDGAngle() : nullptr);
  BuildBoolValue(item.GetDGFlipX(), Child(&element, "FlipX"), from(&DGItem::GetDGFlipX));
  BuildBoolValue(item.GetDGFlipY(), Child(&element, "FlipY"), from(&DGItem::GetDGFlipY));
}

void DrawingXmlImport::ReadAngle(const Node& element, FFloat& cell, const FFloat* master) {
  cell.ClearFormulaForce();
  std::string formula(Attr(element, "F"));
  if (formula == "Inh") {
    formula = master ? master->GetFormulaU8() : std::string();
  } else if (formula == "No Formula") {
    formula.clear();
  } else if (!formula.empty()) {
    Translate(formula, Kind::kAngleCell);
  }
  if (!formula.empty()) cell.SetFormulaForce(formula);
  float value = cell.ResultFloat();
  if (const std::string_view text = Text(element); !text.empty()) value = static_cast<float>(ToFloat(text));
  const std::string_view unitText = Attr(element, "Unit");
  const int unit = unitText.empty() ? DGUnit_DA : ViToDgUnit(std::string(unitText));
  if (unit == DGUnit_DA) value *= static_cast<float>(kPerRadianDA);
  if (unit == DGUnit_RAD) value *= static_cast<float>(kPerRadianRAD);
  cell.SetFloatValue(std::isfinite(value) ? -value : 0.0f);
}

void DrawingXmlImport::ReadTransform1D(const Node& element, DGItem& item) {
  item.SetObjectType(static_cast<DGObject_Type>(item.GetObjectType() | eObjOneDimBit));
  DGItem* parent = FrameOf(item);
  const int kind = parent && parent->ObjToPage() ? Kind::kPageFrame : Kind::kParentFrame;
  DGItem* inherit = m_inheritItem;
  const auto readY = [&](FFloat& cell, const Node* node, const FFloat* master) {
    if (!node) return;
    BuildFloatValue(cell, node, master, kind);
    if (parent) cell.SetFloatValue(parent->GetHeight() - cell.ResultFloat());
  };
  BuildFloatValue(item.GetDGBeginPt().X, Child(&element, "BeginX"), inherit ? &inherit->GetDGBeginPt().X : nullptr,
                  Kind::kNotVertical);
  readY(item.GetDGBeginPt().Y, Child(&element, "BeginY"), inherit ? &inherit->GetDGBeginPt().Y : nullptr);
  BuildFloatValue(item.GetDGEndPt().X, Child(&element, "EndX"), inherit ? &inherit->GetDGEndPt().X : nullptr,
                  Kind::kNotVertical);
  readY(item.GetDGEndPt().Y, Child(&element, "EndY"), inherit ? &inherit->GetDGEndPt().Y : nullptr);
  if (!item.ObjToConnectLine()) {
    if (!inherit) SpanMissingExtent(element, item);
    return;
  }
  const float oldWidth = item.GetWidth();
  const float oldHeight = item.GetHeight();
  const float width = item.GetDGEndPt().X.ResultFloat() - item.GetDGBeginPt().X.ResultFloat();
  const float height = item.GetDGEndPt().Y.ResultFloat() - item.GetDGBeginPt().Y.ResultFloat();
  item.GetDGWidth().SetFloatValue(width);
  item.GetDGHeight().SetFloatValue(height);
  // The ends moved away from the box the drawing stored: route it anew.
  if (std::fabs(std::fabs(oldWidth) - std::fabs(width)) > 1 || std::fabs(std::fabs(oldHeight) - std::fabs(height)) > 1)
    item.AddSelFlag(kSelReroute, false);
}

void DrawingXmlImport::SpanMissingExtent(const Node& element, DGItem& item) {
  // Programs that leave these cells out write the geometry along the page's
  // axes from the pin, without an angle: the frame is the box the end
  // points span.
  const Node* frame = Child(element.parent(), "XForm");
  if (!Child(frame, "Width"))
    item.GetDGWidth().SetFloatValue(std::fabs(item.GetDGEndPt().X.ResultFloat() - item.GetDGBeginPt().X.ResultFloat()));
  if (Child(frame, "Height")) return;
  const float oldHeight = item.GetHeight();
  item.GetDGHeight().SetFloatValue(std::fabs(item.GetDGEndPt().Y.ResultFloat() - item.GetDGBeginPt().Y.ResultFloat()));
  // The local pin keeps its distance from the bottom edge, where the
  // drawing measures it from.
  FFloat& locPinY = item.GetDGLocalPin().Y;
  locPinY.SetFloatValue(locPinY.ResultFloat() + item.GetHeight() - oldHeight);
}

void DrawingXmlImport::ReadTextFormatRow(const Node& element, bool isChar, const viShape& shape, ShapeTexts& texts) {
  std::vector<TextFormat>& formats = texts.formats;
  int& lastIndex = isChar ? texts.lastChar : texts.lastPara;
  if (element.first_attribute("IX")) lastIndex = IntAttr(element, "IX", 0);
  const int style = GetStyleSheetIdx(shape.TextStyle);
  const auto fill = [&](TextFormat& format) {
    if (!isChar) return BuildPara(&element, format);
    if (style >= 0) AssignCharStyle(m_styleSheets[static_cast<size_t>(style)]->textFormat, format);
    BuildChar(&element, format);
  };
  if (lastIndex < 0 || static_cast<size_t>(lastIndex) >= formats.size()) {
    TextFormat format;
    fill(format);
    formats.push_back(format);
  } else {
    fill(formats[static_cast<size_t>(lastIndex)]);
  }
}

void DrawingXmlImport::ReadText(const Node& element, DGItem& item, bool master, const viShape& shape,
                                const ShapeTexts& texts) {
  const std::vector<TextFormat>& formats = texts.formats;
  const std::string text = CollectText(element);
  if (text.empty()) return;
  DGText* block = item.GetTextSheet().GetAt(0);
  const bool inherited = block != nullptr;
  if (!block) {
    auto fresh = std::make_unique<DGText>(&item);
    fresh->DefaultInit(1, 1, 1, 0.5f, 0.5f, 0);
    block = item.AddTextObj(std::move(fresh));
    if (!block) return;
  }
  if (master) return;
  TextFormat format;
  if (!formats.empty()) {
    format = formats.front();
  } else if (const int style = GetStyleSheetIdx(shape.TextStyle); style >= 0) {
    AssignCharStyle(m_styleSheets[static_cast<size_t>(style)]->textFormat, format);
  }
  // The format replaces the block's whole format, so it carries the block's
  // own cells too.
  BuildTextBlock(texts.textBlock, format);
  block->CreateTextFromPlainText(UTF8ToWCS(text), format);
  if (inherited) {
    block->SetMaster(&item);
    block->EvaluateFormula();
  }
}

void DrawingXmlImport::FinishShape(DGItem& item, const ShapeTexts& texts) {
  const std::vector<TextFormat>& formats = texts.formats;
  if (DGGuideLine* guide = item.ObjToGuideLine(); guide && m_curPage) {
    if (guide->IsVertical())
      item.GetDGParentPin().Y.SetResultFloat(m_curPage->GetHeight() / 2);
    else
      item.GetDGParentPin().X.SetResultFloat(m_curPage->GetWidth() / 2);
  }
  if (DGText* text = item.GetTextSheet().GetAt(0); text && !formats.empty())
    AssignCharStyle(formats.front(), text->GetTextFormat());
  if (!item.ObjToConnectLine()) return;
  // A connector without extent on an axis has every point on that axis at 0.
  DGShape* shape = item.ObjToShape();
  DGPathSegList* section = shape ? shape->GetPathSegListAt(0) : nullptr;
  DGText* text = item.GetTextSheet().GetAt(0);
  DGControl* row = item.GetControlSheet().GetByName("TextPosition", true);
  for (const bool acrossX : {true, false}) {
    if ((acrossX ? item.GetWidth() : item.GetHeight()) != 0) continue;
    const auto zero = [acrossX](FPoint& point) {
      FFloat& cell = acrossX ? point.X : point.Y;
      if (!cell.IsGuard()) cell.SetFloatValue(0);
    };
    if (row) zero(row->Position);
    if (text) zero(text->GetDGParentPin());
    for (int i = 0; section && i < section->GetCount(); ++i) zero(section->GetAt(i)->GetDGEndPt());
  }
}
