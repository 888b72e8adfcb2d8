// The fill, line and shadow cells of a shape, and the gradient sections of
// its fill and line.
#include <algorithm>
#include <iterator>
#include <numbers>
#include <string>

#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxPartXml.h"
#include "interchange/vsdx/export/VsdxSheetXml.h"
#include "model/core/DGItem.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/render/EffectFormat.h"
#include "model/render/LineFormat.h"
#include "model/render/format/ColorUtil.h"
#include "model/render/format/Paint.h"
#include "platform/gdiplus/drawing/DrawingEnums.h"

namespace {

using XmlNode = rapidxml::xml_node<>;

// Patterns 0 and 1 are taken by none and solid, which is why PaintBlock shifts hatches up by 2.
constexpr int kLooksPatternNone = 0;
constexpr int kLooksPatternSolid = 1;

// Angle cells hold radians: 90 degrees becomes about 1.5708.
float LooksRadians(float degrees) { return static_cast<float>(degrees * std::numbers::pi / 180); }

// Turns opacity into transparency: alpha 255 gives 0, alpha 51 gives 0.8 and alpha 0 gives 1.
float LooksTransparency(unsigned char alpha) { return 1.0f - alpha / 255.0f; }

// The package's gradient direction of a radial gradient from one of the
// five centres: the centre presets 3 and 4 sit at the drawing's 6 and 7.
int LooksRadialDirection(int centre) {
  // Centres 0 to 4 come out as 1, 2, 3, 6 and 7.
  const int direction = centre + 1;
  if (direction == 4) return 6;
  if (direction == 5) return 7;
  return direction;
}

// True when the item or one of its direct members fills as one whole, so
// that the package draws a group's gradient over its members.
bool LooksFillsAsWhole(DGItem& item) {
  // The item's own flag settles it before any member is looked at. Members of members are not
  // searched.
  if (item.GetMiscSheet().IsMiscFlag(DGMiscSheet::kFillAsWhole)) return true;
  for (DGObject* child = item.GetFirstChild(); child; child = child->GetNext()) {
    const DGItem* member = child->ObjToItem();
    if (member && member->GetMiscSheet().IsMiscFlag(DGMiscSheet::kFillAsWhole)) return true;
  }
  return false;
}

// The stops of one gradient as plain colours. Only the first count entries of the two arrays mean
// anything.
struct LooksStops {
  Gdiplus::Color colors[Paint::kMaxStops];
  float offsets[Paint::kMaxStops] = {};
  int count = 0;
  Paint::GradientType type = Paint::eGradientNone;
};

// GetGradient also hands out an angle and a centre, which are dropped here because
// GradientDirectionCells asks the paint for them itself. The count is clamped before the loop so
// that it cannot index past the arrays.
LooksStops LooksReadStops(const Paint& paint) {
  LooksStops stops;
  DGColor colors[Paint::kMaxStops];
  float angle = 0;
  int centre = 0;
  paint.GetGradient(stops.type, colors, stops.offsets, stops.count, angle, centre);
  stops.count = std::clamp(stops.count, 0, Paint::kMaxStops);
  for (int i = 0; i < stops.count; ++i) stops.colors[i] = colors[i].ToColor();
  return stops;
}

// The types whose stops GradientSection has to turn round; a linear gradient keeps its order.
bool LooksCentred(Paint::GradientType type) {
  return type == Paint::eGradientRadial || type == Paint::eGradientRectangular || type == Paint::eGradientPath;
}

}  // namespace

// The arrow heads and fill patterns of the package are numbered apart from
// the model's. These are not the import's tables turned round: several
// numbers of one side stand for one look on the other.
const int VsdxExporter::s_ArrowDG2VS[50] = {0,  1,  2,  3,  4,  5,  6,  7,  12, 16, 15, 16, 17, 18, 19, 40, 13,
                                            13, 20, 10, 21, 11, 22, 24, 25, 26, 31, 32, 33, 34, 22, 22, 44, 43,
                                            45, 27, 28, 29, 30, 9,  23, 12, 12, 12, 15, 16, 14, 39, 3,  27};
// Indexed by GDI+ hatch style, with entries counted from 0. PaintBlock adds 2 to reach the
// package's number, so style 0 with its entry 4 is written as 6.
const int VsdxExporter::s_HatchDG2VS[53] = {4,  5,  0,  3,  1,  2,  10, 10, 9,  8,  22, 22, 7,  22, 6,  6,  6, 6,
                                            19, 20, 13, 14, 3,  0,  18, 17, 12, 11, 12, 11, 19, 20, 17, 18, 9, 15,
                                            17, 17, 0,  21, 15, 21, 9,  21, 9,  3,  16, 16, 21, 22, 21, 2,  22};

