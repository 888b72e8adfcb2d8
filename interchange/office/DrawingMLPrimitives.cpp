// The five small shapes the Gantt chart is drawn from: a rectangle, a
// closed polygon, a set of polylines, a one-run text box and a picture.
// Each takes its box in document pixels relative to an offset, takes the
// next shape id and writes one complete shape in the package's containers.
#include <string>

#include "base/StringConversions.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/DrawingMLWriter.h"
#include "interchange/office/PPTXml.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/render/DGText_Align.h"
#include "model/render/TextFormat.h"
#include "model/render/format/ColorUtil.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/gdiplus/imaging/Image.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;
using DrawingMLNodes::Whole;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Line spacing of the multiple rule counts twentieths of a line.
constexpr int kPrimitiveSingleSpacing = 20;
constexpr unsigned char kPrimitiveMultipleSpacingRule = 5;
constexpr int kPrimitiveBoldWeight = 700;

// The adjustment list is left to the caller.
PPTXml::Node* AppendPrimitiveRect(PPTXml::Node* spPr) {
  PPTXml::Node* geometry = Append(spPr, "a:prstGeom");
  Set(geometry, "prst", "rect");
  return geometry;
}

// Every alignment but centre and right, justified included, is written as left.
const char* PrimitiveAlignmentOf(int hAlign) {
  if (hAlign == DGText_Align_Center) return "ctr";
  if (hAlign == DGText_Align_Right) return "r";
  return "l";
}

}  // namespace

// Without a fill or a line the shape shows none, rather than the defaults a
// reader would give it.
void DrawingMLWriter::ExportPrimitiveFillAndLine(const LineFormat* pLine, const Paint* pFill, XmlNode* spPr) {
  // The schema wants the fill before the line, and both after the transform and the geometry, so
  // callers append those two first.
  if (pFill)
    ExportPaint(pFill, spPr, nullptr);
  else
    Append(spPr, "a:noFill");
  if (pLine)
    ExportLineFmt(pLine, spPr);
  else
    Append(Append(spPr, "a:ln"), "a:noFill");
}

// Returns the properties element still empty, so that the caller can add transform, geometry, fill
// and line in that order.
DrawingMLWriter::XmlNode* DrawingMLWriter::StartPrimitive(XmlNode* pParent, const char* name, bool bTextBox) {
  XmlNode* shape = AppendOwnShape(pParent);
  AppendOwnShapeNames(shape, name, bTextBox);
  return Append(shape, m_flavour.shapeProperties);
}

// Elements join the tree as they are appended, so there is nothing left to close.
void DrawingMLWriter::EndPrimitive(XmlNode*) {}

void DrawingMLWriter::ExportRect(RectF rect, const LineFormat* pLine, const Paint* pFill, XmlNode* pParent,
                                 PointF ptOffset) {
  if (!pParent || !pParent->document()) return;
  XmlNode* sp = AppendOwnShape(pParent);
  AppendOwnShapeNames(sp, "rect", false);
  XmlNode* spPr = Append(sp, m_flavour.shapeProperties);
  // The transform must stand before the geometry in the shape's properties.
  PPTXml::AppendOffExt(Append(spPr, "a:xfrm"), m_nEmuPerPixel, rect, ptOffset);
  Append(AppendPrimitiveRect(spPr), "a:avLst");
  ExportPrimitiveFillAndLine(pLine, pFill, spPr);
}

// Draws one closed outline by way of ExportLines2, which also checks the parent. Fewer than two
// points make no line and write nothing.
void DrawingMLWriter::ExportLines(const PointF* pPoints, int nCount, RectF rect, const LineFormat* pLine,
                                  const Paint* pFill, XmlNode* pParent, PointF ptOffset) {
  if (!pPoints || nCount < 2) return;
  const std::vector<PointF> points(pPoints, pPoints + nCount);
  ExportLines2({points}, {true}, rect, pLine, pFill, pParent, ptOffset);
}

