#pragma once
// The importer of another diagramming program's XML drawings (files whose
// root element is "VisioDocument"): it rebuilds such a drawing inside a
// DGDocument as pages, layers, items, shape-sheet cells and glue records.
//
// The drawing stores lengths in inches with the y axis pointing up; the
// model keeps pixels at 96 per inch with the y axis pointing down, so every
// length read is multiplied by 96 and every vertical position is turned over
// against the height of what holds it. Formulas are translated into the
// formula language by DrawingFormulaTranslator; those it cannot translate
// leave their cells with the value alone and go into the parse log.
//
// One object serves exactly one import: constructed, given one file,
// destroyed. It owns the tables of the import (colours, face names, style
// sheets, masters, the map of shape IDs) and nothing of the document built.
// Everything but a file that cannot be read is lenient: what cannot be
// resolved is skipped, never thrown.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/core/RefPtr.h"
#include "model/import/DrawingFormulaTranslator.h"
#include "model/render/ShapeFormat.h"
#include "model/render/TextFormat.h"

class DGDocument;
class DGItem;
class DGPage;
class DGText;
class FBool;
class FFloat;
class FString;
class FValue;
class FVariant;
struct DGConnect;

class DrawingXmlImport {
 public:
  using Node = rapidxml::xml_node<>;

  // Replace flags of a page shape: the shape brings its own rows of that
  // section, so the rows copied from its master go once, before the first
  // local row (only geometry and connection points are replaced; the other
  // sections merge by row ID).
  static constexpr unsigned kReplaceGeometry = 1;
  static constexpr unsigned kReplaceConnections = 2;
  static constexpr unsigned kReplaceControls = 4;
  static constexpr unsigned kReplaceActions = 8;
  static constexpr unsigned kReplaceScratch = 16;
  static constexpr unsigned kReplaceUser = 32;
  static constexpr unsigned kReplaceHyperlinks = 64;
  static constexpr unsigned kReplaceProps = 128;

  // Pixels per inch of the drawing's lengths.
  static constexpr float kPixelsPerInch = 96;
  // Degrees per radian of the drawing's two angle units, "DA" and "RAD".
  static constexpr double kPerRadianDA = 57.29578399658203;
  static constexpr double kPerRadianRAD = 57.29600143432617;
  // The selection mark of a connector whose ends moved while it was read:
  // it is routed anew once its page is complete.
  static constexpr unsigned kSelReroute = 0x1000;
  // How the importer clones a master's item or a background page's shape.
  static constexpr int kCloneFlags = 98;

  // Groups nested deeper than this are skipped: no drawing comes near it,
  // and the shape reader recurses once per level.
  static constexpr int kMaxGroupDepth = 64;
  // Sides of a page beyond this many inches are no drawing's; such a size
  // keeps the page's default paper.
  static constexpr float kMaxPageInches = 1000;

  struct viMaster {
    int ID = -1;
    // Held until the importer is destroyed.
    RefPtr<DGItem> shape;
    std::string NameU;
    std::string Name;
  };
  struct viShape {
    int ID = -1;
    int Master = -1;
    int MasterShape = -1;
    int LineStyle = -1;
    int FillStyle = -1;
    int TextStyle = -1;
    unsigned replaceFlags = 0;
    DGItem* item = nullptr;
  };
  struct viStyleSheet {
    int ID = -1;
    int LineStyle = -1;
    int FillStyle = -1;
    int TextStyle = -1;
    ShapeFormat format;
    TextFormat textFormat;
  };
  struct viFont {
    int ID = 0;
    std::string name = "Arial";
  };

  DrawingXmlImport();
  ~DrawingXmlImport();
  DrawingXmlImport(const DrawingXmlImport&) = delete;
  DrawingXmlImport& operator=(const DrawingXmlImport&) = delete;

