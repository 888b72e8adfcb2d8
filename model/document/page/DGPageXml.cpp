// The page file: the page's own attributes, "PageProps" with size, paper,
// page breaks, scroll, colours and grid, "Layout" with the automatic-layout
// settings, the layers with their items and the connection table, and the
// fix-ups of older files.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/QuarkManager.h"
#include "model/core/XmlFlags.h"
#include "model/core/XmlNames.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/PageMath.h"
#include "model/document/support/DGPreDefinedPaper.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/cells/CellXml.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/Parser.h"
#include "model/render/format/ColorUtil.h"

namespace {

using Node = rapidxml::xml_node<>;

// Files of format 2.0 stored custom papers scaled by this factor.
constexpr float kFormat2PaperScale = 3.5422f;
// The unit OnSetAttribute falls back on when the name of the page's unit is not known.
constexpr int kMillimetre = QuarkManager::kFormulaFirst;
// In files older than 5.2, connection part numbers from here on move up by one as OnPostBuild
// runs.
constexpr int kFirstNewConnectPart = 100;

void AppendValue(Node* parent, const char* name, const std::string& text) {
  SectionXml::AppendText(parent, name, text);
}

// atof of a text from a file; non-finite results keep the field.
void ReadFloat(const Node& parent, const char* name, float& field) {
  // The text is a view, so it is copied to give strtof a terminated string. An empty text keeps
  // the field, while text without a leading number reads as 0, which is finite and gets stored.
  const std::string text(SectionXml::Text(SectionXml::First(parent, name)));
  if (text.empty()) return;
  const float value = std::strtof(text.c_str(), nullptr);
  if (std::isfinite(value)) field = value;
}

// Reads an integer into a field of whatever type it has, through a cast. An empty text leaves the
// field as it was, so a setting absent from the file keeps its value.
template <class Int>
void ReadInt(const Node& parent, const char* name, Int& field) {
  const std::string_view text = SectionXml::Text(SectionXml::First(parent, name));
  if (!text.empty()) field = static_cast<Int>(SectionXml::ToInt(text));
}

// Goes through a local colour, so a text that fails to parse cannot leave the field half changed.
void ReadColor(const Node& parent, const char* name, unsigned& field) {
  const std::string_view text = SectionXml::Text(SectionXml::First(parent, name));
  Gdiplus::Color color;
  if (!text.empty() && ColorUtil::ParseRGB4(text, color)) field = color.GetValue();
}

// Guards each use of an index into the table of predefined papers; valid values run from 0 to
// kPreDefinedPaperCount - 1.
bool IsPreset(int paper) { return paper >= 0 && paper < kPreDefinedPaperCount; }

}  // namespace

// The nodes come from the memory pool of the parent's document, so a parent outside a document
// gets nothing written.
void DGPage::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  if (!parent || !parent->document()) return;
  SectionXml::AddAttribute(parent, "Type", "Page");
  if (!m_nameU.empty()) SectionXml::AddAttribute(parent, "NameU", m_nameU);
  if (!m_name.empty()) SectionXml::AddAttribute(parent, "Name", m_name);
  SectionXml::AddAttribute(parent, "Zoom", CellXml::NumberText(m_zoom));
  // Written after Zoom, because reading either one calls SetZoom and a usable value read later
  // replaces the earlier one.
  SectionXml::AddAttribute(parent, "ZoomUI", CellXml::NumberText(m_userZoom));
  const char* unit = QuarkManager::QuarkToStringF(GetPageUnit());
  SectionXml::AddAttribute(parent, "Unit", unit ? unit : "");
  SectionXml::AddAttribute(parent, "PrePaper", std::to_string(m_preDefinedPaper));
  SavePageProps(parent, flags);
  SaveLayout(parent);
  DGObject::SaveTo(parent, flags);
  SaveConnects(parent, nullptr);
}

