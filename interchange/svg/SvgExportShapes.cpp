// Shapes as a group of one path per geometry section, each path styled by
// the class of what it shows (fill, line, markers only on open sections);
// an item's placement as a transform; drawing-layer paths as path data;
// outlines for shadows.
#include <cmath>
#include <memory>
#include <optional>

#include "interchange/svg/SvgElements.h"
#include "interchange/svg/SvgExport.h"
#include "interchange/svg/SvgNumbers.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/geometry/ShapeDrawing.h"
#include "model/render/ShapeFormat.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace {

using SvgNumbers::Fixed2;
using SvgNumbers::General;
using SvgNumbers::kNegligible;

// The integer box gradients of the shape are laid over: the whole box
// with "fill as whole", else the flattened fill outline's bounds.
Gdiplus::Rect GradientBox(DGShape& shape) {
  // With this flag the box starts at the shape's own origin, so sections share one gradient across
  // the full width and height, wherever their outlines lie.
  if (shape.GetMiscSheet().IsMiscFlag(DGMiscSheet::kFillAsWhole))
    return {0, 0, SvgNumbers::RoundToInt(shape.GetWidth()), SvgNumbers::RoundToInt(shape.GetHeight())};
  // Flattening turns curves into line pieces first, so the bounds follow the drawn outline and not
  // control points that may lie outside it.
  Gdiplus::GraphicsPath path;
  shape.GetFillPath(path);
  const Gdiplus::RectF bounds = ShapeDrawing::FlattenedBounds(path);
  return {SvgNumbers::RoundToInt(bounds.X), SvgNumbers::RoundToInt(bounds.Y), SvgNumbers::RoundToInt(bounds.Width),
          SvgNumbers::RoundToInt(bounds.Height)};
}

// Without a class a path would get SVG's default black fill. It is hidden instead of dropped,
// which keeps one path per section in the group.
void SetStyleOrHide(TiXmlElement& path, const std::string& name) {
  if (name.empty())
    path.SetAttribute("style", "visibility:hidden");
  else
    SvgElements::Set(path, "class", name);
}

// The five looks a section of a shape can take, each asked of the style
// writer once per shape and then kept.
enum Look { kFillLineNoMarkers, kFillLine, kFillOnly, kLineNoMarkers, kLineOnly, kLookCount };

}  // namespace

// The caller owns the returned group. Until release() at the end the unique_ptr holds it, so the
// early return below frees what was built.
TiXmlElement* SvgExport::ExportShape(DGShape* shape) {
  if (!shape) return nullptr;
  auto group = std::make_unique<TiXmlElement>("g");
  SvgElements::Set(*group, "id", SvgElements::IdOf(shape->GetID()));
  if (const std::string transform = GetTransformString(shape); !transform.empty())
    SvgElements::Set(*group, "transform", transform);
  const bool combined = shape->GetMiscSheet().IsMiscFlag(DGMiscSheet::kFillAlternate);
  const ShapeFormat& format = shape->GetFormat();
  // An id of 0 stands for no marker at that end.
  const bool markers = format.m_line.m_beginMarker.GetID() != 0 || format.m_line.m_endMarker.GetID() != 0;
  std::vector<std::string> texts;
  for (const DGPathSegList* section : shape->GetGeomsList()) {
    // One missing section gives up the whole shape. Past this loop the sections need no null
    // check, and texts has the same indices as the section list.
    if (!section) return nullptr;
    texts.push_back(section->ToPathString(true));
  }
  std::optional<Gdiplus::Rect> box;
  // The box is worked out on the first request and kept, so a shape that shows neither fill nor
  // line never builds its fill outline.
  const auto Box = [&]() -> const Gdiplus::Rect& {
    if (!box) box = GradientBox(*shape);
    return *box;
  };
  std::string looks[kLookCount];
  const auto Style = [&](Look look, bool fill, bool line, bool noMarkers) {
    // An empty entry means not asked yet. That works because ExportStyle is called here with a
    // fill or a line, and it returns a class name whenever either yields text.
    if (looks[look].empty()) looks[look] = ExportStyle(format, Box(), Box(), false, fill, line, noMarkers);
    return looks[look];
  };
  const auto& sections = shape->GetGeomsList();
  // The filled sections are joined into one path ahead of the others, so their lines are drawn on
  // top of it. In the loop below combined switches the fill off, or the sections would be filled a
  // second time.
  if (combined) {
    std::string filled;
    for (size_t i = 0; i < sections.size(); ++i) {
      if (sections[i]->IsGeometryNoFill() || sections[i]->IsGeometryNoShow()) continue;
      if (!filled.empty()) filled += ' ';
      filled += texts[i];
    }
    if (!filled.empty()) {
      TiXmlElement* path = SvgElements::Append(*group, "path");
      SvgElements::Set(*path, "d", filled);
      SetStyleOrHide(*path, Style(kFillOnly, true, false, false));
    }
  }
  for (size_t i = 0; i < sections.size(); ++i) {
    const DGPathSegList& section = *sections[i];
    TiXmlElement* path = SvgElements::Append(*group, "path");
    SvgElements::Set(*path, "d", texts[i]);
    const bool shown = !section.IsGeometryNoShow();
    const bool fill = shown && !section.IsGeometryNoFill() && !combined;
    const bool line = shown && !section.IsGeometryNoLine();
    // Closed sections have no ends to mark. Without markers in the format the flag stays false, so
    // open and closed sections share one look and ExportStyle is asked once.
    const bool noMarkers = markers && section.IsGeometryClosed();
    std::string name;
    if (fill && line)
      name = Style(noMarkers ? kFillLineNoMarkers : kFillLine, true, true, noMarkers);
    else if (fill)
      name = Style(kFillOnly, true, false, false);
    else if (line)
      name = Style(noMarkers ? kLineNoMarkers : kLineOnly, false, true, noMarkers);
    SetStyleOrHide(*path, name);
  }
  return group.release();
}

