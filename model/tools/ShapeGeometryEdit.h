#pragma once
// The geometry of an item as rows of a property list beside its shape
// data: the centre's position, the angle, the width and the height, and
// the edits of those rows. Lengths show and read in the page's unit; an
// edit of a multiple selection measures its reference member and changes
// every member. Each edit is one undo step, also when nothing changed.
#include <optional>
#include <string>
#include <vector>

#include "model/tools/ShapeDataEdit.h"

namespace ShapeGeometry {

inline constexpr wchar_t kXPos[] = L"X Pos";
inline constexpr wchar_t kYPos[] = L"Y Pos";
inline constexpr wchar_t kAngle[] = L"Angle";
inline constexpr wchar_t kWidth[] = L"Width";
inline constexpr wchar_t kHeight[] = L"Height";

// The item positions and sizes are measured on: a selection's reference
// member, else the item itself.
DGItem& MeasuredItem(DGItem& item);

// The rows in the order X Pos, Y Pos, Angle, Width, Height; a floor-plan
// wall has no height row. Angles show in degrees followed by `degrees`.
// None for an item on no page.
std::vector<ShapeDataRow> RowsOf(DGItem& item, const std::wstring& degrees);

// Applies the text typed into the named row to the item (a multiple
// selection changes each member) and answers the area to repaint. Nothing,
// and no step, for a row name that is no geometry row, an item on no page,
// a length without a digit and a width or height of zero or less. The text
// comes back as the row shows it afterwards: a position within 0.1 of the
// current one moves nothing and keeps the typed text.
std::optional<Gdiplus::RectF> Apply(DGItem& item, const std::wstring& row, std::wstring& text,
                                    const std::wstring& degrees);

// The whole geometry at once, as the size and position dialog applies it,
// in model lengths: every member that differs takes the size and turns to
// the angle, then all move by what brings the measured centre to the
// position (unless that is within 0.05), so that a turn about the pin does
// not carry the centre off what was typed. One undo step whatever changed; the area to repaint, line jumps included.
// Nothing for an item on no page or a side of zero or less.
struct Placement {
  Gdiplus::PointF centre;
  float width = 0;
  float height = 0;
  float angle = 0;
};
std::optional<Gdiplus::RectF> ApplyPlacement(DGItem& item, const Placement& placement);

// The angle of a typed text: its leading digits and points, so that a sign
// or anything else ends it. Empty, zero or less reads as 0.000001; above
// 3.4e38 as 3.4e38.
double ParseAngle(const std::wstring& text);

}  // namespace ShapeGeometry
