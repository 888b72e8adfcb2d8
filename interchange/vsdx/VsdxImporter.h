#pragma once
// The importer of another program's packaged drawings (".vsdx"): it reads
// the package's parts from memory (VsdxPackage) and rebuilds the drawing
// in a DGDocument as pages, background layers, items with their cells and
// geometry, and glue records.
//
// The drawing measures in inches with its y axis pointing up; the model in
// drawing units (96 an inch) with its y axis pointing down. Cells are read
// in the drawing's sense (VsdxCell.h) and each top-level shape is turned
// over once it is complete, groups and geometry included.
//
// One importer serves one import: constructed, ImportVsdx once, destroyed.
// It owns the masters built for the current page and the background pages
// no page took; everything it adds to the document is the document's.
// Nothing of a damaged package is thrown: what cannot be read is left out.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "interchange/vsdx/VsdxPackage.h"
#include "interchange/vsdx/VsdxQuickStyles.h"
#include "interchange/vsdx/VsdxShadowCells.h"
#include "interchange/vsdx/VsdxStyles.h"
#include "interchange/vsdx/VsdxTextRuns.h"
#include "interchange/vsdx/VsdxTheme.h"
#include "interchange/vsdx/formula/VsFormulaProc.h"
#include "model/core/RefPtr.h"

class DGDocument;
class DGItem;
class DGPage;
class DGShape;
class DGText;
struct VsdxCell;
class VsdxFillLineCells;

class VsdxImporter {
 public:
  using Node = rapidxml::xml_node<>;

  // Groups nested deeper than this are left out: no drawing comes near it,
  // and the shape reader recurses once per level.
  static constexpr int kMaxGroupDepth = 64;
  // Page sides beyond this many inches are no drawing's; such a side keeps
  // the page's default.
  static constexpr double kMaxPageInches = 1000;
  // The object type bit of a one-dimensional item.
  static constexpr unsigned kOneDimensionalBit = 0x100000;

  struct Master {
    std::string NameU;
    int ID = 0;
    // The master's part, resolved; empty without a relationship.
    std::string part;
  };
  struct PageRecord {
    int ID = -1;
    bool background = false;
    int backPage = -1;
    // A background page, held until a page takes its shapes.
    RefPtr<DGPage> page;
  };

  explicit VsdxImporter(DGDocument* document);
  ~VsdxImporter();
  VsdxImporter(const VsdxImporter&) = delete;
  VsdxImporter& operator=(const VsdxImporter&) = delete;

  // Imports the package into the document, which should be new and empty.
  // False only without a document; parts that are missing or cannot be
  // read are left out and the import goes on.
  bool ImportVsdx(const VsdxPackage& package);
  // Opens the package at the path into a document of its own and hands the
  // pages to the target only when the package could be read: the model's
  // entry for opening such a file. A damaged package names what could not
  // be read in damage.
  static DocumentLoadResult OpenPackage(DGDocument& target, const std::wstring& path);
  static DocumentLoadResult OpenPackage(DGDocument& target, const std::wstring& path, DamageSpot& damage);
  // The same for a package already read.
  static DocumentLoadResult ImportPackage(DGDocument& target, const VsdxPackage& package);

  // The import's parse log (formulas that failed, then those turned by the
  // general rule) written to "ParseLog.txt" when the exception catalogue
  // asks for it.
  void AddParseLog() const;
  std::vector<std::string> ParseLog() const;

  const VsdxStyles& Styles() const { return m_styles; }
  // The themes the document's relationships name, in their order.
  const std::vector<VsdxTheme>& Themes() const { return m_themes; }

 private:
  using Relationships = std::map<std::string, std::string>;

  // --- the package (VsdxImporter.cpp) ---
  bool ImportTheme();
  bool ImportDocument();
  bool ImportMastersRels();
  bool ImportMasters();
  bool ImportMaster(const Master& master);
  void NameLayers();
  // The relationship part of a part: Id to the part or media its target
  // resolves to; with a type ending, only relationships of that type.
  Relationships ReadRelationships(const std::string& part, const char* typeEnding) const;

  // --- pages (VsdxImporterPages.cpp) ---
  bool ImportPages();
  void ReadPageSheet(const Node& sheet);
  bool ImportPage(const std::string& part);
  void ImportConnects(const Node& connects);
  void AttachBackground(PageRecord& record);
  void ClearPageMasters();

