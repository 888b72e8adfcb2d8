#pragma once
// The writer of a document as a Visio drawing package (".vsdx"). It writes
// the package as a folder tree under the user's export folder, laid out as
// the parts stand inside the archive, and leaves the zipping to its caller:
// construct with the document, Export, zip the root's "[Content_Types].xml"
// and its "_rels", "docProps" and "visio" folders, RemoveTempFiles.
//
// Every writer is a member: they share the page and item being written, the
// XML tree of the part being written, its relationships and the running
// numbers of made-up shapes, relationships and media files. Each appends its
// elements as the last children of the element it is given. Every value of a
// shape sheet is a "Cell" made by the cell writers, which convert lengths to
// inches, turn vertical values over (vsInvertMode) and carry the model's
// formulas across through the shared translator s_formulaProc.
//
// One export runs at a time: the unit names and the translator are shared.
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "interchange/vsdx/export/VsInvertMode.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class DGGantt;
class DGGroup;
class DGItem;
class DGPage;
class DGShape;
class DGTable;
class DGTableCell;
class DGText;
class DGTextCell;
class DGTextPara;
class DGTextParaCollection;
class DGPathSeg;
class DGPathSegArcTo2;
class DGPathSegList;
class DGColor;
class Marker;
class FBool;
class FFloat;
class FString;
class FVariant;
class LineFormat;
class Paint;
class TextFormat;
class VsFormulaProc;
struct DGTextR;
struct Shadow;

namespace Gdiplus {
class Bitmap;
}  // namespace Gdiplus

// Tests reach the writer's private members through a specialisation of
// their own: template <> struct VsdxExporterPeer<TheirTag> { ... }.
template <typename Tag>
struct VsdxExporterPeer;

class VsdxExporter {
 public:
  using XmlNode = rapidxml::xml_node<>;
  using XmlDocument = rapidxml::xml_document<>;

  explicit VsdxExporter(DGDocument* pDocument);
  VsdxExporter(const VsdxExporter&) = default;
  VsdxExporter& operator=(const VsdxExporter&) = default;
  ~VsdxExporter() = default;

  // Writes the package folder for the document; name becomes part of the
  // work folder's name. False when a folder, the document template or a
  // part could not be written; GetFailure then says why.
  [[nodiscard]] bool Export(std::wstring name);
  // Deletes the package folder with everything below it.
  void RemoveTempFiles();

  // Why the latest Export failed; empty after a success.
  const std::string& GetFailure() const { return m_strFailure; }
  // How many cells of the latest Export carry their value only, because
  // their formula has no Visio form.
  int GetUntranslatedCount() const { return m_nUntranslated; }

  // Set by Export, each a full folder path ending with a separator. The
  // package is "[Content_Types].xml" in m_strRoot and the folders
  // m_strRootRels, m_strDocProps and m_strVisio with all below them.
  const std::wstring& GetRoot() const { return m_strRoot; }

  // Visio's unit name by DGUnits code, for a cell's "U"; units without an
  // entry get none. Every constructor fills it.
  static std::map<int, std::string> s_UnitMap;
  // The translator of every cell formula into Visio syntax.
  static VsFormulaProc s_formulaProc;
  // Visio's arrow head number by the model's arrow ID (50 entries) and the
  // Visio fill pattern, less 2, by the model's hatch style (53 entries).
  static const int s_ArrowDG2VS[50];
  static const int s_HatchDG2VS[53];

 private:
  // Tests reach the private writers through a specialisation of their own.
  template <typename Tag>
  friend struct VsdxExporterPeer;

  // The package folders and the parts that do not depend on the pages.
  [[nodiscard]] bool InitExporting(std::wstring name);
  // Export's steps, after which the part trees' kept memory is freed.
  [[nodiscard]] bool WritePackage(std::wstring name);
  float ToInVal(float pixels) const { return pixels / m_fPixelPerIn; }
  static float ToPtVal(float points) { return points / 72.0f; }
  void UpdatePixelPerIn(int unit);
  // The export's failures: the first reason is kept, and the result is false.
  bool Fail(std::string reason);
  // member = parent + name + separator, and the folder made there.
  bool MakeFolder(std::wstring& member, const std::wstring& parent, const wchar_t* name);
  bool SavePart(XmlDocument& part, const std::wstring& path, bool compact);
  // A relationship part's declaration and root.
  XmlNode* BeginRelationships(XmlDocument& part);
  // Page part k and its relationships, the page written in that mode.
  bool ExportPagePart(DGPage* page, int mode, int k);

