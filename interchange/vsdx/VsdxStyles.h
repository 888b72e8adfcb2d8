#pragma once
// The style sheets of a packaged drawing's "document.xml": each sheet's
// quick-style indexes, theme scheme indexes and first character and
// paragraph rows, with the values a sheet leaves out taken from its parent
// (the sheet its LineStyle names).
#include <map>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "interchange/vsdx/VsdxTextRuns.h"

struct VsdxQuickStyleIndex {
  // -1: not given.
  int LineColor = -1;
  int FillColor = -1;
  int ShadowColor = -1;
  int FontColor = -1;
  int LineMatrix = -1;
  int FillMatrix = -1;
  int EffectsMatrix = -1;
  int FontMatrix = -1;
  int Type = -1;
  int Variation = -1;
};

struct VsdxStyle {
  int ID = 0;
  // Also the parent whose values the sheet inherits; -1 once resolved.
  int LineStyle = -1;
  int FillStyle = -1;
  int TextStyle = -1;
  VsdxQuickStyleIndex quickStyle;
  // An index of -1: the sheet gives no such row.
  VsdxCharacter character{.IX = -1};
  VsdxParagraph paragraph{.IX = -1};
  int ColorSchemeIndex = -1;
  int EffectSchemeIndex = -1;
  int ConnectorSchemeIndex = -1;
  int FontSchemeIndex = -1;
  int ThemeIndex = -1;
  int VariationColorIndex = 0;
  int VariationStyleIndex = 0;
};

class VsdxStyles {
 public:
  // Every child of every "StyleSheets" child of the root, in order, each
  // then completed from its parents.
  void Read(const rapidxml::xml_node<>& root);
  // The first sheet of that ID; the first sheet when none has it, and a
  // sheet of defaults when there is none at all.
  const VsdxStyle& ByID(int id) const;
  const std::vector<VsdxStyle>& All() const { return m_styles; }

 private:
  static void ReadSheet(const rapidxml::xml_node<>& element, VsdxStyle& style);
  // The first row of a "Character" or "Paragraph" section.
  static void ReadFirstTextRow(const rapidxml::xml_node<>& section, VsdxStyle& style);
  // Completes the sheet from its parent, the parent first. Sheets naming
  // each other (or themselves) stop where the chain comes round: the sheet
  // that would close the loop counts as having no parent.
  void Resolve(size_t index, const std::map<int, size_t>& byID);

  std::vector<VsdxStyle> m_styles;
};
