/*
 * Builds the list of style sheets in two passes. The first turns the XML of each sheet into a
 * record through ReadSheet and ReadFirstTextRow, with -1 left in fields that mean "not given". The
 * second runs Resolve on each record and fills those gaps from the chain of parents; it has to
 * wait until the whole list is read, since a sheet may name a parent that stands later in the
 * file. Resolve also uses LineStyle as its own mark for finished records, so the parent link is
 * gone from a completed sheet.
 */
#include "interchange/vsdx/VsdxStyles.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "model/import/DrawingXmlText.h"

using DrawingXml::Attr;
using DrawingXml::IntAttr;

namespace {

// The style's cells by their names, for reading and for inheriting.
struct StyleField {
  std::string_view name;
  // One of the two member pointers is set and the other null; FieldOf tests this one first and
  // relies on the other when it is null.
  int VsdxStyle::*scheme;
  int VsdxQuickStyleIndex::*quick;
};
constexpr StyleField kStyleFields[] = {
    {"QuickStyleLineColor", nullptr, &VsdxQuickStyleIndex::LineColor},
    {"QuickStyleFillColor", nullptr, &VsdxQuickStyleIndex::FillColor},
    {"QuickStyleShadowColor", nullptr, &VsdxQuickStyleIndex::ShadowColor},
    {"QuickStyleFontColor", nullptr, &VsdxQuickStyleIndex::FontColor},
    {"QuickStyleLineMatrix", nullptr, &VsdxQuickStyleIndex::LineMatrix},
    {"QuickStyleFillMatrix", nullptr, &VsdxQuickStyleIndex::FillMatrix},
    {"QuickStyleEffectsMatrix", nullptr, &VsdxQuickStyleIndex::EffectsMatrix},
    {"QuickStyleFontMatrix", nullptr, &VsdxQuickStyleIndex::FontMatrix},
    {"QuickStyleType", nullptr, &VsdxQuickStyleIndex::Type},
    {"QuickStyleVariation", nullptr, &VsdxQuickStyleIndex::Variation},
    {"ColorSchemeIndex", &VsdxStyle::ColorSchemeIndex, nullptr},
    {"EffectSchemeIndex", &VsdxStyle::EffectSchemeIndex, nullptr},
    {"ConnectorSchemeIndex", &VsdxStyle::ConnectorSchemeIndex, nullptr},
    {"FontSchemeIndex", &VsdxStyle::FontSchemeIndex, nullptr},
    {"ThemeIndex", &VsdxStyle::ThemeIndex, nullptr},
    {"VariationColorIndex", &VsdxStyle::VariationColorIndex, nullptr},
    {"VariationStyleIndex", &VsdxStyle::VariationStyleIndex, nullptr},
};

int& FieldOf(VsdxStyle& style, const StyleField& field) {
  return field.scheme ? style.*field.scheme : style.quickStyle.*field.quick;
}

}  // namespace

// Appends to m_styles without clearing it, so a second call adds to the sheets of the first.
void VsdxStyles::Read(const rapidxml::xml_node<>& root) {
  for (const auto* sheets = root.first_node("StyleSheets"); sheets; sheets = sheets->next_sibling("StyleSheets"))
    for (const auto* element = sheets->first_node(); element; element = element->next_sibling()) {
      if (element->type() != rapidxml::node_element) continue;
      VsdxStyle style;
      ReadSheet(*element, style);
      m_styles.push_back(style);
    }
  std::map<int, size_t> byID;
  // emplace keeps the first index of a repeated ID, the same sheet that ByID finds.
  for (size_t i = 0; i < m_styles.size(); ++i) byID.emplace(m_styles[i].ID, i);
  // The vector no longer grows here, so the indexes in byID and the references taken in Resolve
  // stay valid.
  for (size_t i = 0; i < m_styles.size(); ++i) Resolve(i, byID);
}

