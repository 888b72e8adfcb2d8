// A format gallery's chosen entry without a window: each part a gallery
// sets, a quick style and a page colour is one step that undo takes back
// to the saved document and redo gives again.
#include <functional>

#include <gtest/gtest.h>

#include "model/core/FormatCodes.h"
#include "model/document/page/DGPage.h"
#include "model/render/Theme.h"
#include "model/render/gallery/GalleryFormatEdit.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

struct GalleryPartCase {
  const char* name;
  unsigned code;
  std::function<void(ShapeFormat&)> entry;
};

// The codes the galleries file their steps with.
const GalleryPartCase kGalleryParts[] = {
    {"fill", FormatCodes::kFill,
     [](ShapeFormat& f) {
       f.m_fill.SetType(Paint::ePaintSolid);
       f.m_fill.SetSolidColor(DGColor(Gdiplus::Color(0xFF00FF00)));
     }},
    {"line weight", 101, [](ShapeFormat& f) { f.m_line.m_weight = 6; }},
    {"dash", 102, [](ShapeFormat& f) { f.m_line.m_dash.SetID(4); }},
    {"arrows", 109,
     [](ShapeFormat& f) {
       f.m_line.m_beginMarker.SetID(2);
       f.m_line.m_endMarker.SetID(5);
     }},
    {"line paint", 110, [](ShapeFormat& f) { f.m_line.m_paint.SetSolidColorForce(DGColor(255, 0, 0, 255)); }},
    {"preset shadow", FormatCodes::kEffect, [](ShapeFormat& f) { f.m_effect.SetPreShadow(5); }},
    {"shadow colour", 12,
     [](ShapeFormat& f) {
       f.m_effect.SetPreShadow(3);
       f.m_effect.SetColor(DGColor(255, 0, 128, 0));
     }},
};

// The shadow the boxes start with, so that its colour can change.
EffectFormat PresetShadow(int preset) {
  EffectFormat shadow;
  shadow.SetPreShadow(preset);
  return shadow;
}

class GalleryFormatEditTest : public saved_state::SavedStateTest {};

TEST_F(GalleryFormatEditTest, EachGalleryPartIsOneStepUndoneToTheSavedPage) {
  for (const GalleryPartCase& part : kGalleryParts) {
    DGRect& box = Box(100, 100);
    box.SetEffectFormat(PresetShadow(3), FormatCodes::kEffect);
    ShapeFormat entry;
    part.entry(entry);
    EXPECT_TRUE(RoundTrip(part.name, [&] { GalleryFormatEdit::ApplyPart(Manager(), box, entry, part.code); }));
  }
}

TEST_F(GalleryFormatEditTest, AQuickStyleIsOneStepUndoneToTheSavedPage) {
  DGRect& box = Box(100, 100);
  ShapeFormat style;
  TextFormat text;
  document.GetTheme().GetQuickShapeFormat(style, 20);
  document.GetTheme().GetQuickTextFormat(text, 20);
  EXPECT_TRUE(RoundTrip("quick style", [&] { GalleryFormatEdit::ApplyQuickStyle(Manager(), box, style, text); }));
}

TEST_F(GalleryFormatEditTest, APageColourIsOneStepUndoneToTheSavedPage) {
  EXPECT_TRUE(RoundTrip("page colour", [&] { GalleryFormatEdit::ApplyPageColor(document, *page, 0xFF3366CCu); }));
  Manager().Redo(1);
  EXPECT_EQ(page->GetPageBackColor(), 0xFF3366CCu);
}

}  // namespace
