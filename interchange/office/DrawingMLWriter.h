#pragma once
// What the Office package writers share: the state of the DrawingML part
// being written (the document, the package flavour, the EMU and font
// factors, the running numbers of shapes, relationships and media files,
// the part's relationship list and media folder) and the element writers
// that are the same in every package. Each writer appends its elements as
// the last children of the parent it is given and writes nothing when the
// parent is null or lies in no XML document.
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "interchange/office/DrawingMLFlavour.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class DGGantt;
class DGGroup;
class DGHyperLinkSheet;
class DGItem;
class DGPage;
class DGShape;
class DGText;
class DGTextCell;
struct EffectFormat;
class LineFormat;
class Paint;
class TextFormat;

namespace Gdiplus {
class Image;
struct GUID;
}  // namespace Gdiplus

class DrawingMLWriter {
 public:
  using XmlNode = rapidxml::xml_node<>;
  using XmlDocument = rapidxml::xml_document<>;

  // Halves away from zero: 2.5 gives 3, -2.5 gives -3. Every EMU value,
  // font size and angle of a package is rounded by it.
  static double RoundHalfAway(double x);

  // Scale from document pixels to the package, each page's items as one
  // group, the background layers too, the active page only. A scale that
  // rounds to no EMU per pixel, or is too large for whole EMU, keeps the
  // current one; the factors follow the scale alone.
  void SetOptions(float scale, bool asGroup, bool background, bool activePageOnly);
  void GetOptions(float& scale, bool& asGroup, bool& background) const;

 protected:
  // The factors of the scale, which must be one SetOptions takes.
  DrawingMLWriter(DGDocument* document, const DrawingMLFlavour& flavour, float scale, bool background);
  DrawingMLWriter(const DrawingMLWriter&) = default;
  DrawingMLWriter& operator=(const DrawingMLWriter&) = default;
  virtual ~DrawingMLWriter() = default;

  // The item's box as "a:xfrm", turned and mirrored about its centre and
  // moved by the offset; with bGroupXfrm the child space equals the box.
  // Returns the box's top-left corner in page pixels.
  Gdiplus::PointF ExportTransform(DGItem* pItem, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bGroupXfrm);
  // Geometry, fills, lines and effects.
  void ExportPath(DGShape* pShape, XmlNode* pParent, bool bNoFillStroke);
  void ExportConnectLinePath(DGShape* pShape, XmlNode* pParent);
  void ExportPaint(const Paint* pFill, XmlNode* pParent, const float* pFillRects);
  void ExportLineFmt(const LineFormat* pLine, XmlNode* pParent);
  void ExportEffect(const EffectFormat* pEffect, XmlNode* pParent);
  // A shape's visual properties: its box (filling the text group's box
  // when in one), custom geometry with connection sites and text
  // rectangle, fill, line and, unless bNoEffect, effects.
  void ExportShapeProperties(DGShape* pShape, XmlNode* properties, Gdiplus::PointF ptOffset, bool bInTextGroup,
                             bool bNoEffect);
  // The first hyperlink of the sheet as the click action of the element
  // naming a shape, with its relationship; each package links its own way.
  virtual void ExportHyperlink(DGHyperLinkSheet& pLinks, XmlNode* pParent) = 0;

  // The package's dispatch of one member of a group to its writer.
  virtual bool ExportMember(DGItem* item, XmlNode* parent, Gdiplus::PointF ptOffset, bool bNoEffect) = 0;

  // A shape as a shape of custom geometry with its connection sites, text
  // rectangle and texts; as the geometry of a text group (bInTextGroup) it
  // fills its box upright, without texts.
  void ExportShape(DGShape* pShape, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bInTextGroup, bool bNoEffect);
  // A group with its members and texts; an item whose texts are written as
  // text shapes beside its geometry, as a group of them.
  void ExportGroup(DGGroup* pGroup, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bNoEffect);
  void ExportTextGroup(DGItem* pItem, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bNoEffect);
  // A straight line, connector or outline as a connection shape with the
  // glue of its ends; bInTextGroup is not read.
  void ExportConnector(DGShape* pShape, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bInTextGroup, bool bNoEffect);
  // A picture, metafile or embedded object's picture as a picture with its
  // media file and relationship; left out when no media file is written.
  void ExportImage(DGItem* pItem, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bNoEffect);
  // The non-visual name of a shape written for the item: its ID, its name
  // and, when asked, its first hyperlink as the click action.
  // The element is the flavour's item name unless another is given.
  XmlNode* AppendItemName(DGItem& item, XmlNode* names, bool withLink = true, const char* element = nullptr);

  // The pages that are exported, in package order: page k is entry k - 1.
  std::vector<DGPage*> ExportedPages() const;
  // The package number of the page (slide, worksheet), 0 when the page is
  // not exported.
  int PageNumberOf(const DGPage* page) const;