  // Imports the file into the document, adding pages through InsertPage and
  // clearing nothing. False, with the document unchanged, for a null
  // document, a file that cannot be read or parsed, and one without a
  // "VisioDocument" root.
  bool BuildFromFile(const std::wstring& path, DGDocument* document);
  // Imports the source into a new document and writes it as a single-file
  // document at the target, also when the import failed (a document without
  // pages). The import's result.
  static bool ConvertDrawingXmlToDgxFile(const std::wstring& source, const std::wstring& target);

  // One "Master" element; false for null or another element.
  bool BuildMasters(const Node* element);
  // Every "Page" element under a "Pages" element; false only for null.
  bool BuildPages(const Node* element);
  // One "Shape" element as an item, recursively for groups, in master mode
  // or on the current page. Null when the element gives no item; a master's
  // top-level shape comes with one reference for the caller.
  DGItem* BuildShape(const Node* element, bool master, DGItem* parent);

  // The lines of the parse log: failed formulas, then the inverted ones.
  const std::vector<std::string>& GetParseLog() const { return m_parseLog; }
  int GetFailCount() const { return m_translator.GetFailCount(); }

  // --- lookups over the tables ---
  viMaster* GetMasterViaID(int id) const;
  // A member of the current page shape's master, searched in depth.
  DGItem* GetMasterShape(int id) const;
  int GetStyleSheetIdx(int id) const;
  // The document's colour of a colour value: "#rrggbb" or an index into the
  // colour table (opaque black outside it).
  Gdiplus::Color ColorOf(std::string_view text) const;

  // --- cells (DrawingXmlImportCells.cpp) ---
  // Each reads one cell element: its "F" formula translated ("No Formula"
  // none, "Inh" the master cell's), then its value. Null elements change
  // nothing.
  void BuildFloatValue(FFloat& cell, const Node* element, const FFloat* master, int kind);
  void BuildFloatValue2(FFloat& cell, const Node* element, const FFloat* master);
  void BuildBoolValue(FBool& cell, const Node* element, const FBool* master);
  void BuildStringValue(FString& cell, const Node* element, const FString* master);
  void BuildVariantValue(FVariant& cell, const Node* element, const FVariant* master);
  static int ViToDgUnit(const std::string& code);

 private:
  // --- document tables (DrawingXmlImport.cpp) ---
  void ReadColors(const Node& root);
  void ReadFaceNames(const Node& root);
  void ReadStyleSheets(const Node& root);

  // --- pages (DrawingXmlImportPages.cpp) ---
  struct PageRecord {
    int ID = -1;
    int BackPage = -1;
    RefPtr<DGPage> page;
    bool background = false;
  };
  DGPage* NewImportPage(const Node& element);
  void ReadPageSheet(DGPage& page, const Node& element);
  bool ReadConnect(const Node& element, DGPage& page, DGConnect& record);
  void CopyBackgroundShapes(const std::vector<PageRecord>& records);
  void RerouteMarkedConnectors(DGPage& page);

  // --- shapes (DrawingXmlImportShape.cpp) ---
  // The character and paragraph formats of one shape by row index ("Char"
  // and "Para" share the list), the last row index of each kind, and the
  // shape's "TextBlock" element, which may come before its text block.
  struct ShapeTexts {
    std::vector<TextFormat> formats;
    int lastChar = 0;
    int lastPara = 0;
    const Node* textBlock = nullptr;
  };
  DGItem* NewItemOf(const Node& element, bool master);
  // Copies the master's item, gives the item its page ID and puts a
  // top-level item on the page's user layer; false, the item destroyed,
  // without a page.
  bool PlaceOnPage(const Node& element, viShape& shape, DGItem* parent);
  void SetUpItem(const Node& element, viShape& shape, DGItem* parent);
  void ReadShapeChild(const Node& child, viShape& shape, bool master, ShapeTexts& texts);
  void ReadMembers(const Node& shapes, DGItem& group, bool master);
  void ReadTransform(const Node& element, DGItem& item);
  // An angle in radians (or the unit its element names) as degrees turned
  // against the model's downward y axis.
  void ReadAngle(const Node& element, FFloat& cell, const FFloat* master);
  void ReadTransform1D(const Node& element, DGItem& item);
  // The width and height a one-dimensional shape's "XForm" leaves out, from
  // the box its end points span.
  static void SpanMissingExtent(const Node& element, DGItem& item);
  void ReadText(const Node& element, DGItem& item, bool master, const viShape& shape, const ShapeTexts& texts);
  void ReadTextFormatRow(const Node& element, bool isChar, const viShape& shape, ShapeTexts& texts);
  void FinishShape(DGItem& item, const ShapeTexts& texts);
  // The base64 picture of a "ForeignData" element into an image or a
  // metafile; other items ignore it.
  void ReadPicture(const Node& element, DGItem& item);