  // --- shapes (VsdxImporterShapes.cpp) ---
  // A master's shape (masterID -1: a member of one); the master item is
  // kept for the current page under its ID, a later one replacing it.
  DGItem* ParseMaster(const Node& element, int masterID, const std::string& name);
  // A page's shape (a member while m_curParent is set); a top-level one
  // turned and added to the current page. Null for a shape that gives no
  // item, a deleted shape and every member.
  DGItem* ParseShape(const Node& element);
  // Reads the element into the item; false when the shape is deleted.
  bool ReadShape(const Node& element, DGItem& item, bool master);
  void ReadMembers(const Node& shapes, DGItem& group, bool master);
  void ReadPicture(const Node& element, DGItem& item, bool master);
  // Members copied from a master that no shape of the page names keep the
  // master's IDs, which may be those of other objects of the page: they
  // lose them, and get new ones when the shape joins the page.
  void ForgetMasterIDs(DGItem& item) const;
  // Turns the drawing's upward values of the item and its members into the
  // model's downward ones.
  void InvertShapeData(DGItem& item);

  // --- fills, lines, quick styles and sections (VsdxImporterLooks.cpp) ---
  // The quick styles of the sheet the shape's LineStyle names; none given
  // without one.
  VsdxQuickStyleIndex QuickStyleOfSheet(const Node& element) const;
  VsdxQuickStyleTheme QuickStyleTheme() const;
  // False for a cell that is none of the fill, line, arrow and quick-style
  // cells.
  static bool ReadFillLineCell(const Node& element, VsdxFillLineCells& looks);
  // The quick styles are applied before the shape's first section.
  void ReadSection(const Node& section, DGItem& item, VsdxFillLineCells& looks, bool& quickStylesApplied, bool master);
  void FinishFillLine(VsdxFillLineCells& looks, DGItem& item, bool quickStylesApplied, bool master);
  // What is gathered while one shape is read, applied once it is read.
  struct ShapeReading {
    std::vector<VsdxCharacter> characters;
    std::vector<VsdxParagraph> paragraphs;
    // Whether a "Text" element gave the shape a text.
    bool textRead = false;
    VsdxShadowCells shadow;
  };

  // --- single cells (VsdxImporterCells.cpp) ---
  void ReadCell(const Node& element, DGItem& item, ShapeReading& reading);
  // False for a cell that is none of the item's transform.
  bool ReadTransformCell(VsdxCell& cell, DGItem& item);
  // An end point's cell; the item becomes one-dimensional.
  void ReadEndPointCell(VsdxCell& cell, DGItem& item);
  void ReadTextBlockCell(VsdxCell& cell, DGItem& item);
  // The item's first text block, made with the standard formulas (its
  // size the item's, its pin the item's centre) when it has none.
  static DGText* FirstTextBlock(DGItem& item);

  // --- text (VsdxImporterText.cpp) ---
  // The first rows of the style the shape's TextStyle (or else LineStyle)
  // names, which the shape's own rows of the same index update.
  void SeedTextRows(const Node& element, ShapeReading& reading) const;
  // A "Character" or "Paragraph" section into the rows; other sections
  // are no text's.
  void ReadTextSection(const Node& section, ShapeReading& reading);
  // A page shape's text is measured with the page's other texts, once its
  // formulas are final (MeasurePageTexts); a master's at once, since its
  // copies take the measured block.
  void ReadText(const Node& element, DGItem& item, ShapeReading& reading, bool master);
  // Measures the first text block of each shape whose text the page gave.
  void MeasurePageTexts();
  // A shape whose element gave no text formats its text block (copied from
  // its master) with its first rows and its text background.
  void FinishText(DGItem& item, const ShapeReading& reading);

  // --- geometry (VsdxImporterGeometry.cpp) ---
  void ParseSectionGeometry(const Node& section, DGItem& item);
  // Replaces the polylines and NURBS curves of the shape's own sections,
  // whose points stand in their formula texts, by lines and cubic curves;
  // a list too short to read ends the conversion there.
  static void ConvertSpecialGeometry(DGShape& shape);

  DGDocument* m_document = nullptr;
  const VsdxPackage* m_package = nullptr;
  Relationships m_mastersRels;
  // Of the master or page being read.
  Relationships m_masterRels;
  Relationships m_pagesRels;
  Relationships m_pageRels;
  std::vector<Master> m_masters;
  // The master items of the current page by master ID, one reference each.
  std::map<int, RefPtr<DGItem>> m_pageMasters;
  std::vector<PageRecord> m_pages;
  VsdxStyles m_styles;
  std::vector<VsdxTheme> m_themes;
  // Every cell's formula passes through it; its logs are the import's.
  VsFormulaProc m_translator;
  DGPage* m_curPage = nullptr;
  DGItem* m_curParent = nullptr;
  // The IDs of the current page's shapes whose texts wait to be measured;
  // an ID, since a deleted shape leaves the page before the measuring.
  std::vector<unsigned long> m_unmeasuredTexts;
  // Added to the drawing's shape IDs on the current page.
  unsigned long m_offsetID = 1000;
  int m_groupDepth = 0;
  // The page sheet's quick-style context.
  int m_themeIndex = -1;
  int m_variationColorIndex = 0;
  int m_variationStyleIndex = 0;
};