  // Pages and the dispatch of their items.
  bool ExportPages();
  bool ExportPage(DGPage* pPage, XmlDocument* pXmlDoc, int mode);
  bool ExportItem(DGItem* pItem, XmlNode* pParent, bool bTextShape, bool bSecond);
  // The cells of a page's sheet, the same for the page and its background.
  void PageSheet(XmlNode* page, DGPage& source);
  // A background page of the page's colour: one rectangle of the page's
  // size, made for the export and released after it.
  void ExportBackgroundColour(XmlNode* shapes);

  // Cell writers: each makes a "Cell" in m_pXmlDoc and leaves attaching it
  // to the caller. Cell writers take the name first, value writers second.
  XmlNode* CellFloatNode(FFloat& cell, std::string name, vsInvertMode mode, int flags);
  XmlNode* CellFloatNodeNF(FFloat& cell, std::string name, vsInvertMode mode, int flags);
  XmlNode* CellBoolNode(FBool& cell, std::string name);
  XmlNode* CellStringNode(FString& cell, std::string name);
  XmlNode* CellVarNode(FVariant& cell, std::string name);
  XmlNode* CellFVNode(std::string name, float value, std::string formula, std::string unit);
  XmlNode* CellValFloat(float value, std::string name);
  XmlNode* CellValInt(int value, std::string name);
  XmlNode* CellValString(std::string value, std::string name);
  // The cell writers' parts: a model value turned into a Visio value, a
  // formula translated (empty, and counted, when it has no Visio form), the
  // formula of a vertical cell that has none, a new unattached "Cell" with
  // its name, and one attribute of it.
  float InvertedValue(float v, vsInvertMode mode) const;
  std::string VisioFormula(std::string formula, vsInvertMode mode);
  std::string GeneratedFormula(float v, vsInvertMode mode) const;
  XmlNode* NewCell(const std::string& name);
  void CellAttribute(XmlNode* cell, const char* name, const std::string& value);

  // Size and pin of m_pItem as fractions of its group's.
  void CalcWHFormula(std::string& widthFormula, std::string& heightFormula, DGItem* pGroup);
  void CalcPinFormula(std::string& pinXFormula, std::string& pinYFormula, DGItem* pGroup);

  // Cell blocks.
  void TransformBlock(XmlNode* shape);
  void TransformBlockTS(XmlNode* shape, int sheetId);
  void TransformBlockRect(XmlNode* shape, Gdiplus::RectF rect, int sheetId);
  void PaintBlock(XmlNode* shape, Paint& paint, bool section);
  void LineFormatBlock(XmlNode* shape, LineFormat& line, bool section);
  void ShadowBlock(XmlNode* shape, Shadow& shadow);
  void TextBlock(XmlNode* shape, DGText* text, Gdiplus::RectF rect, bool whole);
  void CellTextBlock(XmlNode* shape, DGTextCell* cell, Gdiplus::RectF rect);
  void StringTextBlock(XmlNode* shape, Gdiplus::RectF rect, TextFormat* format);
  void ProtectionBlock(XmlNode* shape);
  void MiscBlock(XmlNode* shape);
  void ExportConnects(XmlNode* node);

  // Sections.
  void GeometrySection(XmlNode* shape);
  void RectGeometrySection(XmlNode* shape, bool bNoLine, bool bNoFill);
  void LineGeometrySection(XmlNode* shape, float x1, float y1, float x2, float y2, int index);
  void LinesGeometrySection(XmlNode* shape, const Gdiplus::PointF* points, int count, Gdiplus::RectF box);
  void LinesGeometrySection(XmlNode* shape, std::vector<std::vector<Gdiplus::PointF>>& polylines, Gdiplus::RectF box);
  void VaraiantSection(XmlNode* shape);
  void PropertySection(XmlNode* shape);
  void ControlSection(XmlNode* shape);
  void HyperlinkSection(XmlNode* shape);
  void NumberSection(XmlNode* shape);
  void CPointSection(XmlNode* shape);
  void ActionSection(XmlNode* shape);
  void TextSection(XmlNode* shape, DGText* text, DGTextCell* cell);
  void CharacterSection(XmlNode* section, DGTextR* run, int index);
  void ParagraphSection(XmlNode* section, DGTextPara* para, int index);
  void CharacterFromTxtFmt(XmlNode* shape, TextFormat& format);
  void ParagraphFromTxtFmt(XmlNode* shape, TextFormat& format);

