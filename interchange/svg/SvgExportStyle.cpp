// A format as a CSS class: the fill and the stroke properties of one look,
// each distinct body written once and named "st" N; dash arrays in line
// widths; line ends as markers turned to follow the line.
#include <algorithm>
#include <vector>

#include "interchange/svg/SvgElements.h"
#include "interchange/svg/SvgExport.h"
#include "interchange/svg/SvgNumbers.h"
#include "model/render/LineFormat.h"
#include "model/render/ShapeFormat.h"
#include "model/render/format/ColorUtil.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace {

using SvgNumbers::General;

// Equal to SVG's own default, so a line with this limit needs no property.
constexpr float kDefaultMiterLimit = 4;
// Filled marker figures are drawn twice their outline's size.
constexpr float kFilledMarkerScale = 2;

std::string ColorText(const DGColor& color) { return ColorUtil::RGBToString(color.ToColor()); }

double Opacity(const DGColor& color) { return color.GetAlpha() / 255.0; }

}  // namespace

// Returns the class name for one look of a format, or an empty string if neither fill nor line is
// wanted. Paints are exported first because their references become part of the body. A gradient
// over two different boxes gets two ids, and so two classes.
std::string SvgExport::ExportStyle(const ShapeFormat& format, const Gdiplus::Rect& fillBox,
                                   const Gdiplus::Rect& lineBox, bool evenOdd, bool withFill, bool withLine,
                                   bool noMarkers) {
  if (!withFill && !withLine) return {};
  const std::string fill = withFill ? ExportPaint(format.m_fill, fillBox) : std::string();
  const std::string line = withLine ? ExportLineFormat(format.m_line, lineBox, noMarkers) : std::string();
  if (fill.empty() && line.empty()) return {};
  std::string body = " {";
  // The property is spelled out because SVG fills a path black when none is given.
  if (fill.empty())
    body += "fill:none;";
  else
    body += "fill:" + fill + ";" + (evenOdd ? "fill-rule:evenodd;" : "");
  body += line + "}";
  // Equal bodies share a class. The number is the position plus one, so the first body is st1, and
  // the list may only grow at its end or names already given out would point to other bodies.
  auto known = std::find(m_classes.begin(), m_classes.end(), body);
  if (known == m_classes.end()) known = m_classes.insert(m_classes.end(), body);
  return "st" + std::to_string(known - m_classes.begin() + 1);
}

std::string SvgExport::ExportLineFormat(const LineFormat& format, const Gdiplus::Rect& box, bool noMarkers) {
  std::string text;
  const Paint& paint = format.m_paint;
  // A dash id of 0 means no line at all, 1 a solid one, and higher ids have a dash array, written
  // further down.
  if (format.m_dash.GetID() == 0 || paint.GetType() == Paint::ePaintNone) {
    text = "stroke:none;";
  } else if (paint.GetType() == Paint::ePaintSolid) {
    // Solid colours are not sent through ExportPaint, because it would add the alpha as
    // fill-opacity, which has no effect on a stroke.
    const DGColor color = paint.GetColorAt(0);
    text = "stroke:" + ColorText(color) + ";";
    if (color.GetAlpha() < 255) text += "stroke-opacity:" + General(Opacity(color)) + ";";
  } else {
    text = "stroke:" + ExportPaint(paint, box) + ";";
  }
  text += "stroke-width:" + General(format.m_weight) + ";";
  // Cap, join and miter limit are written only where they differ from SVG's defaults of butt,
  // miter and 4.
  if (format.m_cap != LineFormat::kCapFlat)
    text += std::string("stroke-linecap:") + (format.m_cap == LineFormat::kCapRound ? "round" : "square") + ";";
  if (format.m_join != LineFormat::kJoinMiter)
    text += std::string("stroke-linejoin:") + (format.m_join == LineFormat::kJoinRound ? "round" : "bevel") + ";";
  if (format.m_miterLimit != kDefaultMiterLimit) text += "stroke-miterlimit:" + General(format.m_miterLimit) + ";";
  if (format.m_dash.GetID() > 1) text += "stroke-dasharray:" + ExportDash(format.m_dash, format.m_weight) + ";";
  if (noMarkers) return text;
  if (format.m_beginMarker.GetID() != 0) text += "marker-start:" + ExportLineMarker(format, true) + ";";
  if (format.m_endMarker.GetID() != 0) text += "marker-end:" + ExportLineMarker(format, false) + ";";
  return text;
}

// Dash lengths are stored in line widths and SVG wants user units, so they are multiplied by the
// weight: 3 and 1 at a weight of 2 give "6,2".
std::string SvgExport::ExportDash(const Dash& dash, float weight) {
  std::vector<float> lengths;
  dash.GetDashArray(lengths);
  std::string text;
  for (const float length : lengths) {
    if (!text.empty()) text += ',';
    text += General(static_cast<double>(length) * weight);
  }
  return text;
}

// Begin and end markers are separate definitions even for the same figure, because the begin one
// is turned round before it is written.
std::string SvgExport::ExportLineMarker(const LineFormat& format, bool begin) {
  const Marker& marker = begin ? format.m_beginMarker : format.m_endMarker;
  for (const SvgMarkerDef& def : m_markerDefs)
    if (def.marker == marker && def.weight == format.m_weight && def.isBegin == begin)
      return "url(#mk" + std::to_string(def.id) + ")";
  const int id = static_cast<int>(m_markerDefs.size()) + 1;
  TiXmlElement* element = SvgElements::Append(*m_markers, "marker");
  SvgElements::Set(*element, "id", "mk" + std::to_string(id));
  element->SetAttribute("orient", "auto");
  // The figure is drawn around the line's end, partly at negative coordinates. By default SVG
  // clips a marker to its small viewport, which would cut it off.
  element->SetAttribute("overflow", "visible");
  Gdiplus::GraphicsPath outline;
  // Filled in by GetMarkerPath. outlineOnly then decides both the scale below and whether the
  // figure is stroked or filled.
  int outlineOnly = 1;
  float inset = 0;
  marker.GetMarkerPath(outline, outlineOnly, inset, format.m_weight, 1);
  // The cap's space has the line arriving from negative y; a marker's has
  // it arriving from negative x, and the begin marker looks back along it.
  Gdiplus::Matrix turn;
  // Scaling by -1 both ways is a half turn. The steps use append order, so each acts on the result
  // of the one before.
  if (begin) turn.Scale(-1, -1, Gdiplus::MatrixOrderAppend);
  if (!outlineOnly) turn.Scale(kFilledMarkerScale, kFilledMarkerScale, Gdiplus::MatrixOrderAppend);
  // Takes (x, y) to (y, -x): a point at (0, -1), on the arriving line, goes to (-1, 0). For a
  // begin marker the half turn first makes it (0, 1), which ends at (1, 0).
  turn.Rotate(-90, Gdiplus::MatrixOrderAppend);
  outline.Transform(&turn);
  TiXmlElement* path = SvgElements::Append(*element, "path");
  SvgElements::Set(*path, "d", PathToString(outline));
  const std::string color = ColorText(format.m_paint.GetColorAt(0));
  SvgElements::Set(*path, "style",
                   outlineOnly ? "stroke:" + color + "; fill:none;" : "fill:" + color + "; stroke:none;");
  m_markerDefs.push_back({marker, id, format.m_weight, begin});
  return "url(#mk" + std::to_string(id) + ")";
}