// Works in two passes: with section false it writes the cells, with section true only the gradient
// stops. A gradient needs both, since the cells switch it on and the section holds its colours.
void VsdxExporter::PaintBlock(XmlNode* shape, Paint& paint, bool section) {
  if (!shape) return;
  if (section) {
    if (paint.IsGradient()) GradientSection(shape, paint, "FillGradient", true);
    return;
  }
  switch (paint.GetType()) {
    case Paint::ePaintNone:
      shape->append_node(CellValInt(kLooksPatternNone, "FillPattern"));
      break;
    case Paint::ePaintSolid:
      shape->append_node(CellValInt(kLooksPatternSolid, "FillPattern"));
      ColorCells(shape, paint.GetColorAt(0), "FillForegnd", "FillForegndTrans");
      break;
    case Paint::ePaintHatch: {
      // A style beyond the table is read by the model as its first.
      const int hatch = Paint::CheckedHatchStyle(paint.GetHatchIdx());
      // Keeps one entry for each hatch style, so that a checked style always lies inside the
      // table.
      static_assert(std::size(s_HatchDG2VS) == Gdiplus::HatchStyleMax + 1);
      shape->append_node(CellValInt(s_HatchDG2VS[hatch] + 2, "FillPattern"));
      ColorCells(shape, paint.GetColorAt(0), "FillForegnd", "FillForegndTrans");
      ColorCells(shape, paint.GetColorAt(1), "FillBkgnd", "FillBkgndTrans");
      break;
    }
    case Paint::ePaintSingleGradient:
    case Paint::ePaintGradient:
      // No FillPattern is written for a gradient, only its direction and the switch that enables
      // it. The stops follow in the section pass.
      GradientDirectionCells(shape, paint, "Fill");
      shape->append_node(CellValInt(1, "FillGradientEnabled"));
      break;
    default:
      break;
  }
  // Comes after the switch because it depends on the item, not on the kind of paint, so it is
  // written even for an item without a fill.
  if (m_pItem && LooksFillsAsWhole(*m_pItem)) shape->append_node(CellValString("1", "UseGroupGradient"));
}

// Follows the same two passes as PaintBlock. In the cell pass, arrows, weight and cap are written
// even if the paint is none.
void VsdxExporter::LineFormatBlock(XmlNode* shape, LineFormat& line, bool section) {
  if (!shape) return;
  if (section) {
    if (line.m_paint.IsGradient()) GradientSection(shape, line.m_paint, "LineGradient", false);
    return;
  }
  ArrowCells(shape, line.m_beginMarker, "BeginArrow", "BeginArrowSize");
  ArrowCells(shape, line.m_endMarker, "EndArrow", "EndArrowSize");
  // Line weights are points of the printed page whatever the page's unit.
  shape->append_node(CellValFloat(line.m_weight / 96, "LineWeight"));
  // Round is written as 0 and flat as 1; any other cap keeps the 2.
  float cap = 2;
  if (line.m_cap == LineFormat::kCapRound) cap = 0;
  if (line.m_cap == LineFormat::kCapFlat) cap = 1;
  shape->append_node(CellValFloat(cap, "LineCap"));
  const Paint& paint = line.m_paint;
  switch (paint.GetType()) {
    case Paint::ePaintNone:
      shape->append_node(CellValInt(kLooksPatternNone, "LinePattern"));
      break;
    case Paint::ePaintSolid:
      // The dash's number goes out as it is, without a table like those for arrows and hatches.
      shape->append_node(CellValInt(line.m_dash.GetID(), "LinePattern"));
      ColorCells(shape, paint.GetColorAt(0), "LineColor", "LineColorTrans");
      break;
    case Paint::ePaintSingleGradient:
    case Paint::ePaintGradient:
      // A gradient line can be dashed too, so unlike a gradient fill it writes its pattern as
      // well.
      shape->append_node(CellValInt(line.m_dash.GetID(), "LinePattern"));
      GradientDirectionCells(shape, paint, "Line");
      shape->append_node(CellValInt(1, "LineGradientEnabled"));
      break;
    default:
      break;
  }
}

void VsdxExporter::ShadowBlock(XmlNode* shape, Shadow& shadow) {
  if (!shape) return;
  // The absence of a shadow is stated by an explicit 0, and none of the other shadow cells follow.
  if (shadow.GetMode() == Shadow::kNone) {
    shape->append_node(CellValString("0", "ShdwPattern"));
    return;
  }
  shape->append_node(CellValString("1", "ShdwPattern"));
  // A mode other than the three tested below keeps type 0.
  const char* type = "0";
  if (shadow.GetMode() == Shadow::kOuter) type = "1";
  if (shadow.GetMode() == Shadow::kPerspective) type = "2";
  if (shadow.GetMode() == Shadow::kInner) type = "3";
  shape->append_node(CellValString(type, "ShapeShdwType"));
  const DGColor color = shadow.GetColor();
  shape->append_node(CellValString(ColorUtil::RGBToString(color.ToColor()), "ShdwForegnd"));
  shape->append_node(CellValFloat(LooksTransparency(color.GetAlpha()), "ShdwForegndTrans"));
  const Gdiplus::PointF offset = shadow.GetOffset();
  // Offsets go from pixels to inches, and y changes sign because Visio's axis points up. At 96
  // pixels per inch, an offset of (12, 6) becomes 0.125 and -0.0625.
  shape->append_node(CellValFloat(offset.X / m_fPixelPerIn, "ShapeShdwOffsetX"));
  shape->append_node(CellValFloat(-offset.Y / m_fPixelPerIn, "ShapeShdwOffsetY"));
  shape->append_node(CellValFloat(shadow.GetScale(), "ShapeShdwScaleFactor"));
  // The divisor is 72 here, not the pixels per inch used for the offsets: a blur of 9 becomes
  // 0.125.
  shape->append_node(CellValFloat(shadow.GetBlur() / 72, "ShapeShdwBlur"));
  if (shadow.GetMode() == Shadow::kPerspective) {
    XmlNode* angle = CellValFloat(LooksRadians(shadow.GetAngle()), "ShapeShdwObliqueAngle");
    // U names only the unit the angle is shown in. The value itself stays in radians.
    VsdxPartXml::Attribute(*m_pXmlDoc, angle, "U", "DEG");
    shape->append_node(angle);
  }
  shape->append_node(CellValString("2", "ShapeShdwShow"));
}