// Maps the item's own coordinates into its parent's. Read from the right, it flips about the local
// pin, turns about the same pin, then moves that pin onto the parent pin. Parts that would change
// nothing are left out, so an item in place gives an empty string.
std::string SvgExport::GetTransformString(DGItem* item) {
  if (!item) return {};
  const double angle = item->GetDGAngle().ResultFloat();
  const Gdiplus::PointF local = item->GetDGLocalPin().ResultPointF();
  const Gdiplus::PointF parent = item->GetDGParentPin().ResultPointF();
  // With the parent pin at (100, 50) and the local pin at (20, 10) the move is (80, 40), which
  // puts the local pin exactly on the parent pin.
  const double dx = static_cast<double>(parent.X) - local.X, dy = static_cast<double>(parent.Y) - local.Y;
  std::string text;
  if (std::fabs(dx) >= kNegligible || std::fabs(dy) >= kNegligible)
    text = "translate(" + Fixed2(SvgNumbers::RoundAway(dx)) + "," + Fixed2(SvgNumbers::RoundAway(dy)) + ")";
  if (std::fabs(angle) >= kNegligible)
    text += " rotate(" + Fixed2(angle) + "," + Fixed2(local.X) + "," + Fixed2(local.Y) + ")";
  // Mirrors about the pin and not about the edge: x becomes 2 * local.X - x, so with the pin at 20
  // a point at 5 lands on 35 and the pin stays put.
  if (item->IsFlipX()) text += " translate(" + Fixed2(2.0 * local.X) + ",0) scale(-1,1)";
  if (item->IsFlipY()) text += " translate(0," + Fixed2(2.0 * local.Y) + ") scale(1,-1)";
  return text;
}

std::string SvgExport::PathToString(const Gdiplus::GraphicsPath& path) {
  const auto points = path.PathPoints();
  const auto types = path.PathTypes();
  if (points.size() != types.size()) return {};
  std::string text;
  const auto Point = [&](size_t i) { return Fixed2(points[i].X) + "," + Fixed2(points[i].Y) + " "; };
  for (size_t i = 0; i < points.size(); ++i) {
    // The type byte also carries flags such as the closing one, so the mask has to come before the
    // comparison.
    switch (types[i] & Gdiplus::PathPointTypePathTypeMask) {
      case Gdiplus::PathPointTypeStart:
        text += "M" + Point(i);
        break;
      case Gdiplus::PathPointTypeLine:
        text += "L" + Point(i);
        break;
      case Gdiplus::PathPointTypeBezier:
        // A curve takes three points in a row. If the data ends short of that, the text built so
        // far is returned.
        if (i + 2 >= points.size()) return text;
        text += "C" + Point(i) + Point(i + 1) + Point(i + 2);
        // Moves on to the curve's last point, so the check below reads the closing flag there,
        // where GDI+ sets it.
        i += 2;
        break;
      default:
        break;
    }
    if (types[i] & Gdiplus::PathPointTypeCloseSubpath) text += "z ";
  }
  return text;
}

// Collects the sections that show a line or those that show a fill, as linePath asks. For a shape
// the text is added to out, so callers pass an empty string; for other items out is replaced by
// their box.
void SvgExport::GetShapePath(std::string& out, DGItem* item, bool linePath) {
  if (!item) return;
  DGShape* shape = item->ObjToShape();
  if (!shape) {
    const std::string w = General(item->GetWidth()), h = General(item->GetHeight());
    out = "M 0,0 L " + w + ",0 L " + w + "," + h + " L 0," + h + " z";
    return;
  }
  for (const DGPathSegList* section : shape->GetGeomsList()) {
    if (!section || section->IsGeometryNoShow()) continue;
    if (linePath ? section->IsGeometryNoLine() : section->IsGeometryNoFill()) continue;
    if (!out.empty()) out += ' ';
    out += section->ToPathString(true);
  }
}
