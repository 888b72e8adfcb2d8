#pragma once
// Measuring units and the conversions between them and drawing pixels.
// The drawing coordinate system counts 96 pixels to the inch but only 4 to
// the millimetre (24 mm make a drawing inch); sizes on real paper use 3.78
// pixels to the millimetre instead. Values are single precision, computed in
// double precision and rounded once.
#include <string>

// The numbers are those of the formula vocabulary's unit names.
enum DGUnits {
  DGUnit_MM = 10001,
  DGUnit_CM = 10002,
  DGUnit_M = 10003,
  DGUnit_MI = 10004,
  DGUnit_KM = 10005,
  DGUnit_YD = 10006,
  DGUnit_FT = 10007,
  DGUnit_IN = 10008,
  DGUnit_PT = 10009,
  DGUnit_PIXEL = 10010,
  DGUnit_DEG = 10011,
  DGUnit_RAD = 10012,
  DGUnit_DA = 10013,
};

// Units are passed as plain numbers: any number that is no length unit
// (degrees, radians, unknown names) leaves a value unchanged.
float GetPixelValue(float value, int unit);
float GetRealPixelValue(float value, int unit);
float PixelToUnit(float pixels, int unit);
float SwitchUnit(float value, int from, int to);

// The same, with the unit given by its name ("mm", "in", ...).
float GetPixelValue(float value, const char* unit);
float PixelToUnit(float pixels, const char* unit);

// Yards, feet and inches: 1:48 floor-plan scales and 8-tick grid tiles.
bool IsImperial(int unit);

// Pixel rounding of the view: half away from zero.
int RoundHalfAway(double value);

// "mm", "cm", ...; empty for a number the unit table does not hold.
std::wstring GetUnitName(int unit);

// The ruler and grid spacing of a unit at a zoom factor (1.0 = 100 %): a round
// step in the unit and its tick length in drawing pixels at that zoom. Rulers
// count 8 ticks to a step for inches and 10 otherwise. Units other than the
// lengths mm to in leave both outputs untouched.
void GetUnitSpaceInZoom(int unit, float zoom, int& tickPixels, float& step);
// The same spacing with the tick length unrounded, so that ticks and grid
// lines laid out from it stay true to the page at any zoom; false (and both
// outputs untouched) for units other than the lengths.
bool GetExactUnitSpaceInZoom(int unit, float zoom, double& tickPixels, float& step);
