#pragma once
// What the watermark dialog shows and stores, without its window: the
// dialog's values read from a watermark, the rules of its scale and size
// boxes, and the values written back into the watermark.
#include <string>
#include <vector>

#include "platform/gdiplus/drawing/Color.h"

class DGWatermark;

namespace WatermarkDialogValues {

// The scale box's fixed entries after the first (automatic), each read as
// the percentage it names.
extern const std::vector<std::wstring> kScaleTexts;
// The size box's entries, "Auto" first.
extern const std::vector<std::wstring> kSizeTexts;
// The font a watermark without one is shown with.
inline constexpr const wchar_t* kDefaultFont = L"Arial";
// The largest percentage the scale box takes.
inline constexpr double kLargestScalePercent = 10000;

struct Values {
  int type = 0;
  int mode = 0;
  bool gray = true;
  bool halfTransparent = true;
  float zoom = -1;
  std::wstring picturePath;
  std::wstring text;
  std::wstring fontName;
  // The size box's text.
  std::wstring sizeText;
  Gdiplus::ARGB color = 0xFF808080;
};

// The dialog's values for the watermark; the text is empty when the
// watermark has none (the dialog then shows its first suggestion).
Values Read(const DGWatermark& watermark);

// The zoom of a typed scale: the text's leading run of digits and points
// read as a percentage, at most kLargestScalePercent; -1 (automatic) for
// text that starts with no number.
float ZoomOfScaleText(const std::wstring& text);
// The scale box's text for a zoom other than automatic: the percentage
// rounded to a whole number, halves away from zero, then " %".
std::wstring ScaleText(float zoom);

// The size box's entry that a typed size selects: the first whose text
// begins with it (any letter case), searched from the second entry to the
// last and then the first; 0 ("Auto") when none does.
int SizeEntryFor(const std::wstring& typed);
// The font size the size box's text gives: its leading whole number, 0
// (fitted to the page) for "Auto" or text without one.
int FontSizeOf(const std::wstring& sizeText);

// Writes the values of the chosen type into the watermark; the values of
// the other type stay as they were. A picture comes from its file; without
// a chosen file a picture watermark keeps the picture it has.
void Apply(const Values& values, DGWatermark& watermark);

}  // namespace WatermarkDialogValues