// Writes all polylines as paths of a single shape, so they share one box, fill and line. The flags
// in closed pair with the paths by position. The points are passed on without the box's corner or
// ptOffset, so they must already be relative to the box.
void DrawingMLWriter::ExportLines2(const std::list<std::vector<PointF>>& paths, const std::list<bool>& closed,
                                   RectF rect, const LineFormat* pLine, const Paint* pFill, XmlNode* pParent,
                                   PointF ptOffset) {
  if (paths.empty() || !pParent || !pParent->document()) return;
  XmlNode* sp = AppendOwnShape(pParent);
  AppendOwnShapeNames(sp, "lines", false);
  XmlNode* spPr = Append(sp, m_flavour.shapeProperties);
  XmlNode* xfrm = Append(spPr, "a:xfrm");
  PPTXml::AppendOffExt(xfrm, m_nEmuPerPixel, rect, ptOffset);
  XmlNode* pathList = Append(Append(spPr, "a:custGeom"), "a:pathLst");
  auto isClosed = closed.begin();
  for (const std::vector<PointF>& points : paths) {
    XmlNode* path = Append(pathList, "a:path");
    // The path's own space is as large as the box in EMU, the scale its points are written in, so
    // they are not stretched.
    SetWhole(path, "w", Whole(double(m_nEmuPerPixel) * rect.Width));
    SetWhole(path, "h", Whole(double(m_nEmuPerPixel) * rect.Height));
    for (size_t i = 0; i < points.size(); ++i)
      PPTXml::AppendPathPoint(path, i == 0 ? "a:moveTo" : "a:lnTo", m_nEmuPerPixel, points[i]);
    // When the list of flags is shorter than the list of paths, the remaining paths stay open.
    if (isClosed != closed.end() && *isClosed) Append(path, "a:close");
    if (isClosed != closed.end()) ++isClosed;
  }
  ExportPrimitiveFillAndLine(pLine, pFill, spPr);
}

// Writes a rectangle without fill that holds one paragraph with a single run, so the whole text
// has one format. Without a format nothing is written.
void DrawingMLWriter::ExportString(RectF rect, std::string text, const TextFormat* pFormat, XmlNode* pParent,
                                   PointF ptOffset) {
  if (!pFormat || !pParent || !pParent->document()) return;
  XmlNode* sp = AppendOwnShape(pParent);
  AppendOwnShapeNames(sp, nullptr, true);
  XmlNode* spPr = Append(sp, m_flavour.shapeProperties);
  PPTXml::AppendOffExt(Append(spPr, "a:xfrm"), m_nEmuPerPixel, rect, ptOffset);
  Append(AppendPrimitiveRect(spPr), "a:avLst");
  Append(spPr, "a:noFill");

  XmlNode* body = Append(sp, m_flavour.textBody);
  XmlNode* bodyPr = Append(body, "a:bodyPr");
  // The text wraps at the box's width. The side insets are zeroed because a reader would otherwise
  // apply its default margins and break lines earlier.
  Set(bodyPr, "wrap", "square");
  Set(bodyPr, "lIns", "0");
  Set(bodyPr, "rIns", "0");
  Set(bodyPr, "rtlCol", "0");
  // For an alignment without an anchor name the attribute is left out, and the reader's default
  // applies.
  if (const char* anchor = DrawingMLNodes::AnchorName(pFormat->m_vAlign)) Set(bodyPr, "anchor", anchor);
  Append(body, "a:lstStyle");
  XmlNode* paragraph = Append(body, "a:p");
  XmlNode* pPr = Append(paragraph, "a:pPr");
  Set(pPr, "algn", PrimitiveAlignmentOf(pFormat->m_hAlign));
  const TextFormat::Para& para = pFormat->m_para;
  // Only spacing wider than a single line is written. One twentieth of a line is 5 percent, or
  // 5000 thousandths: a spacing of 30 gives 150000, which is one and a half lines, while 20 or
  // less writes nothing.
  if (para.bLineSpacingRule == kPrimitiveMultipleSpacingRule && para.dyLineSpacing > kPrimitiveSingleSpacing)
    SetWhole(Append(Append(pPr, "a:lnSpc"), "a:spcPct"), "val", para.dyLineSpacing * 5000LL);

  XmlNode* run = Append(paragraph, "a:r");
  // The run's properties must come before its text, and within them the fill before the typeface.
  XmlNode* rPr = Append(run, "a:rPr");
  const TextFormat::Font& font = pFormat->m_font;
  if (font.lfItalic) Set(rPr, "i", "1");
  // Only a weight of exactly 700 counts as bold; other heavy weights are written as regular.
  if (font.lfWeight == kPrimitiveBoldWeight) Set(rPr, "b", "1");
  if (font.lfUnderline) Set(rPr, "u", "sng");
  if (font.lfStrikeOut) Set(rPr, "strike", "sngStrike");
  // The size attribute is a 32-bit number, hence the narrower limit.
  SetWhole(rPr, "sz", Whole(double(m_nFontScale) * font.lfHeight, DrawingMLNodes::kIntLimit));
  Set(Append(Append(rPr, "a:solidFill"), "a:srgbClr"), "val", ColorUtil::RGBToStringPPT(pFormat->m_color.ToColor()));
  // The face name comes from the document, so it is cleaned of characters XML cannot hold, as the
  // text below is.
  DrawingMLNodes::SetText(Append(rPr, "a:latin"), "typeface", WCSToUTF8(pFormat->GetFaceName()));
  // Characters XML cannot hold would make the slide part malformed.
  DrawingMLNodes::AppendText(run, "a:t", text);
}

