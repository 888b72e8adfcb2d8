// Shape text and tables: the model lays the rich text out into positioned
// runs and each run becomes a span styled by its font; a table is a group
// of cells, each a filled rectangle, a path of its border lines and the
// text of its runs.
#include <cmath>
#include <memory>

#include "base/StringConversions.h"
#include "base/TinyXmlSafeText.h"
#include "interchange/svg/SvgElements.h"
#include "interchange/svg/SvgExport.h"
#include "interchange/svg/SvgNumbers.h"
#include "interchange/svg/SvgRuns.h"
#include "model/core/DGItem.h"
#include "model/document/support/CDPI.h"
#include "model/render/format/ColorUtil.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"

namespace {

using SvgNumbers::Fixed2;
using SvgNumbers::General;
using SvgNumbers::kNegligible;

constexpr int kBold = 700;
// A line's baseline lies this many times its largest size below its top.
constexpr double kBaselineFactor = 1.25;
// Line spacing in twentieths of a line.
constexpr int kSingleSpacing = 20;

// The border lines in the order they are written, as corners of the box.
struct BorderLine {
  // One bit of the cell's border mask. In the flags below, false stands for the left or top edge
  // and true for the right or bottom one, so the pair true, false is the top right corner.
  unsigned bit;
  bool fromRight, fromBottom, toRight, toBottom;
};
constexpr BorderLine kBorderLines[] = {
    {DGTableCell::kBorderTop, false, false, true, false},  {DGTableCell::kBorderRight, true, false, true, true},
    {DGTableCell::kBorderBottom, true, true, false, true}, {DGTableCell::kBorderLeft, false, false, false, true},
    {DGTableCell::kBorderDown, false, false, true, true},  {DGTableCell::kBorderUp, false, true, true, false},
};

// Each set bit adds a move and a line of its own, so the lines need not join up: for a box at
// 10,20 of 100 by 30 the top gives M10,20L110,20 and a blank. With no bit set the result is empty.
std::string BorderPath(unsigned borders, const Gdiplus::Rect& box) {
  const auto X = [&](bool right) { return General(right ? box.X + box.Width : box.X); };
  const auto Y = [&](bool bottom) { return General(bottom ? box.Y + box.Height : box.Y); };
  std::string d;
  for (const BorderLine& line : kBorderLines)
    if (borders & line.bit)
      d += "M" + X(line.fromRight) + "," + Y(line.fromBottom) + "L" + X(line.toRight) + "," + Y(line.toBottom) + " ";
  return d;
}

}  // namespace

TiXmlElement* SvgExport::ExportText(DGText* text) {
  if (!text || text->IsTextEmpty()) return nullptr;
  auto* element = new TiXmlElement("text");
  // This child keeps the element from being childless when the layout yields no runs, in which
  // case TinyXML would print a self-closing tag.
  element->LinkEndChild(new TiXmlText(""));
  if (const std::string transform = GetTransformString(text); !transform.empty())
    SvgElements::Set(*element, "transform", transform);
  const Gdiplus::PointF global = text->GetGlobalPin(), local = text->GetDGLocalPin().ResultPointF();
  // The element carries the text's own transform, so the shift between its local and global pins
  // is taken off the runs: pins at 20,10 and 120,60 give 100,50, and a run at x = 105 is written
  // at 5.
  const double dx = static_cast<double>(global.X) - local.X, dy = static_cast<double>(global.Y) - local.Y;
  DGItem* owner = text->GetParent();
  DGTextItemCollection runs;
  const CRect box = text->GetCacheRichEditRect();
  DGText::BuildTextItem(text->GetTextRTF(), box, owner ? owner->GetDGView() : nullptr, runs);
  // Runs lie at the rectangle's corner plus the layout's device pixels.
  const double devScale = GetDPI().GetDevScale();
  // Only the distance from the corner is divided: with a scale of 1.5 and a corner at 100, a run
  // at 130 lies at 100 + 30 / 1.5 = 120.
  const auto Unit = [&](double at, double corner) { return corner + (at - corner) / devScale; };
  SvgRuns::AppendSpans(
      *element, runs,
      [&](const DGTextItem& run) {
        // A paragraph without a spacing of its own (0) or of mixed spacing
        // (-1) is single spaced: its baseline lies one line below its top.
        const int lines = run.lineSpacing < kSingleSpacing ? 1 : run.lineSpacing / kSingleSpacing;
        // The spacing counts in whole lines, as the division drops the remainder: at size 12 a
        // spacing of 40 puts the baseline 2 * 15 = 30 below the top, and one of 30 puts it 15
        // below.
        const double y = lines * (run.lineFontSize * kBaselineFactor) + (Unit(run.y, box.top) - dy);
        return SvgRuns::Placement{Fixed2(Unit(run.x, box.left) - dx), Fixed2(y), y};
      },
      [&](const DGTextItem& run) { return FontToStr(run.font, SvgRuns::ColorOf(run.textColor)); });
  return element;
}