// Leaves out the transparency cell for an opaque colour. ShadowBlock does not use this method and
// writes its transparency in any case.
void VsdxExporter::ColorCells(XmlNode* shape, const DGColor& color, const char* name, const char* transName) {
  shape->append_node(CellValString(ColorUtil::RGBToString(color.ToColor()), name));
  if (color.GetAlpha() != 255) shape->append_node(CellValFloat(LooksTransparency(color.GetAlpha()), transName));
}

void VsdxExporter::ArrowCells(XmlNode* shape, const Marker& marker, const char* name, const char* sizeName) {
  // A marker the table does not know has no arrow head in the package.
  const int id = marker.GetID();
  // Ids 1 to 49 pass. Id 0 also ends here, so a line end without a marker gets neither an arrow
  // cell nor a size cell.
  if (id <= 0 || id >= static_cast<int>(std::size(s_ArrowDG2VS))) return;
  shape->append_node(CellValInt(s_ArrowDG2VS[id], name));
  // The model counts sizes one higher than the package: size 3 is written as 2.
  shape->append_node(CellValInt(marker.GetSize() - 1, sizeName));
}

// Builds the cell names from the prefix, so "Fill" gives FillGradientDir and "Line" gives
// LineGradientDir. The prefix also chooses between the rules for fills and lines, and must be
// spelled exactly so.
void VsdxExporter::GradientDirectionCells(XmlNode* shape, const Paint& paint, const std::string& prefix) {
  const bool fill = prefix == "Fill";
  const std::string dirName = prefix + "GradientDir";
  switch (paint.GetGradientType()) {
    case Paint::eGradientLinear: {
      shape->append_node(CellValInt(0, dirName));
      XmlNode* angle = CellValFloat(LooksRadians(paint.GetLinearAngle()), prefix + "GradientAngle");
      if (fill) VsdxPartXml::Attribute(*m_pXmlDoc, angle, "U", "DEG");
      shape->append_node(angle);
      break;
    }
    case Paint::eGradientRadial: {
      const int centre = paint.GetRadialIdx();
      // Only fills use the special places of the last two centres: centre 3 is written as 6 for a
      // fill but as 4 for a line.
      shape->append_node(CellValInt(fill ? LooksRadialDirection(centre) : centre + 1, dirName));
      break;
    }
    case Paint::eGradientRectangular:
      // Rectangular directions start at 8, so centre 0 gives 8 and centre 2 gives 10.
      shape->append_node(CellValInt(paint.GetRadialIdx() + 8, dirName));
      break;
    case Paint::eGradientPath:
      shape->append_node(CellValInt(13, dirName));
      break;
    default:
      break;
  }
}

// Writes one row per stop, numbered from 0. The stops are a local copy, so turning them round
// leaves the paint as it was. For a centred line gradient with red at 0 and blue at 0.3, the rows
// hold blue at 0 and red at 0.3.
void VsdxExporter::GradientSection(XmlNode* shape, const Paint& paint, const char* name, bool mirrorOffsets) {
  LooksStops stops = LooksReadStops(paint);
  if (LooksCentred(stops.type)) {
    // The package runs a centred gradient from the edge inwards, the model
    // from the centre out. The fill's stops keep their places on the way;
    // the line's keep their positions, so only their colours turn round.
    if (mirrorOffsets)
      Paint::InvertColors(stops.colors, stops.offsets, stops.count);
    else
      std::reverse(stops.colors, stops.colors + stops.count);
  }
  XmlNode* section = VsdxSheetXml::AppendSection(*m_pXmlDoc, *shape, name);
  for (int i = 0; i < stops.count; ++i) {
    XmlNode* row = VsdxSheetXml::AppendRow(*m_pXmlDoc, *section, i);
    row->append_node(CellValString(ColorUtil::RGBToString(stops.colors[i]), "GradientStopColor"));
    // Transparency is written for every stop, opaque ones included, unlike in ColorCells.
    row->append_node(CellValFloat(LooksTransparency(stops.colors[i].GetA()), "GradientStopColorTrans"));
    row->append_node(CellValFloat(stops.offsets[i], "GradientStopPosition"));
  }
}
