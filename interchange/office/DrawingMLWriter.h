#pragma once
// What the Office package writers share: the state of the DrawingML part
// being written (the document, the package flavour, the EMU and font
// factors, the running numbers of shapes, relationships and media files,
// the part's relationship list and media folder) and the element writers
// that are the same in every package. Each writer appends its elements as
// the last children of the parent it is given and writes nothing when the
// parent is null or lies in no XML document.
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "interchange/office/DrawingMLFlavour.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class DGHyperLinkSheet;
class DGItem;
class DGPage;
class DGShape;
class EffectFormat;
class LineFormat;
class Paint;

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
  // The first hyperlink of the sheet as the click action of the element
  // naming a shape, with its relationship; each package links its own way.
  virtual void ExportHyperlink(DGHyperLinkSheet& pLinks, XmlNode* pParent) = 0;

  // A straight line, connector or outline as a connection shape with the
  // glue of its ends; bInTextGroup is not read.
  void ExportConnector(DGShape* pShape, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bInTextGroup, bool bNoEffect);
  // A picture, metafile or embedded object's picture as a picture with its
  // media file and relationship; left out when no media file is written.
  void ExportImage(DGItem* pItem, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bNoEffect);
  // The non-visual name of a shape written for the item: its ID, its name
  // and, when asked, its first hyperlink as the click action.
  XmlNode* AppendItemName(DGItem& item, XmlNode* names, bool withLink = true);

  // The pages that are exported, in package order: page k is entry k - 1.
  std::vector<DGPage*> ExportedPages() const;
  // The package number of the page (slide, worksheet), 0 when the page is
  // not exported.
  int PageNumberOf(const DGPage* page) const;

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
  bool m_bAsGroup = true;
  bool m_bBackground;
  bool m_bActivePageOnly = false;
  float m_fScale;
};
