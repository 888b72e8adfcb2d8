#pragma once
// The zoom a hyperlink asks for on arrival, as its ExtraInfo text names it:
// a percentage or one of the fits. The hyperlink dialog writes these texts.
#include <string>

struct LinkZoom {
  // The texts of the choices besides the percentages.
  static constexpr const wchar_t* kKeepText = L"No Change";
  static constexpr const wchar_t* kPageWidthText = L"Page Width";
  static constexpr const wchar_t* kDrawingText = L"Fit Drawing";
  static constexpr const wchar_t* kWholePageText = L"Whole Page";

  enum class Kind { kKeep, kFactor, kPageWidth, kDrawing, kWholePage };

  // A text that names no choice keeps the zoom.
  static LinkZoom FromText(const std::wstring& text);

  Kind kind = Kind::kKeep;
  // The zoom factor of kFactor.
  float factor = 1;
};