void DGPage::SavePageProps(rapidxml::xml_node<>* parent, unsigned flags) {
  Node* props = SectionXml::AppendElement(parent, "PageProps");
  // -1 stands for no theme and is not written; ReadPageProps leaves the field alone when the
  // attribute is absent.
  if (m_mmThemeID != -1) SectionXml::AddAttribute(props, "mmTheme", std::to_string(m_mmThemeID));
  if (m_mmThemeClrID != -1) SectionXml::AddAttribute(props, "mmThemeClr", std::to_string(m_mmThemeClrID));
  // Width and Height are formula cells that write their own elements, which ReadPageProps gives
  // back to Parse. The values below are plain text.
  m_width.SaveTo(props, "Width", flags);
  m_height.SaveTo(props, "Height", flags);
  AppendValue(props, "CustWidth", CellXml::NumberText(m_paperInUnits.Width));
  AppendValue(props, "CustHeight", CellXml::NumberText(m_paperInUnits.Height));
  AppendValue(props, "PageBreakWidth", CellXml::NumberText(m_tileSize.Width));
  AppendValue(props, "PageBreakHeight", CellXml::NumberText(m_tileSize.Height));
  AppendValue(props, "PageBreakLeft", std::to_string(m_breakLeft));
  AppendValue(props, "PageBreakTop", std::to_string(m_breakTop));
  AppendValue(props, "PageBreakRight", std::to_string(m_breakRight));
  AppendValue(props, "PageBreakBottom", std::to_string(m_breakBottom));
  AppendValue(props, "ScrollX", std::to_string(m_scrollPoint.X));
  AppendValue(props, "ScrollY", std::to_string(m_scrollPoint.Y));
  AppendValue(props, "BackColor", ColorUtil::RGBToString4(Gdiplus::Color(m_backColor)));
  AppendValue(props, "GridColor", ColorUtil::RGBToString4(Gdiplus::Color(m_gridColor)));
  AppendValue(props, "GridSpace", CellXml::NumberText(m_gridSpace));
  AppendValue(props, "GridRealSpace", CellXml::NumberText(m_minGridSpace));
  AppendValue(props, "GridSubGrid", std::to_string(m_gridSubdivisions));
  AppendValue(props, "GridStyle", std::to_string(static_cast<unsigned>(m_gridStyle)));
}

void DGPage::SaveLayout(rapidxml::xml_node<>* parent) const {
  Node* layout = SectionXml::AppendElement(parent, "Layout");
  AppendValue(layout, "Solution", std::to_string(static_cast<int>(m_solution)));
  AppendValue(layout, "NumbLevel", std::to_string(m_numbLevel));
  AppendValue(layout, "mmMajor", std::to_string(m_mmMajor));
  AppendValue(layout, "mmMinor", std::to_string(m_mmMinor));
  AppendValue(layout, "OrgVerDist", std::to_string(m_orgVerDist));
  AppendValue(layout, "OrgHorDist", std::to_string(m_orgHorDist));
  AppendValue(layout, "OrgHorAss", std::to_string(m_orgAssistDist));
  // Only the cell's result is stored, and ReadLayout sets it back as a result.
  AppendValue(layout, "HpScale", CellXml::NumberText(m_hpScale.ResultFloat()));
  // ReadLayout looks the element up under exactly this spelling, so a change on one side alone
  // would lose the setting.
  AppendValue(layout, "HpPrecistion", m_hpPrecision);
  AppendValue(layout, "HpDispMode", std::to_string(m_hpDispMode));
}

// The flags tell which vocabulary the name belongs to, OldName or DocName, so each comparison is
// tied to the layout. The value must not be null, since strtof reads it before any branch is
// chosen.
void DGPage::OnSetAttribute(int name, const char* value, unsigned flags) {
  const bool old = XmlFlags::IsOldLayout(flags);
  const float number = std::strtof(value, nullptr);
  if ((old && name == OldName::kName) || (!old && name == DocName::kName)) {
    m_name = value;
  } else if (old && name == OldName::kZoom) {
    // An unusable zoom ("0", text) reads as 1: the page's sizes are divided
    // by it after the build.
    SetZoom(number);
  } else if (!old && name == DocName::kZoom) {
    SetZoom(number);
  } else if (!old && name == DocName::kZoomUI) {
    // Files of earlier versions drew at a zoom rounded to the rulers' ticks
    // and kept the one the user chose here: the page now draws at that one.
    if (PageMath::IsUsable(number)) SetZoom(number);
  } else if ((old && name == OldName::kPaperIndex) || (!old && name == DocName::kPrePaper)) {
    ReadPaperIndex(SectionXml::ToInt(value), old, flags);
  } else if (old && name == OldName::kOrient) {
    // Any text other than exactly "portrait" counts as not portrait.
    SetPortrait(std::string_view(value) == "portrait");
  } else if ((old && name == OldName::kUnit) || (!old && name == DocName::kUnit)) {
    std::string unit(value);
    // Files before format 5 may spell units in another case, so "MM" is looked up as "mm". Later
    // files are matched as written.
    if (XmlFlags::Major(flags) < 5) std::transform(unit.begin(), unit.end(), unit.begin(), ::tolower);
    const int id = QuarkManager::QuarkFromStringF(unit.c_str());
    // The cell holds the unit's ID as a number, and an unknown name becomes millimetres, so that
    // lengths can still be converted.
    m_pageUnit.SetResultFloat(static_cast<float>(id == QuarkManager::kFormulaUnknown ? kMillimetre : id));
  } else if (old && name == OldName::kBackColor) {
    Gdiplus::Color color;
    if (ColorUtil::ParseRGB(value, color)) m_backColor = color.GetValue();
  } else if (old && (name == OldName::kWidth || name == OldName::kHeight)) {
    // Lengths of the older layout may carry a unit ("210mm").
    float length = 0;
    // The cell keeps its former size when the text does not parse or gives an unusable length.
    if (Parser::ParseLength(value, length, 100, 8, 8) && PageMath::IsUsable(length))
      (name == OldName::kWidth ? m_width : m_height).SetResultFloat(length);
  } else {
    DGItem::OnSetAttribute(name, value, flags);
  }
}

