#pragma once
// The writer of a document as a Word document package (Office Open XML):
// one paragraph per exported page holding the page's drawing, as one
// anchored group or as one anchored drawing per item. It writes the package
// as a folder tree under the user's export folder and leaves the zipping to
// its caller, which zips the root's "[Content_Types].xml" and the folders
// "_rels", "docProps" and "word", then calls RemoveTempFiles.
//
// Every writer is a member: they share the main document's relationship
// list and the running numbers of shapes, relationships and media files,
// which run over the whole document. Each appends its elements as the last
// children of the parent it is given and writes nothing when the parent is
// null or lies in no XML document.
#include <functional>
#include <string>
#include <vector>

#include "interchange/office/DrawingMLWriter.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class DGGantt;
class DGGroup;
class DGHyperLinkSheet;
class DGItem;
class DGPage;
class DGShape;
class DGTable;
class DGText;
class DGTextCell;
struct mmOutlineParagraph;
class TextFormat;

class WordExport : public DrawingMLWriter {
 public:
  explicit WordExport(DGDocument* document);
  WordExport(const WordExport&) = default;
  WordExport& operator=(const WordExport&) = default;
  ~WordExport() = default;

  // Scale from document pixels to the Word page, each page's items as one
  // group, the background layers too, the active page only. A scale that
  // rounds to no EMU per pixel, or is too large for whole EMU, keeps the
  // current one.
  void SetOptions(float scale, bool asGroup, bool background, bool activePageOnly);

  // Makes the package folder and writes the parts that do not depend on the
  // pages; false when a folder, part or template copy could not be written.
  bool InitExporting(std::wstring strName);
  // Writes the whole package into a fresh folder named after strName; false
  // when any folder or part of it could not be written.
  bool Export(std::wstring strName);
  // Writes a mind map's outline as the package, one paragraph per text in
  // its built-in style (the title, or a heading of levels 1 to 8, which
  // the package's styles define), a text that starts an exported page
  // breaking the page before it. False as for Export.
  bool ExportOutline(std::wstring strName, const std::vector<mmOutlineParagraph>& paragraphs);
  // Deletes the package folder of the latest export.
  void RemoveTempFiles();

  // The page's picture for readers without drawing groups, as the fallback
  // of the page group's alternate content, sized to rect.
  void FallBack_2007(DGPage* page, XmlNode* alternate, Gdiplus::RectF rect);

  // Set by InitExporting, each ending in a separator: the package root and
  // its "_rels", "docProps" and "word" folders.
  std::wstring m_strRootDir;
  std::wstring m_strRelsDir;
  std::wstring m_strDocPropsDir;
  std::wstring m_strWordDir;

 protected:
  // Saves the main document, its body filled by fill and closed by the
  // section's page, with its relationships; false when either part could
  // not be saved.
  bool WriteMainDocument(const std::function<void(XmlNode* body)>& fill);
  // Adds the title and heading styles of the outline to the package's
  // styles; false when the part could not be read or saved.
  [[nodiscard]] bool AddOutlineStyles() const;
  // The fixed package parts; each false when its part could not be saved.
  [[nodiscard]] bool FileContentType();
  [[nodiscard]] bool FileCore();
  [[nodiscard]] bool FileApp();
  [[nodiscard]] bool FileRels();

  // One page as one paragraph of the body, and the dispatch of its items.
  void ExportPage(DGPage* page, XmlNode* body);
  // The run with an anchored drawing of the item's own in the paragraph;
  // returns its "a:graphicData", the paragraph itself when that lies in no
  // document, null without a paragraph.
  XmlNode* PreSecItem(DGItem* item, XmlNode* paragraph, Gdiplus::PointF ptOffset, bool bGroup, Gdiplus::RectF rect);
  bool ExportItem(DGItem* item, XmlNode* parent, Gdiplus::PointF ptOffset, bool bNoEffect, bool bOwnAnchor);
  // A group's member: dispatched as an item inside the group.
  bool ExportMember(DGItem* item, XmlNode* parent, Gdiplus::PointF ptOffset, bool bNoEffect) override;

