#pragma once
// The floor-plan settings that the ribbon's floor-plan tab edits: the
// page's drawing scale, the thickness of its walls and the precision of
// its dimension shapes, read from the texts the user typed and applied as
// undo steps.
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
class DGPage;

namespace FloorPlanEdits {

constexpr float kMinScale = 0.00001f;
constexpr float kMaxScale = 100000;
constexpr float kMinThickness = 0.0001f;
constexpr float kMaxThickness = 10000;

// The number that the text's leading run of digits and points reads as;
// 0 when that run reads as no number.
double LeadingNumber(std::string_view text);
// A typed scale, limited to kMinScale … kMaxScale.
float ScaleFromText(std::string_view text);
// The wall-thickness display after the scale changed from `from` to `to`:
// its leading number rescaled and the unit name after a blank.
std::string RescaledThickness(std::string_view shown, float from, float to, const std::string& unit);

// A typed wall thickness as a real-world length in drawing pixels: a number
// with a unit in that unit, a bare number in the page's unit (inches on
// imperial pages); 0 for a text that does not read.
double RealThickness(const DGPage& page, const std::wstring& text);
// The thickness drawn on the page, at its scale, limited to
// kMinThickness … kMaxThickness.
float PageThickness(const DGPage& page, double real);
// A real-world thickness as the page shows lengths: feet and inches on
// imperial pages, else at the page's precision with its unit.
std::wstring ThicknessText(const DGPage& page, double real);

// A wall's "WallT" thickness (drawing pixels on the page) as the wall
// edit shows it: the real-world length in the page's unit, then a blank
// and the unit's name.
std::string WallThicknessShown(const DGPage& page, double wallThickness);

// The page's drawing scale, with the dimension texts that follow it, as
// one undo step named by the string id; false, with no step, when the
// scale stays (the same scale, or a guarded cell).
bool SetScale(DGPage& page, float scale, unsigned stepName);
// The thickness of every wall with a "WallT" shape-data row, as one undo
// step; false, with no step, when no wall has the row.
bool SetWallThickness(DGPage& page, const std::vector<DGItem*>& walls, float thickness);

// The precision code of a dimension-precision command; "0" for an id
// outside the list.
std::string PrecisionCode(int command);
// The page's dimension precision and the "Prec" row of every dimension
// shape of its active layer: one undo step when the layer has dimension
// shapes, none otherwise. Returns the area to repaint.
Gdiplus::RectF SetDimensionPrecision(DGPage& page, const std::string& code);

}  // namespace FloorPlanEdits
