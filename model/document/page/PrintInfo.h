#pragma once
// The print set-up of a document: paper and orientation, whether grid and
// guide lines print, how the drawing is fitted or tiled on the sheets and
// the print zoom. A plain record; the document keeps one and stores it as
// the element "PrintConfig".
#include <rapidxml/rapidxml.hpp>

#include "model/document/support/DGPreDefinedPaper.h"

class PrintInfo {
 public:
  // The paper index of a custom paper size, and the name it is stored under
  // so that it reads back as custom.
  static constexpr int kCustomPaper = -1;
  static constexpr const char* kCustomPaperName = "Custom";

  // Appends "PrintConfig" with one child element per stored field.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Reads either layout: attributes before format 5.4, child elements from
  // it on (the flags carry the version as (major << 8) | (minor << 4)). An
  // empty or missing value leaves its field as it is, and so do print zooms
  // that are not numbers, or not positive and finite, and sheet counts
  // below one.
  void Parse(const rapidxml::xml_node<>* element, unsigned flags);

  // The paper in drawing (real-world) pixels, turned to the orientation.
  DGPaperSize GetPrintPageSize() const;
  DGPaperSize GetRealPrintPageSize() const;

  bool m_printing = false;  // while the program prints; not stored
  bool m_portrait = false;
  bool m_showGrid = false;
  bool m_showGuideLines = false;
  bool m_furtherOption = false;  // a check box of the print dialog; not stored
  bool m_fitToSheet = false;
  bool m_autoFitPage = true;
  float m_zoom = 1;
  int m_sheetsAcross = 1;
  int m_sheetsDown = 1;
  int m_paperIndex = kCustomPaper;

 private:
  // One stored value by its name in the current layout.
  void Apply(const char* name, std::string_view text);
  DGPaperSize Oriented(DGPaperSize size) const;
};
