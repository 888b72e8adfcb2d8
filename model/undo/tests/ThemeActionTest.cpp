// The theme steps, and the gallery choices that file them: a whole theme or one of its parts on one page or on
// every page, and a page's mind-map theme, each done, undone, redone and
// undone again against what the document saves; the step's page made
// active again.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "model/formula/sheet/DGTextSheet.h"
#include "model/render/ThemeScheme.h"
#include "model/render/mmTheme.h"
#include "model/text/DGText.h"
#include "model/undo/ThemeAction.h"
#include "model/undo/ThemeEdit.h"
#include "model/undo/tests/SavedStateRoundTrip.h"
#include "platform/gdiplus/text/FontSystem.h"

using Gdiplus::Color;
using saved_state::Edit;

namespace {

// Palette, line weights and font sizes that differ with the seed.
Theme Sample(int seed) {
  // The same seed gives the same theme, so tests can compare against known values. With seed 2,
  // row 0 has line weight 0 + 2 = 2 and font size 8 + 0 + 2 = 10.
  Theme theme;
  theme.SetName(L"Sample " + std::to_wstring(seed));
  Color colors[12];
  // The high byte keeps each colour opaque. The last entry is 12 * 16 = 192 (0xC0) for seed 1 and
  // 384 (0x180) for seed 2, so the palettes differ.
  for (int i = 0; i < 12; ++i) colors[i] = Color(0xFF000000 | static_cast<unsigned>((i + 1) * 16 * seed));
  theme.GetThemeColor().SetColors(colors, 12);
  for (int row = 0; row < ThemeScheme::kRows; ++row) {
    theme.GetThemeEffect().RowAt(row).m_line.m_weight = static_cast<float>(row + seed);
    theme.GetThemeText().FontSchemeAt(row).m_size = 8 + 2 * row + seed;
  }
  return theme;
}

class ThemeActionTest : public saved_state::SavedStateTest {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }

  // Two pages with a styled, labelled box each, their looks derived from
  // the document theme.
  ThemeActionTest() : second(document.AppendPage(L"Two")) {
    // Both boxes must exist before the theme is applied, or ChangeTheme would have no shapes to
    // restyle and a faulty undo could go unnoticed.
    Styled(*page);
    Styled(*second);
    document.GetTheme() = Sample(1);
    document.ChangeTheme(document.GetTheme());
  }

  void Styled(DGPage& on) {
    // The unchecked cast relies on CreateObject making a DGRect for this name.
    auto* box = static_cast<DGRect*>(on.CreateObject("Rectangle", true));
    on.GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize(Gdiplus::PointF(100, 100), Gdiplus::PointF(160, 140));
    box->GetFormat().SetQuickMaskForce(3);
    DGText* block = box->GetTextSheet().GetAt(0);
    block->CreateTextFromPlainText(L"styled");
    block->EvaluateFormula();
  }

  // Set in the initialiser list, which works because the base fixture, and with it the document,
  // is constructed first.
  DGPage* second;
};

TEST_F(ThemeActionTest, EachThemeChangeIsUndoneAndRedoneWhole) {
  const Theme next = Sample(2);
  // A reference to the document's own theme. The edits that assign to it change the pages' looks
  // and the document's record together, and undo has to restore both.
  Theme& kept = document.GetTheme();
  // Builds a maker for one kind of step. The kind and page scope are copied into the inner lambda,
  // since these parameters are gone by the time the round trip calls it; the theme outlives the
  // call and is used by reference.
  const auto step = [&](int kind, bool allPages) {
    return [&, kind, allPages] { return new ThemeAction(next, page, kind, L"Theme", allPages); };
  };
  const Edit edits[] = {
      {"whole theme on every page", step(ThemeAction::kWholeTheme, true),
       [&] {
         document.ChangeTheme(next);
         kept = next;
       }},
      {"whole theme on one page", step(ThemeAction::kWholeTheme, false),
       [&] {
         page->ApplyTheme(next);
         // The page also records the ID of its mind-map colours, which undo has to bring back
         // along with the look.
         page->SetMMThemeClrID(next.GetThemeColor().GetID());
         kept = next;
       }},
      {"colour scheme", step(ThemeAction::kColorScheme, false),
       [&] {
         page->ApplyThemeColor(next.GetThemeColor());
         kept.GetThemeColor() = next.GetThemeColor();
       }},
      {"effect scheme", step(ThemeAction::kEffectScheme, false),
       [&] {
         // The effects are combined with the colours the document has now, not those of the next
         // theme, as this edit changes the effect scheme alone.
         page->ApplyThemeEffect(next.GetThemeEffect(), kept.GetThemeColor());
         kept.GetThemeEffect() = next.GetThemeEffect();
       }},
      {"font scheme", step(ThemeAction::kFontScheme, false),
       [&] {
         page->ApplyThemeText(next.GetThemeText());
         kept.GetThemeText() = next.GetThemeText();
       }},
      {"mind-map theme", [&] { return new ThemeAction(page, L"Mind map"); }, [&] { page->SetMMTheme(7); }},
  };
  // A round trip ends undone, so each edit starts again from the Sample(1) look.
  for (const Edit& edit : edits) EXPECT_TRUE(RoundTrip(edit));
}