  // --- sections (DrawingXmlImportSections.cpp) ---
  void BuildControl(const Node* element, DGItem* item, bool master);
  void BuildUserDef(const Node* element, DGItem* item, bool master);
  void BuildProps(const Node* element, DGItem* item, bool master);
  void BuildHyperlink(const Node* element, DGItem* item, bool master);
  void BuildAction(const Node* element, DGItem* item, bool master);
  void BuildScratch(const Node* element, DGItem* item, bool master);
  void BuildConnection(const Node* element, DGItem* item, bool master);
  void BuildMisc(const Node* element, DGItem* item, bool master);
  void BuildEvent(const Node* element, DGItem* item, bool master);
  void BuildGroup(const Node* element, DGItem* item, bool master);
  void BuildAlign(const Node* element, DGItem* item, bool master);
  void BuildProtection(const Node* element, DGItem* item);

 public:
  static int ProTypeSwitch(int type, bool toDrawing);

  // --- formats and text (DrawingXmlImportFormats.cpp) ---
  void BuildText(const Node* element, viShape& shape, bool master);
  void BuildLineFormat(const Node* element, LineFormat& line) const;
  void BuildFillFormat(const Node* element, ShapeFormat& format) const;
  void BuildChar(const Node* element, TextFormat& format) const;
  static void BuildPara(const Node* element, TextFormat& format);
  void BuildTextBlock(const Node* element, TextFormat& format) const;
  static void AssignCharStyle(const TextFormat& from, TextFormat& to);

  // --- geometry (DrawingXmlImportGeometry.cpp) ---
  void BuildGeometry(const Node* element, viShape& shape, bool master);

 private:
  // The formula of a cell that has none, measuring a vertical value from
  // the other edge (Height-v and the like); empty for kinds without one.
  std::string YAxisInvertNoFormula(float value, int kind) const;
  // Turns a number read in the drawing's frame over in the item's own frame:
  // negated on a connector, else the item's height minus it.
  static float InvertInItem(const DGItem& item, float value);
  // The shadow cells of a "Fill" element; no shadow without a fill.
  void ReadShadow(const Node& element, Shadow& shadow, int fillPattern) const;
  // The formula part that every cell reader shares; true when the element
  // gives the cell no formula, so that a reader may give it one measuring
  // from the other edge.
  bool ReadFormula(FValue& cell, const Node& element, const FValue* master, int kind);
  void Translate(std::string& formula, int kind);
  DrawingFormulaTranslator::Context TranslationContext() const;

  std::vector<std::unique_ptr<viMaster>> m_masters;
  std::vector<DGPage*> m_pages;
  std::map<int, unsigned long> m_shapeIdMap;
  std::vector<Gdiplus::Color> m_colors;
  std::vector<viFont> m_fonts;
  std::vector<std::unique_ptr<viStyleSheet>> m_styleSheets;
  DGDocument* m_document = nullptr;
  viMaster* m_curMaster = nullptr;
  DGPage* m_curPage = nullptr;
  DGItem* m_curItem = nullptr;
  viMaster* m_curItemMaster = nullptr;
  DGItem* m_curMasterShape = nullptr;
  DGItem* m_inheritItem = nullptr;
  std::vector<std::string> m_parseLog;
  DrawingFormulaTranslator m_translator;
  int m_groupDepth = 0;
};