  // Text bodies: the rich text laid out into paragraphs of runs. A text
  // body of a shape, turned with its block unless the shape carries the
  // turn (bOwnShape); the body of a table cell (bTableCell) or of a text
  // box; a text block, with bTextBlockItem standing for its item, and a
  // cell as text boxes of their own.
  void ExportText(DGText* pText, XmlNode* pParent, bool bOwnShape);
  void ExportCellText(DGTextCell* pCell, XmlNode* pParent, DGItem* pItem, bool bTableCell);
  virtual void ExportTextShape(DGText* pText, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bTextBlockItem);
  virtual void ExportTextCell(DGTextCell* pCell, XmlNode* pParent, Gdiplus::PointF ptOffset, DGItem* pItem);

  // Shapes drawn from explicit geometry rather than model items (the parts
  // of a Gantt chart): a rectangle, a closed polygon, polylines closed as
  // flagged, a one-run text box and a picture, each in its box relative
  // to the offset.
  void ExportRect(Gdiplus::RectF rect, const LineFormat* pLine, const Paint* pFill, XmlNode* pParent,
                  Gdiplus::PointF ptOffset);
  void ExportLines(const Gdiplus::PointF* pPoints, int nCount, Gdiplus::RectF rect, const LineFormat* pLine,
                   const Paint* pFill, XmlNode* pParent, Gdiplus::PointF ptOffset);
  void ExportLines2(const std::list<std::vector<Gdiplus::PointF>>& paths, const std::list<bool>& closed,
                    Gdiplus::RectF rect, const LineFormat* pLine, const Paint* pFill, XmlNode* pParent,
                    Gdiplus::PointF ptOffset);
  virtual void ExportString(Gdiplus::RectF rect, std::string text, const TextFormat* pFormat, XmlNode* pParent,
                            Gdiplus::PointF ptOffset);
  // A picture saved as a media file in the format given, with the click
  // action of the sheet's first link when there is one.
  virtual void ExportPic(Gdiplus::RectF rect, Gdiplus::Image* pImage, XmlNode* pParent, Gdiplus::PointF ptOffset,
                         DGHyperLinkSheet* pLinks, const Gdiplus::GUID& format);
  // Saves the picture as the package's next media file ("image", its
  // number, the extension of the form it was saved in); the file's name,
  // nothing when it could not be saved. Its user advances m_nImageIndex.
  std::optional<std::string> SaveMediaFile(Gdiplus::Image* pImage, const Gdiplus::GUID& format);
  // The primitives' fill and line, each "a:noFill" when not given.
  void ExportPrimitiveFillAndLine(const LineFormat* pLine, const Paint* pFill, XmlNode* spPr);
  // A primitive shape of the package's own, taking the next shape id
  // (named "Text " and the id when no name is given); returns its shape
  // properties to be filled. EndPrimitive ends it after its properties:
  // with nothing here, with what a package's shapes must end with in its
  // own writer. The Gantt chart drawing builds its grid between the two.
  XmlNode* StartPrimitive(XmlNode* pParent, const char* name, bool bTextBox);
  virtual void EndPrimitive(XmlNode* spPr);
  // A Gantt chart as one group of such shapes, drawn as the chart's layout
  // places them.
  friend class DrawingMLGanttWriter;
  void ExportGantt(DGGantt* pGantt, XmlNode* pParent, Gdiplus::PointF ptOffset);
  // The chart's shapes into its group, placed relative to origin (the
  // chart's top left corner in page pixels); a package with a group of its
  // own fills it so.
  void DrawGanttChart(DGGantt& chart, XmlNode* pGroup, Gdiplus::PointF origin);

  // A shape that stands for no model item, with the package's own
  // attributes; then its names, taking the next shape id, named "Text "
  // and the id when no name is given. Returns the element naming it.
  XmlNode* AppendOwnShape(XmlNode* pParent);
  XmlNode* AppendOwnShapeNames(XmlNode* pShape, const char* name, bool bTextBox);

  DGDocument* m_pDocument;
  DrawingMLFlavour m_flavour;
  // The "Relationships" root of the part being written (a slide, a
  // worksheet drawing); valid only while that part is written.
  XmlNode* m_pSlideRels = nullptr;
  int m_nImageIndex = 1;
  int m_nRelId = 2;
  int m_nShapeId = 1;
  int m_nEmuPerPixel = 0;
  int m_nFontScale = 0;
  int m_nLineEmuPerPixel = 0;
  std::wstring m_strMediaDir;
  // The media folder as a relationship of the part being written names it.
  std::string m_strMediaTarget = "../media/";
  bool m_bAsGroup = true;
  bool m_bBackground;
  bool m_bActivePageOnly = false;
  float m_fScale;

  // The members of a group nested too deep for a group shape of its own,
  // written into the deepest group shape that is written.
  void ExportFlattenedGroup(DGGroup* pGroup, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bNoEffect);
  // Groups nested deeper than this are written flat, so that the writers'
  // recursion stays bounded; the document reader takes no deeper nesting.
  static constexpr int kMaxGroupDepth = 64;
  int m_nGroupDepth = 0;

 private:
  // What writes the item's click action on a group's own name; nothing
  // where the package puts it elsewhere or the item has no link.
  std::function<void(XmlNode*)> OwnLinkOf(DGItem& item);
};
