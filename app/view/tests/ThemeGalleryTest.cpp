// The theme galleries on a document shown in a frame: a hovered entry
// changes what the view draws and leaves the document as saved, ending the
// preview draws the page as before, and a click on a theme is one undo
// step whose undo gives back the saved page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/view/CEditorView.h"
#include "app/view/GalleryThemes.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/render/Theme.h"
#include "model/render/ThemeScheme.h"
#include "model/render/ThemeText.h"
#include "model/render/format/DGColor.h"
#include "model/testing/SavedXml.h"
#include "model/undo/ActionManager.h"

namespace {

// A theme whose palette and line weights follow the step and base weight.
Theme Sample(const std::wstring& name, unsigned step, int weight) {
  Theme theme;
  theme.SetName(name);
  Gdiplus::Color colors[12];
  for (unsigned i = 0; i < 12; ++i) colors[i] = Gdiplus::Color(0xFF000000 | ((i + 1) * step));
  theme.GetThemeColor().SetColors(colors, 12);
  // The lines take an accent colour of the palette by reference.
  DGColor accent;
  accent.SetTintColor(colors[4], 0, 5);
  for (int row = 0; row < ThemeScheme::kRows; ++row) {
    theme.GetThemeEffect().RowAt(row).m_line.m_weight = static_cast<float>(weight + row);
    theme.GetThemeEffect().RowAt(row).m_line.m_paint.SetSolidColor(accent);
  }
  return theme;
}

class ThemeGalleryTest : public ShownViewFixture {
 protected:
  ThemeGalleryTest() {
    page = document.AppendPage(L"Page-1");
    for (const float x : {100.0f, 300.0f}) {
      auto* box = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
      page->GetActiveLayer()->AppendChild(box, true);
      box->SetRectSize({x, 100}, {x + 120, 180});
      box->GetFormat().SetQuickMaskForce(3);
    }
    // The boxes' looks are derived from the document's theme, as new
    // shapes' are.
    document.GetTheme() = Sample(L"Plain", 0x0A0F14, 1);
    document.ChangeTheme(document.GetTheme());
    Show("theme gallery");
  }

  ActionManager& Actions() { return document.GetActionManager(); }

  DGPage* page = nullptr;
  const Theme bold = Sample(L"Bold", 0x130B05, 6);
};

TEST_F(ThemeGalleryTest, AHoveredEntryIsDrawnAndLeavingDrawsThePageAsSaved) {
  const struct {
    const char* gallery;
    std::function<void(bool end)> hover;
  } cases[] = {
      {"theme", [&](bool end) { ApplyGalleryTheme(end ? nullptr : &bold, *view, true); }},
      {"colours", [&](bool end) { ApplyGalleryThemeColors(*view, end ? nullptr : &bold.GetThemeColor(), true); }},
      {"effects", [&](bool end) { ApplyGalleryThemeEffects(*view, end ? nullptr : &bold.GetThemeEffect(), true); }},
  };
  const std::string saved = SavedXml(*page);
  const std::vector<unsigned> before = Drawn();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gallery);
    c.hover(false);
    EXPECT_NE(Drawn(), before) << "the entry is previewed";
    EXPECT_EQ(SavedXml(*page), saved);
    c.hover(true);
    EXPECT_EQ(view->GetPreFormat(), 0u);
    EXPECT_EQ(Drawn(), before) << "the page as it was";
    EXPECT_EQ(SavedXml(*page), saved);
    EXPECT_EQ(Actions().GetUndoDepth(), 0) << "a preview files no step";
  }
}

TEST_F(ThemeGalleryTest, AChosenThemeIsOneStepThatDrawsAsItsPreview) {
  const std::string saved = SavedXml(*page);
  ApplyGalleryTheme(&bold, *view, true);
  const std::vector<unsigned> previewed = Drawn();
  ApplyGalleryTheme(nullptr, *view, true);
  ChooseGalleryTheme(bold, *view);
  EXPECT_EQ(Drawn(), previewed);
  EXPECT_EQ(document.GetTheme().GetName(), L"Bold");
  ASSERT_EQ(Actions().GetUndoDepth(), 1);
  Actions().Undo(1);
  EXPECT_EQ(SavedXml(*page), saved);
}

// A colour, effect or font set chosen is one step that also makes it the
// document theme's part; undo gives back the saved page and the part.
TEST_F(ThemeGalleryTest, AChosenThemePartIsOneStepBetweenTheSavedPages) {
  ThemeText fonts = document.GetTheme().GetThemeText();
  fonts.SetBaseTextColor(DGColor(Gdiplus::Color(0xFF102030)));
  const struct {
    const char* gallery;
    std::function<void()> choose;
    std::function<bool()> documentHasIt;
  } cases[] = {
      {"colours", [&] { ChooseGalleryThemeColors(bold.GetThemeColor(), *view); },
       [&] { return document.GetTheme().GetThemeColor() == bold.GetThemeColor(); }},
      {"effects", [&] { ChooseGalleryThemeEffects(bold.GetThemeEffect(), *view); },
       [&] { return document.GetTheme().GetThemeEffect() == bold.GetThemeEffect(); }},
      {"fonts", [&] { ChooseGalleryThemeFonts(fonts, *view); },
       [&] { return document.GetTheme().GetThemeText() == fonts; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gallery);
    const std::string saved = SavedXml(*page);
    c.choose();
    EXPECT_TRUE(c.documentHasIt());
    const std::string after = SavedXml(*page);
    ASSERT_EQ(Actions().GetUndoDepth(), 1);
    Actions().Undo(1);
    EXPECT_EQ(SavedXml(*page), saved);
    EXPECT_FALSE(c.documentHasIt());
    Actions().Redo(1);
    EXPECT_EQ(SavedXml(*page), after);
    EXPECT_TRUE(c.documentHasIt());
    Actions().Undo(1);
    Actions().EmptyRedoStack();
  }
}

TEST_F(ThemeGalleryTest, WithoutAnActivePageNothingIsPreviewed) {
  view->SetEditorDoc(nullptr);
  ApplyGalleryTheme(&bold, *view, true);
  ChooseGalleryTheme(bold, *view);
  ChooseGalleryThemeColors(bold.GetThemeColor(), *view);
  ChooseGalleryThemeEffects(bold.GetThemeEffect(), *view);
  ChooseGalleryThemeFonts(bold.GetThemeText(), *view);
  EXPECT_EQ(view->GetPreFormat(), 0u);
  EXPECT_EQ(Actions().GetUndoDepth(), 0);
}

}  // namespace
