#pragma once
// The zoom factors the drawing view steps through: the wheel's steps and the
// status bar's zoom slider, whose positions 1 to 20 stand for 10 % to 100 %
// in steps of 10 and then 130 % to 400 % in steps of 30.
#include <optional>
#include <string>

namespace ZoomScale {

constexpr int kSliderPositions = 20;

// The wheel's next step from zoom z: up for a positive direction, down for
// a negative one; z between two steps goes to the nearer step that way.
// Nothing at either end of the steps, outside them or for direction 0.
std::optional<float> NextWheelStep(float z, int direction);

// The percentage of a slider position: 10 at or below 0; nothing above 20.
std::optional<int> SliderPercent(int position);

// The slider position that shows zoom z: 1 below 10 %.
int SliderPosition(float z);

// The zoom as a whole percentage, rounded half away from zero.
int Percent(float z);

// The zoom that shows a page of that size (in drawing pixels) whole in a
// client area of that size (in device pixels), 20 pixels to spare on the
// tighter side, on a screen of that device scale.
float FitPage(int clientWidth, int clientHeight, float pageWidth, float pageHeight, float deviceScale);

// A percentage typed into the zoom dialog: the text cut to its leading run
// of digits and points, and the zoom that run stands for. Nothing when the
// run reads as no number, or as a zoom that is not above 0 and below 10.
struct TypedZoom {
  std::wstring text;
  float zoom;
};
std::optional<TypedZoom> ParseTypedPercent(const std::wstring& typed);

}  // namespace ZoomScale