// Sets the paper and, for older files, derives its size in page units. The custom branches use the
// width, height, zoom and unit as they stand at the call, so these must have been read before the
// paper index for the result to reflect the file.
void DGPage::ReadPaperIndex(int index, bool oldName, unsigned flags) {
  // An index outside the table is a custom paper: it names no size.
  m_preDefinedPaper = IsPreset(index) ? index : kCustomPaper;
  const unsigned major = XmlFlags::Major(flags);
  // Pixels in one page unit; dividing a pixel length by it gives page units.
  const float unitPixels = GetPixelValue(1, GetPageUnit());
  if (m_preDefinedPaper == kCustomPaper && major == 2 && XmlFlags::Minor(flags) == 0) {
    // A width of 1416.88 at zoom 2 gives 708.44, and divided by 3.5422 a paper width of 200.
    // SetZoom keeps the zoom from being zero, so the division is defined.
    m_paperInUnits = {m_width.ResultFloat() / m_zoom / kFormat2PaperScale,
                      m_height.ResultFloat() / m_zoom / kFormat2PaperScale};
  } else if (m_preDefinedPaper == kCustomPaper && major < 5 && unitPixels > 0) {
    // With 4 pixels to the unit, a page 800 pixels wide gives a paper width of 200. The zoom plays
    // no part here, unlike in format 2.0.
    m_paperInUnits = {m_width.ResultFloat() / unitPixels, m_height.ResultFloat() / unitPixels};
  } else if (m_preDefinedPaper != kCustomPaper && oldName) {
    // Only the older attribute name fills in the size here. A predefined paper under the newer
    // name gets it in ReadPageProps, after the stored custom size has been read.
    PaperToCustomSize();
  }
}

// Replaces the custom size with that of the predefined paper, converted from pixels to page units.
// Nothing changes for a custom paper.
void DGPage::PaperToCustomSize() {
  const float unitPixels = GetPixelValue(1, GetPageUnit());
  // The negated comparison also turns away NaN, which a test for "zero or less" would let through.
  if (!IsPreset(m_preDefinedPaper) || !(unitPixels > 0)) return;
  const DGPaperSize paper = GetPrintPaperSize(static_cast<unsigned>(m_preDefinedPaper), 1);
  m_paperInUnits = {paper.width / unitPixels, paper.height / unitPixels};
}

void DGPage::OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) {
  // Text and comment nodes between the elements are passed over.
  if (!element || element->type() != rapidxml::node_element) return;
  // An index of 0 means the caller has not resolved the element's name, so it is looked up here;
  // the fallback below passes the result on to the base class.
  const int name = index != 0 ? index : SectionXml::NameQuark(*element);
  if (name == DocName::kConnects) {
    ParseConnects(element);
  } else if (name == DocName::kPageProps) {
    ReadPageProps(*element, flags);
  } else if (name == DocName::kLayout) {
    ReadLayout(*element);
  } else {
    DGItem::OnBuildChild(element, flags, name);
  }
}