  // What the fill, line, shadow, text block, geometry, section and text
  // writers share. A number cell that holds no length: its value as the
  // model keeps it, its formula translated.
  XmlNode* PlainNumberCell(FFloat& cell, std::string name);
  void ColorCells(XmlNode* shape, const DGColor& color, const char* name, const char* transName);
  void ArrowCells(XmlNode* shape, const Marker& marker, const char* name, const char* sizeName);
  void GradientDirectionCells(XmlNode* shape, const Paint& paint, const std::string& prefix);
  void GradientSection(XmlNode* shape, const Paint& paint, const char* name, bool mirrorOffsets);
  void WholeTextBlockCells(XmlNode* shape, Gdiplus::RectF rect);
  void TextBlockCells(XmlNode* shape, DGText& text, vsInvertMode yMode, bool widened);
  void TextBackgroundCell(XmlNode* shape, const DGTextParaCollection& paragraphs);
  struct GeometryState;
  void GeometryRowOf(XmlNode* section, DGPathSegList& segments, int index, DGPathSeg& segment, GeometryState& state);
  void FlattenedArcRows(XmlNode* section, const DGPathSegArcTo2& arc, GeometryState& state);
  void RelativeRow(XmlNode* section, const char* type, int index, std::initializer_list<Gdiplus::PointF> points,
                   const GeometryState& state);
  void PolylineSection(XmlNode* shape, const Gdiplus::PointF* points, int count, Gdiplus::RectF box, int index);
  void GeometryFlagCells(XmlNode* section, const char* noFill, const char* noLine);
  struct CharacterLook;
  struct ParagraphLook;
  void CharacterRow(XmlNode* section, const CharacterLook& look, int index);
  void ParagraphRow(XmlNode* section, const ParagraphLook& look, int index);

  // Item writers.
  void ExportShape(DGShape* pShape, XmlNode* pParent, bool bTextShape, bool bSecond);
  void ExportTextBlock(DGShape* pItem, XmlNode* pParent, bool bSecond);
  void ExportConnector(DGShape* pShape, XmlNode* pParent, bool bSecond);
  void ExportTextasShape(XmlNode* pParent, Gdiplus::RectF box, DGItem* pOwner, DGText* pText);
  void ExportGroup(DGGroup* pGroup, XmlNode* pParent, bool bSecond);
  void ExportTextGroup(DGItem* pItem, XmlNode* pParent, bool bSecond);
  void ExportImage(DGItem* pItem, XmlNode* pParent, bool bTextShape, bool bSecond);
  void ExportPic(Gdiplus::RectF rect, XmlNode* pParent, Gdiplus::Bitmap* pBitmap);
  void ExportTable(DGTable* pTable, XmlNode* pParent);
  void ExportTableCell(DGTableCell* pCell, XmlNode* pParent);
  void ExportRectShape(Gdiplus::RectF rect, XmlNode* pParent, DGTextCell* pCell, Paint* pFill, LineFormat* pLine);
  void ExportTextCell(DGTextCell* pCell, XmlNode* pParent);
  void ExportString(Gdiplus::RectF rect, XmlNode* pParent, TextFormat& format, std::wstring text);
  void ExportLines(Gdiplus::RectF rect, XmlNode* pParent, const Gdiplus::PointF* points, int count, Paint* pFill,
                   LineFormat* pLine);
  void ExportLines(Gdiplus::RectF rect, XmlNode* pParent, std::vector<std::vector<Gdiplus::PointF>>& polylines,
                   Paint* pFill, LineFormat* pLine);
  void ExportGantt(DGGantt* pGantt, XmlNode* pParent);

  // The fixed package parts.
  [[nodiscard]] bool FileContentType();
  [[nodiscard]] bool FileWondiws();
  [[nodiscard]] bool FileDocumentRels();
  [[nodiscard]] bool FileRels();
  [[nodiscard]] bool FileApp();
  [[nodiscard]] bool FileCore();
  [[nodiscard]] bool FileCustom();

  DGDocument* m_pDocument;
  DGPage* m_pPage = nullptr;
  DGItem* m_pItem = nullptr;
  DGText* m_pText = nullptr;
  XmlDocument* m_pXmlDoc = nullptr;
  XmlNode* m_pPageRels = nullptr;
  int m_nImageNo = 1;
  int m_nRelNo = 2;
  float m_fPixelPerIn = 96.0f;
  int m_nNextShapeId = -1;
  int m_nHostSheetId = 0;
  int m_nConnTextIndex = -1;
  bool m_bConnTextEmpty = true;
  float m_fFontScale = 1.0f;
  float m_fTextWidthScale = 1.15f;
  std::vector<int> m_vecBkPageIds;
  std::wstring m_strRoot;
  std::wstring m_strRootRels;
  std::wstring m_strDocProps;
  std::wstring m_strVisio;
  std::wstring m_strVisioRels;
  std::wstring m_strPages;
  std::wstring m_strMasters;
  std::wstring m_strTheme;
  std::wstring m_strMedia;
  std::wstring m_strSolutions;
  std::wstring m_strPagesRels;
  std::wstring m_strMastersRels;
  std::wstring m_strSolutionsRels;
  // What the export learned beyond the package: why it failed, and how many
  // cells lost their formula for want of a Visio form.
  std::string m_strFailure;
  int m_nUntranslated = 0;
};
