#pragma once
// One page written as SVG into a TinyXML tree: a style sheet of CSS
// classes, three definition containers (gradients and patterns, line-end
// markers, blur filters) and one group per layer holding the items, each a
// group placed by its own transform. Every distinct fill and stroke becomes
// one class, every distinct gradient, texture, hatch, marker and blur one
// definition, written once and referred to by id.
//
// The caller owns the document and its root "svg" element (size, view box,
// namespace declarations for "xlink" and "dg") and prints the tree. One
// writer serves one page; a second Export on the same writer continues its
// numbering and refers to the definitions the first one made.
#include <string>
#include <vector>

#include "model/render/Marker.h"
#include "model/render/format/Paint.h"
#include "platform/gdiplus/drawing/Color.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGGantt;
class DGImage;
class DGItem;
class DGLayer;
class DGMetafile;
class DGOleObject;
class DGPage;
class DGShape;
class DGTable;
class DGText;
class LineFormat;
class Dash;
class ShapeFormat;
struct Shadow;
struct LOGFONTW;
class TiXmlElement;

namespace Gdiplus {
class Bitmap;
class GraphicsPath;
class Image;
}  // namespace Gdiplus

// A fill written as a definition, with the box it was laid over (all zero
// for textures and hatches, which do not depend on it). The records keep
// copies of what they describe: the Gantt writer's formats are its own
// copies, gone when it returns, while the records live on.
struct SvgPaintDef {
  Paint paint;
  int id = 0;
  Gdiplus::Rect rect;
};

// A line end written as a marker for one line weight and one end.
struct SvgMarkerDef {
  Marker marker;
  int id = 0;
  float weight = 0;
  bool isBegin = false;
};

// A blur filter; filters are shared by blur value alone.
struct SvgFilterDef {
  float blur = 0;
  int id = 0;
};

class SvgExport {
 public:
  explicit SvgExport(DGPage* page);
  SvgExport(const SvgExport&) = default;
  SvgExport& operator=(const SvgExport&) = default;
  ~SvgExport() = default;

  // Writes the page into the caller's element, which must be named "svg".
  // False without a page, for another root, and when an item cannot be
  // written (what was written before stays, without the style sheet).
  [[nodiscard]] bool Export(TiXmlElement* svg);

 protected:
  // --- frame and shapes (SvgExport.cpp, SvgExportShapes.cpp)
  bool ExportLayer(DGLayer* layer, TiXmlElement* g);
  bool ExportItem(DGItem* item, TiXmlElement* parent, bool withShadow);
  TiXmlElement* ExportShape(DGShape* shape);
  // The item's placement in its parent: translate, rotate about the local
  // pin, flips; empty when it sits at its parent's origin upright.
  std::string GetTransformString(DGItem* item);
  // Path data of a drawing-layer path; empty when it has no readable data.
  std::string PathToString(const Gdiplus::GraphicsPath& path);
  // Appends the shape's fill (or line) outline to out; replaces out by the
  // box of an item that is not a shape.
  void GetShapePath(std::string& out, DGItem* item, bool linePath);

  // --- fills and strokes (SvgExportStyle.cpp, SvgExportPaint.cpp)
  // The class name for the format, "st" N; empty when nothing is asked or
  // both fill and line give nothing.
  std::string ExportStyle(const ShapeFormat& format, const Gdiplus::Rect& fillBox, const Gdiplus::Rect& lineBox,
                          bool evenOdd, bool withFill, bool withLine, bool noMarkers);
  std::string ExportPaint(const Paint& paint, const Gdiplus::Rect& box);
  std::string ExportGradientPaint(const Paint& paint, const Gdiplus::Rect& box);
  std::string ExportTexturePaint(const Paint& paint);
  std::string ExportHatchPaint(const Paint& paint);
  std::string ExportLineFormat(const LineFormat& format, const Gdiplus::Rect& box, bool noMarkers);
  std::string ExportLineMarker(const LineFormat& format, bool begin);
  std::string ExportDash(const Dash& dash, float weight);

  // --- shadows (SvgExportShadow.cpp)
  TiXmlElement* ExportShadow(DGItem* item);
  std::string ExportShadowEffect(const Shadow* shadow);
  void GetGroupShadowPath(DGItem* item, TiXmlElement* parent, const Shadow* shadow);

  // --- pictures (SvgExportPictures.cpp)
  TiXmlElement* ExportImage(DGImage* image);
  TiXmlElement* ExportMetafile(DGMetafile* metafile);
  TiXmlElement* ExportOle(DGOleObject* ole);

  // --- text and tables (SvgExportText.cpp)
  TiXmlElement* ExportText(DGText* text);
  // The block's placement within its item.
  std::string GetTransformString(DGText* text);
  std::string FontToStr(const LOGFONTW& font, Gdiplus::Color color);
  TiXmlElement* ExportTable(DGTable* table);

  // --- Gantt charts (SvgExportGantt.cpp)
  TiXmlElement* ExportGantt(DGGantt* gantt);

 private:
  // The writer of one chart's parts uses the style and font writers.
  friend class SvgGanttWriter;

  // A definition of a texture or hatch tile of w x h pixels.
  std::string AddPicturePattern(const Paint& paint, Gdiplus::Bitmap* picture, int width, int height);
  std::string ExportRectangularGradient(const Paint& paint, const Gdiplus::Rect& box, const Gdiplus::Color* colors,
                                        const float* offsets, int count);
  // The picture group of an image, metafile or embedded object.
  TiXmlElement* PictureGroup(DGItem* item, Gdiplus::Image* picture, const char* kind);

  DGPage* m_page = nullptr;
  TiXmlElement* m_gradients = nullptr;
  TiXmlElement* m_style = nullptr;
  TiXmlElement* m_markers = nullptr;
  TiXmlElement* m_filters = nullptr;
  int m_defCount = 0;
  std::vector<std::string> m_classes;
  std::vector<SvgPaintDef> m_paintDefs;
  std::vector<SvgMarkerDef> m_markerDefs;
  std::vector<SvgFilterDef> m_filterDefs;
};