void VsdxStyles::ReadSheet(const rapidxml::xml_node<>& element, VsdxStyle& style) {
  style.ID = IntAttr(element, "ID", style.ID);
  style.LineStyle = IntAttr(element, "LineStyle", style.LineStyle);
  style.FillStyle = IntAttr(element, "FillStyle", style.FillStyle);
  style.TextStyle = IntAttr(element, "TextStyle", style.TextStyle);
  for (const auto* cell = element.first_node(); cell; cell = cell->next_sibling()) {
    if (cell->type() != rapidxml::node_element) continue;
    const std::string_view name = Attr(*cell, "N");
    // The view takes the length from the node, as a rapidxml name need not end in a null.
    if (std::string_view(cell->name(), cell->name_size()) == "Section") {
      ReadFirstTextRow(*cell, style);
      continue;
    }
    // The field's present value is the fallback, and of two cells with one name the later one
    // stays.
    for (const StyleField& field : kStyleFields)
      if (field.name == name) FieldOf(style, field) = IntAttr(*cell, "V", FieldOf(style, field));
  }
}

void VsdxStyles::ReadFirstTextRow(const rapidxml::xml_node<>& section, VsdxStyle& style) {
  const rapidxml::xml_node<>* row = section.first_node();
  while (row && row->type() != rapidxml::node_element) row = row->next_sibling();
  if (!row) return;
  // The "IX" of the row replaces the -1 by which Resolve knows a missing row.
  if (Attr(section, "N") == "Character") VsdxTextRuns::ParseCharacterRow(*row, style.character);
  if (Attr(section, "N") == "Paragraph") VsdxTextRuns::ParseParagraphRow(*row, style.paragraph);
}

// Walks up the LineStyle links first, then copies values down from the top. With sheet 3 under 2
// and 2 under 0 the chain is 3, 2, 0: sheet 2 is filled from 0, then 3 from the completed 2.
void VsdxStyles::Resolve(size_t index, const std::map<int, size_t>& byID) {
  // The sheet, its parent, the parent's parent ... up to a resolved sheet,
  // a parent that does not exist, or one already in the chain.
  std::vector<size_t> chain{index};
  bool cycle = false;
  while (m_styles[chain.back()].LineStyle != -1) {
    const auto parent = byID.find(m_styles[chain.back()].LineStyle);
    // The sheet on top keeps its LineStyle here, and later walks through it stop at the same
    // place.
    if (parent == byID.end()) break;
    if (std::find(chain.begin(), chain.end(), parent->second) != chain.end()) {
      cycle = true;
      break;
    }
    chain.push_back(parent->second);
  }
  // Cuts the loop for good. When A names B and B names A, the walk from A ends at B, which loses
  // its parent, and A is filled from B; with the link left in, the later call for B would fill it
  // from A.
  if (cycle) m_styles[chain.back()].LineStyle = -1;
  // The decrement in the test makes the body start at the last sheet but one; a chain of one sheet
  // runs no step.
  for (size_t i = chain.size() - 1; i-- > 0;) {
    VsdxStyle& style = m_styles[chain[i]];
    VsdxStyle& from = m_styles[chain[i + 1]];
    for (const StyleField& field : kStyleFields)
      if (FieldOf(style, field) == -1) FieldOf(style, field) = FieldOf(from, field);
    // Text rows are inherited whole: a sheet with its own row takes no single cells from the
    // parent's.
    if (style.character.IX == -1) style.character = from.character;
    if (style.paragraph.IX == -1) style.paragraph = from.paragraph;
    // Marks the sheet as done, so that later chains end here.
    style.LineStyle = -1;
  }
}

const VsdxStyle& VsdxStyles::ByID(int id) const {
  // Static, so that the reference returned for an empty list outlives the call.
  static const VsdxStyle kDefaults;
  for (const VsdxStyle& style : m_styles)
    if (style.ID == id) return style;
  return m_styles.empty() ? kDefaults : m_styles.front();
}