TEST_F(ThemeActionTest, APartUndoneOnAnotherPageMakesThatPageActive) {
  const Theme next = Sample(2);
  document.SetActivePage(second->GetID());
  // Taken while the second page is active and before any change, so it describes the state that
  // undo must reach.
  const std::string before = Snapshot();
  Manager().AddUndoAction(new ThemeAction(next, second, ThemeAction::kFontScheme, L"Fonts", false));
  second->ApplyThemeText(next.GetThemeText());
  document.GetTheme().GetThemeText() = next.GetThemeText();
  // Moving to the first page makes the undo run from the wrong page; the step has to switch back
  // to its own.
  document.SetActivePage(page->GetID());
  Manager().Undo(1);
  EXPECT_EQ(document.GetActivePage(), second);
  EXPECT_EQ(Snapshot(), before) << "the first page kept its look";
}

TEST_F(ThemeActionTest, AMindMapThemeAlternatesHoweverOftenItIsRepeated) {
  const int first = page->GetMMThemeID();
  // The step is filed before the change and is not told the new ID. Redo can therefore reach first
  // + 5 only if undo picks that value up from the page before putting the old one back. Three
  // rounds show that this exchange does not wear out.
  Manager().AddUndoAction(new ThemeAction(page, L"Mind map"));
  page->SetMMTheme(first + 5);
  for (int round = 0; round < 3; ++round) {
    Manager().Undo(1);
    EXPECT_EQ(page->GetMMThemeID(), first);
    Manager().Redo(1);
    EXPECT_EQ(page->GetMMThemeID(), first + 5);
  }
}

TEST_F(ThemeActionTest, StepsWithoutViewPageOrKnownKindFail) {
  ThemeAction loose(Sample(2), nullptr, ThemeAction::kWholeTheme, L"Theme", true);
  EXPECT_FALSE(loose.Execute());
  // Kind 9 matches none of the kinds used above, so the step has nothing it can restore and
  // reports failure.
  ThemeAction unknown(Sample(2), page, 9, L"Theme", false);
  EXPECT_FALSE(unknown.UnExecute());
  ThemeAction noView(Sample(2), page, ThemeAction::kWholeTheme, L"Theme", false);
  // The view is taken away after the step is built, which shows that the step looks for it when it
  // runs. It is put back below for the rest of the fixture's life.
  document.SetDGView(nullptr);
  EXPECT_FALSE(noView.UnExecute());
  document.SetDGView(&view);
}

// The gallery choices over the same pages: each is one step over every
// page, and the document keeps the theme or part it chose.
class ThemeEditTest : public ThemeActionTest {};

TEST_F(ThemeEditTest, EachChoiceIsOneStepUndoneAndRedone) {
  const Theme next = Sample(2);
  mmTheme mindMap(nullptr);
  // Three above the page's present ID, so that choosing it is a visible change.
  mindMap.SetID(page->GetMMThemeID() + 3);
  const struct {
    const char* name;
    std::function<void()> choose;
    std::function<bool()> kept;
  } cases[] = {
      {"whole theme", [&] { ThemeEdit::ChooseTheme(document, *page, next); },
       [&] { return document.GetTheme().GetName() == next.GetName(); }},
      {"colours", [&] { ThemeEdit::ChooseColors(document, *page, next.GetThemeColor()); },
       [&] { return document.GetTheme().GetThemeColor() == next.GetThemeColor(); }},
      {"effects", [&] { ThemeEdit::ChooseEffects(document, *page, next.GetThemeEffect()); },
       [&] { return document.GetTheme().GetThemeEffect().RowAt(0).m_line.m_weight == 2.0f; }},
      {"fonts", [&] { ThemeEdit::ChooseFonts(document, *page, next.GetThemeText()); },
       [&] { return document.GetTheme().GetThemeText().FontSchemeAt(0).m_size == 10; }},
      {"mind-map theme", [&] { ThemeEdit::ChooseMindMapTheme(document, *second, &mindMap); },
       [&] { return second->GetMMThemeID() == mindMap.GetID(); }},
  };
  // The round trip ends undone, so the choice is redone before its check and undone afterwards to
  // give the next case the same start. The checks for effects and fonts expect row 0 of Sample(2):
  // weight 2 and size 10.
  for (const auto& c : cases) {
    EXPECT_TRUE(RoundTrip(c.name, c.choose));
    Manager().Redo(1);
    EXPECT_TRUE(c.kept()) << c.name;
    Manager().Undo(1);
  }
}

TEST_F(ThemeEditTest, NoMindMapThemeKeepsThePagesThemeBehindItsStep) {
  const int kept = page->GetMMThemeID();
  // Choosing no theme still files a step, so the depth becomes 1 although the page's ID stays as
  // it was.
  ThemeEdit::ChooseMindMapTheme(document, *page, nullptr);
  EXPECT_EQ(Manager().GetUndoDepth(), 1);
  EXPECT_EQ(page->GetMMThemeID(), kept);
}

}  // namespace