// Reads the fields first and settles the paper's size and orientation at the end, because those
// depend on the page size, the breaks and the tile size together. A missing element keeps the
// field's present value.
void DGPage::ReadPageProps(const rapidxml::xml_node<>& props, unsigned flags) {
  const std::string_view theme = SectionXml::AttributeText(props, "mmTheme");
  const std::string_view themeColors = SectionXml::AttributeText(props, "mmThemeClr");
  if (!theme.empty()) m_mmThemeID = SectionXml::ToInt(theme);
  if (!themeColors.empty()) m_mmThemeClrID = SectionXml::ToInt(themeColors);
  ReadFloat(props, "CustWidth", m_paperInUnits.Width);
  ReadFloat(props, "CustHeight", m_paperInUnits.Height);
  ReadFloat(props, "PageBreakWidth", m_tileSize.Width);
  ReadFloat(props, "PageBreakHeight", m_tileSize.Height);
  ReadFloat(props, "GridSpace", m_gridSpace);
  ReadFloat(props, "GridRealSpace", m_minGridSpace);
  ReadInt(props, "PageBreakLeft", m_breakLeft);
  ReadInt(props, "PageBreakTop", m_breakTop);
  ReadInt(props, "PageBreakRight", m_breakRight);
  ReadInt(props, "PageBreakBottom", m_breakBottom);
  ReadInt(props, "ScrollX", m_scrollPoint.X);
  ReadInt(props, "ScrollY", m_scrollPoint.Y);
  ReadInt(props, "GridSubGrid", m_gridSubdivisions);
  ReadInt(props, "GridStyle", m_gridStyle);
  ReadColor(props, "BackColor", m_backColor);
  ReadColor(props, "GridColor", m_gridColor);
  // Must come before the landscape test, which uses the results of both cells.
  if (const Node* width = SectionXml::First(props, "Width")) m_width.Parse(width);
  if (const Node* height = SectionXml::First(props, "Height")) m_height.Parse(height);
  // Placed after CustWidth and CustHeight are read, so that for files before format 5 the
  // predefined paper's size wins over the stored one.
  if (XmlFlags::Major(flags) < 5 && m_preDefinedPaper != kCustomPaper) PaperToCustomSize();
  // The page counts as landscape when it is wider than high and its opposite breaks are equal, or
  // when a single tile is wider than high. With unequal breaks the page's own shape says nothing,
  // and only the tile decides.
  const bool landscape =
      (m_breakLeft == m_breakRight && m_breakTop == m_breakBottom && m_height.ResultFloat() < m_width.ResultFloat()) ||
      m_tileSize.Height < m_tileSize.Width;
  const float shorter = std::min(m_paperInUnits.Width, m_paperInUnits.Height);
  const float longer = std::max(m_paperInUnits.Width, m_paperInUnits.Height);
  // The sides are put in order whichever way they were stored: a paper of 210 by 297 becomes 297
  // by 210 in landscape and stays as it is otherwise.
  m_paperInUnits = landscape ? Gdiplus::SizeF(longer, shorter) : Gdiplus::SizeF(shorter, longer);
}

void DGPage::ReadLayout(const rapidxml::xml_node<>& layout) {
  ReadInt(layout, "NumbLevel", m_numbLevel);
  ReadInt(layout, "mmMajor", m_mmMajor);
  ReadInt(layout, "mmMinor", m_mmMinor);
  ReadInt(layout, "OrgVerDist", m_orgVerDist);
  ReadInt(layout, "OrgHorDist", m_orgHorDist);
  ReadInt(layout, "OrgHorAss", m_orgAssistDist);
  ReadInt(layout, "HpDispMode", m_hpDispMode);
  if (const Node* solution = SectionXml::First(layout, "Solution"))
    m_solution = static_cast<eSolution>(SectionXml::ToInt(SectionXml::Text(solution)));
  if (const Node* scale = SectionXml::First(layout, "HpScale")) {
    const std::string text(SectionXml::Text(scale));
    const float value = std::strtof(text.c_str(), nullptr);
    // Unlike ReadFloat, a text such as "nan" or "inf" sets 0 here instead of keeping the old
    // value. A missing element still leaves the cell untouched.
    m_hpScale.SetResultFloat(std::isfinite(value) ? value : 0.0f);
  }
  const std::string_view precision = SectionXml::Text(SectionXml::First(layout, "HpPrecistion"));
  if (!precision.empty()) m_hpPrecision = precision;
}

// Gives a page of the older layout a "defs" child before its children are built, unless the file's
// first element is one already. An element without children, or a null one, gets it too.
void DGPage::OnPreBuild(const rapidxml::xml_node<>* element, unsigned flags) {
  const Node* first = element ? SectionXml::FirstElement(*element) : nullptr;
  // rapidxml names need not end in a zero, so the comparison uses the name's length.
  if (first && std::string_view(first->name(), first->name_size()) == "defs") return;
  if (!XmlFlags::IsOldLayout(flags)) return;
  if (DGObject* defs = CreateObject("defs", true)) AppendChild(defs, true);
}