// SVG applies the rightmost part to a point first, so the text is mirrored, then turned about its
// local pin, then moved. Parts without effect are left out, and a null text gives an empty string.
std::string SvgExport::GetTransformString(DGText* text) {
  if (!text) return {};
  const double angle = text->GetDGAngle().ResultFloat();
  const Gdiplus::PointF local = text->GetDGLocalPin().ResultPointF();
  const Gdiplus::PointF parent = text->GetDGParentPin().ResultPointF();
  const double dx = static_cast<double>(parent.X) - local.X, dy = static_cast<double>(parent.Y) - local.Y;
  std::string out;
  if (std::fabs(dx) >= kNegligible || std::fabs(dy) >= kNegligible)
    out = "translate(" + Fixed2(dx) + "," + Fixed2(dy) + ")";
  if (std::fabs(angle) >= kNegligible)
    out += " rotate(" + Fixed2(angle) + "," + Fixed2(local.X) + "," + Fixed2(local.Y) + ")";
  if (DGItem* owner = text->GetParent()) {
    int flipX = 0, flipY = 0;
    owner->GetFlipTimes(flipX, flipY);
    // Moving by twice the pin after mirroring leaves the pin in place: with local.X at 20, x = 5
    // goes to 40 - 5 = 35 and 20 stays 20. An even number of flips cancels out.
    if (flipX % 2) out += "translate(" + Fixed2(2.0 * local.X) + ",0)scale(-1,1)";
    if (flipY % 2) out += "translate(0," + Fixed2(2.0 * local.Y) + ")scale(1,-1)";
  }
  return out;
}

// lfHeight is printed as it stands with the unit pt, so the font must already carry its size in
// points.
std::string SvgExport::FontToStr(const LOGFONTW& font, Gdiplus::Color color) {
  std::string style = "font-family:" + TinyXml::SafeText(WCSToUTF8(font.lfFaceName)) + ";";
  style += "fill:" + ColorUtil::RGBToString(color) + ";";
  if (font.lfItalic) style += "font-style:italic;";
  if (font.lfWeight == kBold) style += "font-weight:bold;";
  style += "font-size:" + SvgNumbers::Integer(font.lfHeight) + "pt;";
  // Both lines share one declaration, since in CSS a second text-decoration would replace the
  // first.
  if (font.lfUnderline && font.lfStrikeOut)
    style += "text-decoration:underline line-through;";
  else if (font.lfUnderline)
    style += "text-decoration:underline;";
  else if (font.lfStrikeOut)
    style += "text-decoration:line-through;";
  return style;
}

// Returns a new element that the caller has to link or delete, as ExportText does. Cells go out in
// list order, and SVG paints later elements over earlier ones.
TiXmlElement* SvgExport::ExportTable(DGTable* table) {
  if (!table) return nullptr;
  auto* group = new TiXmlElement("g");
  SvgElements::Set(*group, "id", SvgElements::IdOf(table->GetID()));
  if (const std::string transform = GetTransformString(static_cast<DGItem*>(table)); !transform.empty())
    SvgElements::Set(*group, "transform", transform);
  for (const auto& cell : table->GetCellList()) {
    if (!cell) continue;
    const Gdiplus::RectF at = cell->GetCellPosition(false);
    const int x = SvgNumbers::RoundToInt(at.X), y = SvgNumbers::RoundToInt(at.Y);
    // The far edges decide the size: 10.5 + 99.6 = 110.1 less the rounded 11 gives a width of 99,
    // so the box ends at 110. Rounding 99.6 by itself would end it at 111.
    const Gdiplus::Rect box(x, y, SvgNumbers::RoundToInt(static_cast<double>(at.X) + at.Width - x),
                            SvgNumbers::RoundToInt(static_cast<double>(at.Y) + at.Height - y));
    ShapeFormat& format = cell->GetCellFormat();
    TiXmlElement* rect = SvgElements::Append(*group, "rect");
    rect->SetAttribute("x", box.X);
    rect->SetAttribute("y", box.Y);
    rect->SetAttribute("width", box.Width);
    rect->SetAttribute("height", box.Height);
    SvgElements::Set(*rect, "class", ExportStyle(format, box, box, false, true, false, false));
    TiXmlElement* borders = SvgElements::Append(*group, "path");
    SvgElements::Set(*borders, "d", BorderPath(cell->GetCellBorders(), box));
    SvgElements::Set(*borders, "class", ExportStyle(format, box, box, false, false, true, false));
    TiXmlElement* text = SvgElements::Append(*group, "text");
    DGTextItemCollection runs;
    DGText::BuildTextItem(cell->GetCellRtf(), cell->GetRichEditRect(false), table->GetDGView(), runs);
    // Unlike in ExportText, the layout's coordinates are used unchanged, with neither the screen
    // scale nor a pin offset taken out.
    SvgRuns::AppendSpans(*text, runs, SvgRuns::CellPlacement(0),
                         [&](const DGTextItem& run) { return FontToStr(run.font, SvgRuns::ColorOf(run.textColor)); });
  }
  return group;
}
