// The item record: names, the begin and end points of one-dimensional
// items, the transform cells, every shape-sheet section, the texts and the
// child items, with the readers of the older layouts and the fix-ups of
// older format versions; after reading, the quick styles and the text
// formats of the page's theme.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/QuarkManager.h"
#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/core/XmlFlags.h"
#include "model/core/XmlNames.h"
#include "model/document/AttachmentRecord.h"
#include "model/document/CommentRecord.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/LocalizeUtil.h"
#include "model/formula/sheet/PlacingCellsXml.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/DGStyle.h"
#include "model/render/Theme.h"
#include "model/text/DGText.h"

namespace {

using Node = rapidxml::xml_node<>;

// Has the same value as kSelOldLayout but belongs to another word: this bit is cleared in the misc
// sheet's Flags, while the two kSel bits go through the selection flag methods.
constexpr unsigned kMiscSuperDriller = 0x100;
constexpr unsigned kSelOldLayout = 0x100;
constexpr unsigned kSelOldGradient = 0x10000;
constexpr int kBeginPart = 9;
constexpr int kEndPart = 12;
// Added to an old anchor number to give the ToPart of a glue record: anchor 3 becomes 103.
constexpr int kAnchorBase = 100;
// Quick style words: the document's quick style and its connector style.
constexpr int kLastQuickWord = 249;
constexpr int kDocumentQuickWord = 250;
constexpr int kDocumentConnectorWord = 251;
// Compared with the low byte of a quick style word, where it is treated like kDocumentQuickWord.
constexpr int kAnyQuickIndex = 255;
// Every text format change, recorded nowhere.
constexpr unsigned kEveryTextChange = 0xFFFFFF02;
// Older files converted radians inside the angle formula.
constexpr std::string_view kRadianSuffix = ")*180/3.1415926";

std::string WithoutRadianSuffix(std::string formula) {
  // Turns "(A1)*180/3.1415926" into "(A1)". The search resumes at the bracket just put back, so a
  // suffix repeated right behind it goes too, and each round shortens the text, so the loop ends.
  for (size_t at = formula.find(kRadianSuffix); at != std::string::npos; at = formula.find(kRadianSuffix, at))
    formula.replace(at, kRadianSuffix.size(), ")");
  return formula;
}

// A plain decimal number, as the old layout writes a cell without formula.
bool IsPlainNumber(std::string_view text) {
  // Accepts "-12.5" and "5."; rejects an empty text, a lone "." or "-", a second point, exponents
  // such as "1e3", and blanks. What is rejected here is parsed as a formula by SetOldAttribute.
  if (text.empty()) return false;
  size_t at = text[0] == '-' || text[0] == '+' ? 1 : 0;
  bool digits = false, point = false;
  for (; at < text.size(); ++at) {
    if (text[at] >= '0' && text[at] <= '9') {
      digits = true;
    } else if (text[at] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

float ToFloat(std::string_view text) {
  // The copy supplies the closing zero that strtof needs and a string_view does not promise. Text
  // without a number gives 0, and so does a value too large for a float.
  const std::string copy(text);
  const float value = std::strtof(copy.c_str(), nullptr);
  return std::isfinite(value) ? value : 0.0f;
}

// Org-chart layout codes of files before 6.4, and mind-map codes of files
// before 6.8, in today's numbering.
int OrgChartLayout(int code) {
  // Old and new numbers overlap, so a code may be converted only once: 5 becomes 6, and a second
  // pass would make that 7. Codes 1 to 3 fall together, so the old code cannot be recovered.
  switch (code) {
    case 1:
    case 2:
    case 3:
      return 10;
    case 4:
      return 5;
    case 5:
      return 6;
    case 6:
      return 7;
    default:
      return 1;
  }
}

int MindMapLayout(int code) {
  switch (code) {
    case 0:
    case 1:
      return 12;
    case 2:
      return 10;
    case 3:
      return 11;
    case 4:
      return 5;
    case 5:
      return 6;
    case 6:
      return 7;
    case 7:
    case 8:
    case 9:
      return 1;
    default:
      // The cases above cover 0 to 9, so this splits the rest: larger codes give 12, negative ones
      // give 1.
      return code > 9 ? 12 : 1;
  }
}

bool IsOrgChartType(int type) { return type == 20 || type == 21; }
bool IsMindMapType(int type) { return type >= 15 && type <= 17; }

// Built with its length, because a rapidxml name need not end in a zero.
std::string NameOf(const Node& element) { return std::string(element.name(), element.name_size()); }

// The style an old "class" attribute names by its ID; null for "-1" (the
// theme's quick format), for no page and for an object that is no style.
const DGStyle* OldClassStyle(DGPage* page, std::string_view id) {
  if (!page || id == "-1") return nullptr;
  return dynamic_cast<const DGStyle*>(page->GetObjectByID(DGObject::StrToID(std::string(id).c_str(), page)));
}

// The theme that items read onto a page take their formats from, with the
// document's quick style; none for a page outside a document, whose items
// keep the formats as read.
struct QuickStyle {
  // Held by reference, so a QuickStyle is for use within a call and must not outlive the theme.
  const Theme& theme;
  int style;
};

std::optional<QuickStyle> QuickStyleOf(const DGPage* page) {
  const DGDocument* document = page ? page->GetDocument() : nullptr;
  // Callers take the empty result as a sign to leave the formats alone.
  if (!document) return std::nullopt;
  return QuickStyle{page->GetCurrentTheme(), document->GetDocConfig().DefaultQuickFmt};
}

// A file names a quick style by its word rather than storing the format it
// stands for: the format is made anew from the theme. A word of -1 stands
// for the document's style only in items placed from a library or a paste.
void ApplyQuickStyle(ShapeFormat& format, const QuickStyle& quick, bool placed) {
  // Words 1 to 249 count from one while the theme counts from zero: word 5 asks for theme format
  // 4. The document's style is already a zero-based index, so it is passed on unchanged here and
  // gets +1 only where it becomes part of a word.
  const int word = format.GetQuickMask();
  ShapeFormat style;
  if (word >= 1 && word <= kLastQuickWord) {
    quick.theme.GetQuickShapeFormat(style, word - 1);
    format.Assign(style, false, false);
    // Set after Assign, so the format goes on naming the style it was made from.
    format.SetQuickMaskForce(word);
  } else if (word == kDocumentQuickWord || (word == -1 && placed)) {
    // Takes only fill, effect and line from the theme, then the quick mask of that style, so the
    // item no longer holds the placeholder word.
    quick.theme.GetQuickShapeFormat(style, quick.style);
    format.m_fill = style.m_fill;
    format.m_effect = style.m_effect;
    format.m_line = style.m_line;
    format.SetQuickMaskForce(style.GetQuickMask());
  } else if (word == kDocumentConnectorWord) {
    quick.theme.GetQuickConnectorFormat(style, quick.style);
    format = style;
  } else if (word >= 0) {
    // Larger words carry more than the style, so only the low byte is looked at and replaced. Word
    // 0x1FA has low byte 250 and, with document style 3, gets index 4. With any other low byte,
    // and for word 0, the format stays as read.
    const int index = word & 0xFF;
    if (index == kDocumentQuickWord || index == kAnyQuickIndex)
      format.ModifyQuickIndex(quick.style + 1);
    else if (index == kDocumentConnectorWord)
      format.ModifyQuickIndex(Theme::ToConnectorQM(quick.style) + 1);
  }
}

// The old "class" attribute: a style on the page by its ID, or "-1" for
// the theme's quick format of the document's quick style.
void ReadOldClass(ShapeFormat& format, DGPage* page, std::string_view id) {
  if (id != "-1") {
    format.AssignFromStyle(OldClassStyle(page, id));
    return;
  }
  // Without a document there is no theme to ask, and the format keeps what it had.
  if (const auto quick = QuickStyleOf(page)) {
    ShapeFormat style;
    quick->theme.GetQuickShapeFormat(style, quick->style);
    format = style;
  }
}

TextFormat QuickTextFormat(const QuickStyle& quick) {
  TextFormat format;
  format.Reset();
  quick.theme.GetQuickTextFormat(format, quick.style);
  return format;
}

// Text blocks read without a text format of their own take the theme's
// quick text format.
void ApplyQuickTextFormat(DGTextSheet& texts, const QuickStyle& quick) {
  // Made once and shared by the blocks that need it. Removing the flag afterwards marks a block as
  // having a format, so a later pass would leave it alone.
  const TextFormat format = QuickTextFormat(quick);
  for (DGText* text : texts) {
    if (!text->IsTextFlag(DGText::kFlagNoFormat)) continue;
    text->SetTextFormat(format, kEveryTextChange);
    text->RemoveTextFlag(DGText::kFlagNoFormat);
  }
}

}  // namespace

void DGItem::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  // New nodes and strings are allocated from the pool of the XML document, so a parent outside any
  // document cannot be filled.
  if (!parent || !parent->document()) return;
  if (!(flags & XmlFlags::kTypeWritten)) SectionXml::AddAttribute(parent, "Type", "Item");
  if (flags & XmlFlags::kStandAlone) SectionXml::AddAttribute(parent, "Version", "7.9");
  if (!m_nameU.empty()) SectionXml::AddAttribute(parent, "NameU", m_nameU);
  if (!m_name.empty()) SectionXml::AddAttribute(parent, "Name", m_name);
  // The reader has no other mark for these items here: ParseConPoints sets the one-dimensional bit
  // when it meets the element, so it must be written for them and for no others.
  if (m_type & eObjOneDimBit) SaveConPoints(parent, flags);
  SaveTransformSheet(parent, flags);
  if (m_comment) CommentRecord::SaveTo(*m_comment, parent);
  if (m_attachment) AttachmentRecord::SaveTo(*m_attachment, parent, m_page ? m_page->GetDocument() : nullptr);
  m_controlSheet.SaveTo(parent, flags);
  m_userSheet.SaveTo(parent, flags);
  m_cpointSheet.SaveTo(parent, flags);
  m_variableSheet.SaveTo(parent, flags);
  m_actionSheet.SaveTo(parent, flags);
  m_hyperLinkSheet.SaveTo(parent, flags);
  m_protection.SaveTo(parent, flags);
  SaveMisc(parent, flags);
  m_eventSheet.SaveTo(parent, flags);
  m_propertySheet.SaveTo(parent, flags);
  m_alignSheet.SaveTo(parent, flags);
  SaveShapeFormat(parent, flags);
  m_textSheet.SaveTo(parent, flags);
  DGObject::SaveTo(parent, flags);
}

void DGItem::SaveShapeFormat(rapidxml::xml_node<>* parent, unsigned flags) const {
  // A stand-alone item that follows a theme style names only the style:
  // the reader takes fill, line and shadow from its own theme.
  const int quick = m_format.GetQuickMask();
  // The bounds are those of the first case in ApplyQuickStyle, up to kLastQuickWord. A word
  // outside them would not bring the whole format back that way, so the format is written out in
  // full.
  if ((flags & XmlFlags::kStandAlone) && quick >= 1 && quick <= 249) {
    Node* format = SectionXml::AppendElement(parent, "ShapeFormat");
    SectionXml::AddAttribute(format, "QuickMask", std::to_string(quick));
    return;
  }
  m_format.SaveTo(parent);
}

void DGItem::SaveConPoints(rapidxml::xml_node<>* parent, unsigned flags) {
  Node* points = SectionXml::AppendElement(parent, "ConPoints");
  SaveEndPoint(points, m_beginPt, "BeginX", "BeginY", flags);
  SaveEndPoint(points, m_endPt, "EndX", "EndY", flags);
}

void DGItem::SaveEndPoint(rapidxml::xml_node<>* points, FPoint& point, const char* nameX, const char* nameY,
                          unsigned flags) {
  DGItem* parent = GetParent() ? GetParent()->ObjToItem() : nullptr;
  // A copied grouped connector whose end is glued outside the copy keeps
  // its place relative to the group instead of the lost glue.
  if ((flags & XmlFlags::kCopy) && IsGrouped() && parent && point.X.ExistPresOutClib()) {
    // The formula goes into a temporary point, so the item keeps its own glue. The X cell alone
    // decides for both coordinates.
    FPoint placed;
    SetPointFormulaInParent(parent, placed, {point.X.ResultFloat(), point.Y.ResultFloat()}, false);
    placed.X.SaveTo(points, nameX, flags);
    placed.Y.SaveTo(points, nameY, flags);
    return;
  }
  point.X.SaveTo(points, nameX, flags);
  point.Y.SaveTo(points, nameY, flags);
}

void DGItem::SaveMisc(rapidxml::xml_node<>* parent, unsigned flags) {
  if (!(flags & XmlFlags::kCopy)) {
    m_miscSheet.SaveTo(parent, flags);
    return;
  }
  // A copy does not name a superior that stays behind, nor carry the
  // drill-down mark; the item itself keeps both.
  const int superLevel = m_miscSheet.SuperLevel;
  const unsigned misc = m_miscSheet.Flags;
  const DGItem* superior = GetSuperShape();
  if (superior && !superior->IsSelFlag(kSelCopying)) m_miscSheet.SuperLevel = 0;
  m_miscSheet.Flags &= ~kMiscSuperDriller;
  m_miscSheet.SaveTo(parent, flags);
  m_miscSheet.SuperLevel = superLevel;
  m_miscSheet.Flags = misc;
}

void DGItem::SaveTransformSheet(rapidxml::xml_node<>* parent, unsigned flags) {
  Node* transform = SectionXml::AppendElement(parent, "Transform");
  if (!transform) return;
  PlacingCellsXml::Save(transform, m_width, m_height, m_angle, m_parentPin, m_localPin, flags);
  m_flipX.SaveTo(transform, "FlipX", flags);
  m_flipY.SaveTo(transform, "FlipY", flags);
  // The two tags are left out of a stand-alone item, and otherwise written only when they hold a
  // formula.
  if (flags & XmlFlags::kStandAlone) return;
  if (!m_beginTag.IsNoFormula()) m_beginTag.SaveTo(transform, "BeginTag", flags);
  if (!m_endTag.IsNoFormula()) m_endTag.SaveTo(transform, "EndTag", flags);
}

void DGItem::ParseTransformSheet(const rapidxml::xml_node<>* element) {
  if (!element) return;
  // Names and cells are paired by position, so a new cell needs the same place in both arrays. The
  // assertion below compares only their lengths and would not notice a swap.
  static constexpr std::string_view kNames[] = {"Width",   "Height", "Angle", "GPinX",    "GPinY", "LocPinX",
                                                "LocPinY", "FlipX",  "FlipY", "BeginTag", "EndTag"};
  FValue* const cells[] = {&m_width,      &m_height, &m_angle, &m_parentPin.X, &m_parentPin.Y, &m_localPin.X,
                           &m_localPin.Y, &m_flipX,  &m_flipY, &m_beginTag,    &m_endTag};
  static_assert(std::size(kNames) == std::size(cells));
  SectionXml::ForEachFirst(*element, kNames,
                           [&](size_t i, const rapidxml::xml_node<>& cell) { cells[i]->Parse(&cell); });
  // Done after all cells are parsed, and only for a formula; a plain angle has no suffix to lose.
  if (!m_angle.IsNoFormula()) m_angle.SetFormula(WithoutRadianSuffix(m_angle.GetFormulaU8()));
}

void DGItem::OnSetAttribute(int name, const char* value, unsigned flags) {
  if (!XmlFlags::IsOldLayout(flags)) {
    // Each name fills the other while that one is empty, so the order of the attributes does not
    // matter: Name "A" and NameU "B" end as A and B either way, and a single one serves as both.
    if (name == DocName::kName) {
      m_name = value;
      if (m_nameU.empty()) m_nameU = m_name;
    } else if (name == DocName::kNameU) {
      m_nameU = value;
      if (m_name.empty()) m_name = m_nameU;
    } else {
      DGObject::OnSetAttribute(name, value, flags);
    }
    return;
  }
  if (!SetOldAttribute(name, value)) DGObject::OnSetAttribute(name, value, flags);
}

// Tries three groups in turn: transform cells, end points, then everything else. False means the
// name is not known here, and OnSetAttribute passes it to the base class.
bool DGItem::SetOldAttribute(int name, const char* value) {
  const std::string_view text(value);
  FFloat* transform = nullptr;
  switch (name) {
    case OldName::kGPinX:
      transform = &m_parentPin.X;
      break;
    case OldName::kGPinY:
      transform = &m_parentPin.Y;
      break;
    case OldName::kLPinX:
      transform = &m_localPin.X;
      break;
    case OldName::kLPinY:
      transform = &m_localPin.Y;
      break;
    case OldName::kAngle:
      transform = &m_angle;
      break;
    case OldName::kWidth:
      transform = &m_width;
      break;
    case OldName::kHeight:
      transform = &m_height;
      break;
    default:
      break;
  }
  if (transform) {
    // A bare number is stored as a result, with no formula to parse.
    if (IsPlainNumber(text)) {
      transform->SetResultFloat(ToFloat(text));
      return true;
    }
    std::string formula(text);
    // A leading "=" becomes a guard around the rest: "=Width*0.5" turns into "GUARD(Width*0.5)".
    // Text without the sign is parsed as it stands.
    if (!formula.empty() && formula[0] == '=') formula = "GUARD(" + formula.substr(1) + ")";
    if (name == OldName::kAngle) formula = WithoutRadianSuffix(formula);
    transform->Parse3(formula.c_str(), this);
    return true;
  }
  FFloat* point = nullptr;
  switch (name) {
    case OldName::kBeginX:
      point = &m_beginPt.X;
      break;
    case OldName::kBeginY:
      point = &m_beginPt.Y;
      break;
    case OldName::kEndX:
      point = &m_endPt.X;
      break;
    case OldName::kEndY:
      point = &m_endPt.Y;
      break;
    default:
      break;
  }
  if (point) {
    if (IsPlainNumber(text)) {
      point->SetResultFloat(ToFloat(text));
    } else {
      // Only the part before an "@" is the formula. Without one, find gives npos and substr keeps
      // the whole text.
      point->Parse3(std::string(text.substr(0, text.find('@'))).c_str(), this);
    }
    return true;
  }
  switch (name) {
    case OldName::kProtection:
      m_protection.Parse3(SectionXml::ToFlagWord(text), this);
      return true;
    case OldName::kMisc:
      m_miscSheet.Parse3(SectionXml::ToFlagWord(text), this);
      return true;
    case OldName::kFlipX:
      // Exactly "true" sets the flip; any other text, "1" included, clears it.
      m_flipX.SetResultBool(text == "true");
      return true;
    case OldName::kFlipY:
      m_flipY.SetResultBool(text == "true");
      return true;
    case OldName::kConBeginId:
      AddOldConnect(kBeginPart, text);
      return true;
    case OldName::kConEndId:
      AddOldConnect(kEndPart, text);
      return true;
    case OldName::kConBeginAnchor:
      SetOldAnchor(kBeginPart, text);
      return true;
    case OldName::kConEndAnchor:
      SetOldAnchor(kEndPart, text);
      return true;
    case OldName::kClass:
      ReadOldClass(m_format, m_page, text);
      return true;
    default:
      return false;
  }
}

void DGItem::AddOldConnect(int part, std::string_view target) {
  DGConnect record;
  // Takes the item's ID as it is now, so the ID has to be set before the connect attributes are
  // handled. A target of 0, or an item without a page, leaves no record.
  record.FromShape = m_id;
  record.FromPart = part;
  record.ToShape = static_cast<ShapeID>(SectionXml::ToFlagWord(target));
  if (record.ToShape != 0 && m_page) m_page->AddConnect(record);
}

void DGItem::SetOldAnchor(int part, std::string_view anchor) {
  if (!m_page || m_page->GetConnects().empty()) return;
  DGConnect& last = m_page->GetConnects().back();
  // Looks only at the newest record on the page, so the anchor has to follow the connect ID of the
  // same end. If another record came in between, or none was added, the anchor is dropped.
  if (last.FromShape == m_id && last.FromPart == part) last.ToPart = SectionXml::ToInt(anchor) + kAnchorBase;
}

void DGItem::OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) {
  if (!element || element->type() != rapidxml::node_element) return;
  // A nonzero index is the name already looked up by the caller; 0 means it must be found from the
  // element.
  const int name = index != 0 ? index : SectionXml::NameQuark(*element);
  switch (name) {
    case DocName::kTransform:
      ParseTransformSheet(element);
      return;
    case DocName::kConPoints:
      ParseConPoints(*element);
      return;
    case DocName::kAlignment:
      m_alignSheet.Parse(element);
      return;
    case DocName::kCPoints:
    case DocName::kConnections:
      // The list sections are cleared before parsing, here and in the cases below, so the rows
      // read replace those the item holds instead of joining them.
      m_cpointSheet.Clear();
      m_cpointSheet.Parse(element);
      return;
    case DocName::kVariants:
    case DocName::kUserDefs:
      m_userSheet.Clear();
      m_userSheet.Parse(element);
      return;
    case DocName::kNumbers:
    case DocName::kVariables:
      m_variableSheet.Clear();
      m_variableSheet.Parse(element);
      return;
    case DocName::kControls:
      m_controlSheet.Clear();
      m_controlSheet.Parse(element);
      return;
    case DocName::kActions:
      m_actionSheet.Clear();
      m_actionSheet.Parse(element);
      return;
    case DocName::kHyperLinks:
      m_hyperLinkSheet.Clear();
      m_hyperLinkSheet.Parse(element);
      return;
    case DocName::kProperties:
      m_propertySheet.Clear();
      m_propertySheet.Parse(element);
      return;
    case DocName::kTexts:
      m_textSheet.Clear();
      m_textSheet.Parse(element, this);
      return;
    case DocName::kProtection:
      m_protection.Parse(element);
      return;
    case DocName::kMisc:
      m_miscSheet.Parse(element);
      // Has to run right after the sheet is parsed, because it converts the shape type's layout
      // code just read, and once only per reading.
      FixOldMisc(flags);
      return;
    case DocName::kEvents:
      m_eventSheet.Parse(element);
      return;
    // The glue records of an item text, read by FromString.
    case DocName::kConnects:
      return;
    case DocName::kShapeFormat:
      m_format.Parse(element, flags);
      return;
    case DocName::kNote:
      m_comment = std::make_unique<DGComment>();
      CommentRecord::Parse(*m_comment, element);
      return;
    case DocName::kAttachment:
      m_attachment = std::make_unique<DGAttachment>();
      AttachmentRecord::Parse(*m_attachment, *element, m_page ? m_page->GetDocument() : nullptr);
      return;
    case QuarkManager::kDocumentUnknown:
      // Old element names are not among the known ones, so they arrive here and are compared as
      // text. What BuildOldChild does not know goes on to the base class.
      if (BuildOldChild(*element, flags)) return;
      break;
    default:
      break;
  }
  DGObject::OnBuildChild(element, flags, name);
}

void DGItem::ParseConPoints(const rapidxml::xml_node<>& element) {
  // The element alone makes the item one-dimensional, even when it holds none of the four cells.
  m_type = static_cast<DGObject_Type>(m_type | eObjOneDimBit);
  static constexpr std::string_view kNames[] = {"BeginX", "BeginY", "EndX", "EndY"};
  FFloat* const cells[] = {&m_beginPt.X, &m_beginPt.Y, &m_endPt.X, &m_endPt.Y};
  static_assert(std::size(kNames) == std::size(cells));
  SectionXml::ForEachFirst(element, kNames,
                           [&](size_t i, const rapidxml::xml_node<>& cell) { cells[i]->Parse(&cell); });
}

bool DGItem::BuildOldChild(const rapidxml::xml_node<>& element, unsigned flags) {
  const std::string name = NameOf(element);
  if (name == "style") {
    // A style of the item's own, read only to be copied into its format.
    DGStyle style;
    style.Build(&element, flags);
    m_format.AssignFromStyle(&style);
    return true;
  }
  // In these returns the comma runs the clearing, then the parsing, and hands back true.
  if (name == "property-sheet") return m_propertySheet.Clear(), m_propertySheet.Parse3(&element, this), true;
  if (name == "anchor-list") return m_cpointSheet.Clear(), m_cpointSheet.Parse3(&element, this), true;
  if (name == "action-list") return m_actionSheet.Clear(), m_actionSheet.Parse3(&element, this), true;
  if (name == "hyperlink-list") return m_hyperLinkSheet.Clear(), m_hyperLinkSheet.Parse3(&element, this), true;
  if (name == "control-list") return m_controlSheet.Clear(), m_controlSheet.Parse3(&element, this), true;
  if (name == "variable-list") return m_variableSheet.Clear(), m_variableSheet.Parse3(&element, this), true;
  if (name == "events") {
    const std::string drop(SectionXml::AttributeText(element, "eventdrop"));
    // An absent or empty attribute leaves the cell as it was, as do the two in the next block.
    if (!drop.empty()) m_eventSheet.EventDrop.SetFormula(drop);
    return true;
  }
  if (name == "miscellaneous") {
    const std::string hideText(SectionXml::AttributeText(element, "hidetext"));
    const std::string invisible(SectionXml::AttributeText(element, "invisible"));
    if (!hideText.empty()) m_miscSheet.HideText.Parse3(hideText.c_str(), this);
    if (!invisible.empty()) m_miscSheet.HideShape.Parse3(invisible.c_str(), this);
    return true;
  }
  if (name == "text") {
    ReadOldText(element);
    return true;
  }
  return false;
}

void DGItem::ReadOldText(const rapidxml::xml_node<>& element) {
  auto text = std::make_unique<DGText>(this);
  // Numbered from one: the first block is parsed while the sheet is still empty and gets 1.
  text->Parse3(&element, m_textSheet.GetCount() + 1, this);
  // The sheet owns the block from here on; the pointer returned is only borrowed.
  DGText* added = m_textSheet.AppendText(std::move(text));
  const auto quick = QuickStyleOf(m_page);
  // Only an empty text takes the theme's format. It is done here because OnPostBuild skips its own
  // theme step for the old layout.
  if (added && quick && added->IsTextEmpty()) added->SetTextFormat(QuickTextFormat(*quick), kEveryTextChange);
}

void DGItem::FixOldMisc(unsigned flags) {
  const unsigned major = XmlFlags::Major(flags);
  const unsigned minor = XmlFlags::Minor(flags);
  if (XmlFlags::OlderThan(flags, 4, 2)) m_miscSheet.RemoveMiscFlag(0x1);
  // The two groups of types do not overlap, 20 and 21 against 15 to 17, so one call converts a
  // layout code at most once.
  const int type = m_miscSheet.GetShapeType();
  if (major == 6 && minor < 4 && IsOrgChartType(type)) m_miscSheet.Layout = OrgChartLayout(m_miscSheet.Layout);
  if (XmlFlags::OlderThan(flags, 6, 8) && IsMindMapType(type)) m_miscSheet.Layout = MindMapLayout(m_miscSheet.Layout);
}

void DGItem::OnPostBuild(const rapidxml::xml_node<>* element, unsigned flags) {
  DGObject::OnPostBuild(element, flags);
  // Judges the gradient as the file gave it, so it must come before the quick style step, which
  // may replace the fill.
  if (XmlFlags::OlderThan(flags, 7, 1) && m_format.m_fill.GetGradientType() == Paint::eGradientRadial)
    AddSelFlag(kSelOldGradient, true);
  // Old-layout items have met the theme already, in ReadOldClass and ReadOldText, and are left out
  // here.
  if (const auto quick = QuickStyleOf(m_page); quick && !XmlFlags::IsOldLayout(flags)) {
    // Fresh IDs mark an item placed from a library or a paste, the case in which a word of -1
    // stands for the document's style.
    ApplyQuickStyle(m_format, *quick, (flags & XmlFlags::kFreshIDs) != 0);
    ApplyQuickTextFormat(m_textSheet, *quick);
  }
  UpdateTransform();
  if (!XmlFlags::IsOldLayout(flags)) LocalizeUtil::LocalizeShape(this);
}

void DGItem::OnPostPageBuild(unsigned flags) {
  const unsigned major = XmlFlags::Major(flags);
  // Major versions 1 to 3 are evaluated anew from their formulas. A major of 0 takes the other
  // path and is linked like a newer file.
  if (major != 0 && major < 4) {
    RebuildData();
    return;
  }
  // Binding is a walk of its own: a link that reads another item needs that
  // item bound first.
  SetMaster();
  LinkAndOutline();
}

void DGItem::BuildOutline() {
  // The matrix is made on the way down and the outline on the way back up, so the children's
  // outlines are ready before the item's own is updated.
  UpdateTransform();
  ForEachChildItem(*this, [](DGItem& child) { child.BuildOutline(); });
  UpdateOutline(false);
  CalcAlginment(false);
}

void DGItem::LinkAndOutline() {
  // Same walk as BuildOutline, with the item's cells linked first, so that its matrix and
  // everything below it are worked out after the linking.
  LinkOwnCells();
  UpdateTransform();
  ForEachChildItem(*this, [](DGItem& child) { child.LinkAndOutline(); });
  UpdateOutline(false);
  CalcAlginment(false);
}

void DGItem::RebuildData() {
  DGItem* parent = GetParent() ? GetParent()->ObjToItem() : nullptr;
  // An outer group still marked as old layout is rebuilt first, and the calls climb until they
  // reach one that is not marked. The group test comes first because parent may be null without
  // it.
  if (HasGroupParent() && parent->IsSelFlag(kSelOldLayout)) parent->RebuildData();
  // With the mark gone, the next child of this group does not rebuild it again.
  RemoveSelFlag(kSelOldLayout, false);
  // The order matters: formulas are bound, then their dependents are built, then the transform
  // cells are evaluated, because the matrix is made from their results. The remaining formulas
  // follow once the matrix is current.
  SetMaster();
  BuildDependents();
  EvaluateTransFormula();
  UpdateTransform();
  EvaluateDataFormula();
}