// Writes the picture in three places that must agree: the media file, the picture element, and the
// relationship that ties the two together by its id.
void DrawingMLWriter::ExportPic(RectF rect, Gdiplus::Image* pImage, XmlNode* pParent, PointF ptOffset,
                                DGHyperLinkSheet* pLinks, const Gdiplus::GUID& format) {
  if (!pImage || !pParent || !pParent->document()) return;
  // The media file comes first: a picture naming a part the package does
  // not hold makes readers report the whole package as damaged, so a
  // picture that cannot be written is left out.
  const std::wstring base = L"image" + std::to_wstring(m_nImageIndex);
  std::wstring extension;
  // Saving also fills in the extension that the relationship's target needs below. A failure
  // returns before any counter moves, so the next picture takes the same file name and no shape or
  // relationship id is lost.
  if (!ImageUtil::SaveImageToFile(pImage, m_strMediaDir + base, extension, format)) return;

  const int id = ++m_nShapeId;
  XmlNode* pic = Append(pParent, m_flavour.picture);
  XmlNode* nv = Append(pic, m_flavour.pictureNames);
  XmlNode* cNvPr = Append(nv, m_flavour.itemName);
  Set(cNvPr, "id", std::to_string(id));
  Set(cNvPr, "name", "Image " + std::to_string(id));
  // The click action belongs inside the element that holds the picture's name.
  if (pLinks && pLinks->GetCount() > 0) ExportHyperlink(*pLinks, cNvPr);
  Set(Append(Append(nv, m_flavour.pictureDrawingNames), "a:picLocks"), "noChangeAspect", "1");
  if (m_flavour.appNames) Append(nv, m_flavour.appNames);

  // The same id goes into the picture's fill and into the slide's relationships; a mismatch would
  // leave the picture without its image.
  const std::string relationshipId = "rId" + std::to_string(m_nRelId++);
  // A drawn picture (a link's icon) is not marked for print as the
  // pictures of items are.
  DrawingMLFlavour iconFlavour = m_flavour;
  // The change is made on a copy, so pictures written later keep the writer's own setting.
  iconFlavour.pictureForPrint = false;
  PPTXml::AppendBlipFill(pic, iconFlavour, relationshipId);
  XmlNode* spPr = Append(pic, m_flavour.shapeProperties);
  PPTXml::AppendOffExt(Append(spPr, "a:xfrm"), m_nEmuPerPixel, rect, ptOffset);
  AppendPrimitiveRect(spPr);
  PPTXml::AppendImageRelationship(m_pSlideRels, relationshipId, WCSToUTF8(base + L"." + extension));
  // ExportImage names its files from this counter too, so it must advance after each written
  // picture or the next one would overwrite this file.
  ++m_nImageIndex;
}
