#pragma once
// A page of items whose formats the format tests change: boxes with a
// text, pictures with adjustments of their own, texts measured with the
// pinned fonts.
#include <string>

#include <gtest/gtest.h>

#include "model/formula/sheet/DGTextSheet.h"
#include "model/picture/DGImage.h"
#include "model/render/ImageFormat.h"
#include "model/render/TextFormat.h"
#include "model/text/DGText.h"
#include "model/undo/tests/SavedStateRoundTrip.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace format_items {

inline TextFormat Colored(Gdiplus::ARGB color) {
  TextFormat format;
  format.m_color = DGColor(Gdiplus::Color(color));
  return format;
}

inline ImageFormat Adjusted(int brightness, int contrast, int recolor, int transparency) {
  ImageFormat format;
  format.m_brightness = brightness;
  format.m_contrast = contrast;
  format.m_recolor = recolor;
  format.m_transparency = transparency;
  return format;
}

class FormattedPage : public saved_state::SavedStateTest {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }

  // A box with a text block showing the text.
  DGRect& Labelled(float x, const std::wstring& text) {
    DGRect& box = Box(x, 100);
    DGText* block = box.GetTextSheet().GetAt(0);
    block->CreateTextFromPlainText(text);
    block->EvaluateFormula();
    return box;
  }
  // A picture item with its own adjustments.
  DGImage& Picture(float x) {
    DGImage& image = SavedStateTest::Picture(x);
    image.SetImageFormat(Adjusted(10, 20, 0x0000FF, 128), nullptr, DGImage::kFormatAll);
    return image;
  }
};

}  // namespace format_items
