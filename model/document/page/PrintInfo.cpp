/*
 * Writes the print set-up as child elements of "PrintConfig" and reads it back from either of two
 * layouts. Parse picks the layout from the version in the flags and hands each value to Apply
 * under its current name, so conversion and range checks are in one place. Values that are missing
 * or rejected leave the field untouched, which lets the defaults of a new record stand. Two
 * getters give the paper size turned to the stored orientation.
 */
#include "model/document/page/PrintInfo.h"
#include "model/document/page/PageMath.h"

#include <cmath>
#include <cstring>
#include <string>

#include "model/formula/cells/CellXml.h"
#include "model/formula/sheet/SectionXml.h"
#include "platform/core/Numbers.h"

namespace {

using Node = rapidxml::xml_node<>;

// Equals 0x540; IsOlderLayout builds its number the same way, so the two compare directly.
constexpr unsigned kVersion54 = (5u << 8) | (4u << 4);

// The older layout's attribute names and the current names they stand for.
struct PrintOldName {
  const char* attribute;
  const char* current;
};
// These spellings are looked up literally in stored documents, so correcting one would lose its
// value. AutoFitPage has no older attribute and keeps its value when such a layout is read.
constexpr PrintOldName kOldNames[] = {
    {"PaperName", "Name"},        {"Protrait", "Portrait"},
    {"PrintGrid", "ShowGrid"},    {"PrintGuideline", "ShowGuideline"},
    {"FittoSheet", "FittoSheet"}, {"ZoomFactor", "Zoom"},
    {"XSheetNum", "SheetNumX"},   {"YSheetNum", "SheetNumY"},
};

// The current layout's children, in their stored order.
constexpr const char* kStoredOrder[] = {"Name", "Portrait",  "ShowGrid",  "ShowGuideline", "FittoSheet",
                                        "Zoom", "SheetNumX", "SheetNumY", "AutoFitPage"};

const char* BoolText(bool value) { return value ? "TRUE" : "FALSE"; }

bool IsOlderLayout(unsigned flags) {
  const unsigned major = (flags >> 8) & 0xFF;
  const unsigned minor = (flags >> 4) & 0xF;
  // The lowest four bits of the flags are ignored: 0x53F counts as 0x530 and is older, 0x541
  // counts as 0x540 and is not.
  return ((major << 8) | (minor << 4)) < kVersion54;
}

}  // namespace

void PrintInfo::SaveTo(Node* parent) const {
  Node* element = SectionXml::AppendElement(parent, "PrintConfig");
  if (!element) return;
  std::string paperName;
  if (m_paperIndex == kCustomPaper) {
    paperName = kCustomPaperName;
  } else {
    // The same call looks up a name by index here and an index by name in Apply; a copy is passed
    // because this method is const.
    int index = m_paperIndex;
    GetPrintPaterIndexName(paperName, index);
  }
  SectionXml::AppendText(element, "Name", paperName);
  SectionXml::AppendText(element, "Portrait", BoolText(m_portrait));
  SectionXml::AppendText(element, "ShowGrid", BoolText(m_showGrid));
  SectionXml::AppendText(element, "ShowGuideline", BoolText(m_showGuideLines));
  SectionXml::AppendText(element, "FittoSheet", BoolText(m_fitToSheet));
  SectionXml::AppendText(element, "Zoom", CellXml::NumberText(m_zoom));
  SectionXml::AppendText(element, "SheetNumX", std::to_string(m_sheetsAcross));
  SectionXml::AppendText(element, "SheetNumY", std::to_string(m_sheetsDown));
  SectionXml::AppendText(element, "AutoFitPage", BoolText(m_autoFitPage));
}

void PrintInfo::Parse(const Node* element, unsigned flags) {
  if (!element) return;
  if (IsOlderLayout(flags)) {
    for (const PrintOldName& name : kOldNames) Apply(name.current, SectionXml::AttributeText(*element, name.attribute));
    return;
  }
  for (const char* name : kStoredOrder) Apply(name, SectionXml::Text(SectionXml::First(*element, name)));
}

void PrintInfo::Apply(const char* name, std::string_view text) {
  if (text.empty()) return;
  const auto is = [name](const char* wanted) { return std::strcmp(name, wanted) == 0; };
  if (is("Name")) {
    std::string paperName(text);
    int index = kCustomPaper;
    GetPrintPaterIndexName(paperName, index);
    m_paperIndex = index;
  } else if (is("Portrait")) {
    m_portrait = SectionXml::IsTrueText(text);
  } else if (is("ShowGrid")) {
    m_showGrid = SectionXml::IsTrueText(text);
  } else if (is("ShowGuideline")) {
    m_showGuideLines = SectionXml::IsTrueText(text);
  } else if (is("FittoSheet")) {
    m_fitToSheet = SectionXml::IsTrueText(text);
  } else if (is("AutoFitPage")) {
    m_autoFitPage = SectionXml::IsTrueText(text);
  } else if (is("Zoom")) {
    // Text that is no number becomes 0, which IsUsable rejects, so the old zoom stays.
    const float zoom = static_cast<float>(Platform::ParseDouble(text).value_or(0));
    if (PageMath::IsUsable(zoom)) m_zoom = zoom;
  } else if (is("SheetNumX") || is("SheetNumY")) {
    const int count = SectionXml::ToInt(text);
    if (count >= 1) (is("SheetNumX") ? m_sheetsAcross : m_sheetsDown) = count;
  }
}

DGPaperSize PrintInfo::Oriented(DGPaperSize size) const {
  // Only a paper lying the wrong way is turned: 300 by 200 becomes 200 by 300 in portrait, while a
  // square one stays as it is.
  if ((m_portrait && size.height < size.width) || (!m_portrait && size.width < size.height))
    std::swap(size.width, size.height);
  return size;
}

DGPaperSize PrintInfo::GetPrintPageSize() const {
  return Oriented(GetPrintPaperSize(static_cast<unsigned>(m_paperIndex), 1));
}

DGPaperSize PrintInfo::GetRealPrintPageSize() const {
  return Oriented(GetRealPrintPaperSize(static_cast<unsigned>(m_paperIndex)));
}