  // Shapes, groups, text groups and click actions. bOwnAnchor: the group
  // has an anchored drawing to itself ("wpg:wgp"), not a place in a group.
  // A shape ends with exactly one "wps:bodyPr", its text's or an empty one.
  void ExportShape(DGShape* pShape, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bInTextGroup, bool bNoEffect);
  // The item's box as "a:xfrm"; hands ptOffset back when it writes nothing.
  Gdiplus::PointF ExportTransform(DGItem* pItem, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bGroupXfrm);
  void ExportGroup(DGGroup* pGroup, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bNoEffect, bool bOwnAnchor);
  void ExportTextGroup(DGItem* pItem, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bNoEffect, bool bOwnAnchor);
  // An external link as the click action; links into the document have no
  // part to name in a Word package and are left out.
  void ExportHyperlink(DGHyperLinkSheet& pLinks, XmlNode* pParent) override;

  // Text as WordprocessingML paragraphs of runs. ExportText writes a text
  // block's text box and body properties into a shape and says whether it
  // wrote them; ExportCellText writes a cell's paragraphs into a table
  // cell ("w:tc") or, for a Gantt cell, a text box into a shape.
  bool ExportText(DGText* pText, XmlNode* pParent, bool bOwnShape);
  void ExportCellText(DGTextCell* pCell, XmlNode* pParent, DGItem* pItem, bool bTableCell);
  // A text block as a text box of its own, placed like its item
  // (bTextBlockItem) or like the block, and a Gantt cell as one at the
  // cell.
  void ExportTextShape(DGText* pText, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bTextBlockItem) override;
  void ExportTextCell(DGTextCell* pCell, XmlNode* pParent, Gdiplus::PointF ptOffset, DGItem* pItem) override;
  // A table item as a floating table of the body, in twips.
  void ExportTable(DGTable* pTable, XmlNode* pParent, Gdiplus::PointF ptOffset);
  // A Gantt chart as a drawing group: the root of its own anchored drawing
  // (bOwnAnchor) or nested in an enclosing group.
  void ExportGantt(DGGantt* pGantt, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bOwnAnchor);
  // The chart's primitives in their Word forms: a one-run label as a text
  // box, a picture as "pic:pic" with its media file, and the end of every
  // shape: empty body properties. Rectangles and polylines are the shared
  // ones.
  void ExportString(Gdiplus::RectF rect, std::string text, const TextFormat* pFormat, XmlNode* pParent,
                    Gdiplus::PointF ptOffset) override;
  void ExportPic(Gdiplus::RectF rect, Gdiplus::Image* pImage, XmlNode* pParent, Gdiplus::PointF ptOffset,
                 DGHyperLinkSheet* pLinks, const Gdiplus::GUID& format) override;
  void EndPrimitive(XmlNode* spPr) override;

  // The "Relationships" root of "word/document.xml.rels" is the base's
  // m_pSlideRels: every relationship of the package's drawings goes to the
  // main document. The document's "w:body"; valid only while Export runs.
  XmlNode* m_pBody = nullptr;
  // Half-points per point of font size and twips per document pixel.
  float m_fFontScale = 1.2f;
  float m_fTwipsPerPixel = 9.0f;
  std::wstring m_strWordRelsDir;
  std::wstring m_strThemeDir;

 private:
  // Copies the template parts from the program folder.
  [[nodiscard]] bool CopyTemplateParts() const;
  // The page paragraph's drawing as one anchored group, and as one anchored
  // drawing per item.
  void ExportPageGroup(DGPage* page, XmlNode* paragraph, Gdiplus::RectF outline);
  void ExportPageItems(DGPage* page, XmlNode* paragraph, Gdiplus::RectF outline);
  // A page colour other than white as a rectangle of the outline below
  // every item.
  void ExportPageColour(DGPage* page, XmlNode* parent, Gdiplus::RectF outline);
};