// The order of the fix-ups matters: the older layout's sizes lose their zoom first, as
// FitOldPageToPaper then compares them with the paper at zoom 1. Connections are renumbered before
// the dangling ones go, and shapes are placed last, when sizes and positions are settled.
void DGPage::OnPostBuild(const rapidxml::xml_node<>* element, unsigned flags) {
  DGObject::OnPostBuild(element, flags);
  if (XmlFlags::IsOldLayout(flags)) RebuildOldLayout(flags);
  if (XmlFlags::Major(flags) < 5) FitOldPageToPaper();
  OnPostPageBuild(flags);
  if (XmlFlags::OlderThan(flags, 5, 2))
    for (DGConnect& record : m_connects) {
      // Part 100 becomes 101, while 99 stays. Both ends are shifted independently, and a file must
      // pass here just once, since a second pass would shift them again.
      if (record.FromPart >= kFirstNewConnectPart) ++record.FromPart;
      if (record.ToPart >= kFirstNewConnectPart) ++record.ToPart;
    }
  if (XmlFlags::OlderThan(flags, 5, 3)) RemoveDanglingConnects();
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGLayer* layer = child->ObjToLayer()) layer->PlaceAllShapes();
}

void DGPage::RebuildOldLayout(unsigned flags) {
  // The "defs" child has served its purpose during the build, whether OnPreBuild added it or the
  // file held it.
  if (DGObject* first = GetFirstChild(); first && first->GetObjectType() == eObjDefs) RemoveChild(first, true);
  DGObject* node = nullptr;
  // Two separate walks, so that every item has rebuilt its data before the first OnPostPageBuild
  // call, which may meet other objects of the page.
  while (PreTraverseIterate(node, false))
    if (DGItem* item = node->ObjToItem()) item->RebuildData();
  // A null node starts the walk from the beginning again.
  node = nullptr;
  while (PreTraverseIterate(node, false)) node->OnPostPageBuild(flags);
  // The zoom is always positive and finite here (SetZoom).
  if (m_zoom == 1) return;
  // The older layout stores lengths multiplied by the zoom: at zoom 2 a width of 1600 becomes 800,
  // and each layer is scaled by 0.5 to match.
  m_width.SetResultFloat(m_width.ResultFloat() / m_zoom);
  m_height.SetResultFloat(m_height.ResultFloat() / m_zoom);
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGLayer* layer = child->ObjToLayer()) layer->Zoom3(1 / m_zoom);
}

// Makes the page of a file before format 5 agree with its paper, keeping the page's orientation,
// then makes one tile as large as the page.
void DGPage::FitOldPageToPaper() {
  const float unitPixels = GetPixelValue(1, GetPageUnit());
  const float paperW = m_paperInUnits.Width * unitPixels;
  const float paperH = m_paperInUnits.Height * unitPixels;
  const float small = std::min(paperW, paperH), big = std::max(paperW, paperH);
  const float width = m_width.ResultFloat(), height = m_height.ResultFloat();
  // The shorter and longer sides are compared separately, so a turned page still matches, and up
  // to 1 pixel of difference is put down to rounding. A paper of 794 by 1123 against a page of
  // 1100 by 780 differs by 14 and 23, and the page becomes 1123 by 794.
  if (std::fabs(small - std::min(width, height)) > 1 || std::fabs(big - std::max(width, height)) > 1) {
    const bool wide = width > height;
    const auto fit = [](FFloat& cell, float value) {
      // A size whose formula starts with GUARD is kept, as is any size when the paper gives no
      // usable value. Searching backwards from position 0 tests the start of the text alone.
      if (cell.GetFormulaU8().rfind("GUARD", 0) != 0 && PageMath::IsUsable(value)) cell.SetResultFloatForce(value);
    };
    fit(m_width, wide ? big : small);
    fit(m_height, wide ? small : big);
  }
  // Runs even when the page already fitted, so the PageBreakWidth and PageBreakHeight read from
  // such a file are replaced.
  m_tileSize = {m_width.ResultFloat(), m_height.ResultFloat()};
}

void DGPage::RemoveDanglingConnects() {
  // The IDs are gathered before anything is removed, because removing records inside the loop over
  // m_connects could invalidate it. The two ends have lists of their own, as each is removed
  // through a different call.
  std::vector<ShapeID> from, to;
  for (const DGConnect& record : m_connects) {
    if (!GetObjectByID(record.FromShape)) from.push_back(record.FromShape);
    if (!GetObjectByID(record.ToShape)) to.push_back(record.ToShape);
  }
  for (ShapeID id : from) RemoveConnect(id, kAnyPart);
  for (ShapeID id : to) RemoveConnectTo(id, kAnyPart);
}
