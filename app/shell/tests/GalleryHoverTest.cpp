// The ribbon galleries' hover and click at the program's frame, for a
// gallery placed anywhere under it: a hovered theme is previewed on the
// active drawing and named in the status bar without touching the
// document, leaving the entries ends the preview and empties the status
// text, a clicked theme is one undo step, and a gallery without previews
// changes nothing. The colour, font and effect sets do the same, and the
// chosen user theme can be deleted for good while a predefined one stays;
// the shadow colour and no fill preview too, and the theme list is saved
// on the user's word.
#include <gtest/gtest.h>

#include <wx/event.h>
#include <wx/ribbon/gallery.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/CMainStatusBar.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/RibbonEvents.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/view/CEditorView.h"
#include "app/view/GalleryFormats.h"
#include "app/view/events/ThemePartDefinedEvent.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/TempFileManager.h"
#include "model/geometry/DGRect.h"
#include "model/render/DGWatermark.h"
#include "model/render/ThemeTexts.h"
#include "model/render/format/Paint.h"
#include "model/render/gallery/HatchStrip.h"
#include "model/testing/SavedXml.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"

namespace {

// The index of the status bar field that StatusText() reads and that a test fills with a marker
// text.
constexpr int kInformationField = 2;

// Item numbers mean different things in different galleries. In the theme gallery item 0 is the
// document's own theme, so item n is position n - 1 in the frame's list: item 2 is themes[1]. The
// galleries of colour, font and effect sets have no such first entry, and item 1 is the set at
// position 1.
class GalleryHoverTest : public EditorAppFixture {
 protected:
  void SetUp() override {
    EditorAppFixture::SetUp();
    ASSERT_TRUE(Start({WritePackage("hovered.dgdx").wstring()}));
    // The list belongs to the frame, so it can be filled only after Start().
    Themes& themes = CMainFrame::Get()->GetThemes();
    // Two added themes make sure that positions 0 and 1 exist. The tests read the names back by
    // position and so do not depend on where AddTheme puts a theme.
    for (const wchar_t* name : {L"Ocean", L"Ember"}) {
      Theme theme;
      theme.SetName(name);
      themes.AddTheme(theme);
    }
  }
  // A gallery of the id straight under the frame, with one item more than
  // the theme list has positions.
  CRibbonListButton& Gallery(int id) {
    // The frame is the parent and deletes the gallery with its other children, so a test need not
    // free it. Tests that make several in a loop destroy each one at the end of its round.
    auto* gallery = new CRibbonListButton(CMainFrame::Get(), id);
    // The same three labels serve for galleries of other ids too, because the tests address the
    // items by position and not by label.
    gallery->SetItems(L"Themes", {L"Document", L"Ember", L"Ocean"}, gallery::CreateHatchGalleryImage(0xFF0000FF),
                      gallery::kHatchCell);
    return *gallery;
  }
  static void Send(CRibbonListButton& gallery, wxEventType type, int item) {
    // A negative item gives an event without an item, which is how a gallery tells that the
    // pointer has left its entries.
    wxRibbonGalleryEvent event(type, gallery.GetId(), &gallery,
                               item >= 0 ? gallery.GetItem(static_cast<unsigned>(item)) : nullptr);
    event.SetEventObject(&gallery);
    // The event starts at the gallery and, being a command event, travels up to its parent, so the
    // frame's handlers get it as they would from a gallery on the ribbon.
    gallery.ProcessWindowEvent(event);
  }
  // Asks the frame's update handler whether the delete command is available. The id is a parameter
  // because the colour sets have a delete command of their own.
  static bool DeleteEnabled(int id = CommandIds::kDeleteUserTheme) {
    wxUpdateUIEvent update(id);
    CMainFrame::Get()->ProcessWindowEvent(update);
    return update.GetEnabled();
  }
  static wxString StatusText() { return CMainFrame::Get()->GetMainStatusBar()->GetStatusText(kInformationField); }
  DGDocument& Document() { return *ActiveView()->GetEditorDoc(); }
};

TEST_F(GalleryHoverTest, AHoveredThemeIsPreviewedNamedAndEndedWithoutAStep) {
  CRibbonListButton& gallery = Gallery(CommandIds::kThemeGallery);
  // The page is kept as saved text, so the comparison at the end catches a change in whatever is
  // written to a file.
  const std::string saved = SavedXml(*ActiveView()->GetActivePage());
  const Themes& themes = CMainFrame::Get()->GetThemes();
  for (const int item : {1, 2}) {
    SCOPED_TRACE(item);
    // Item 2 is hovered without leaving item 1 first, so a new preview has to replace the running
    // one.
    Send(gallery, wxEVT_RIBBONGALLERY_HOVER_CHANGED, item);
    ASSERT_TRUE(ActiveView()->GetPreviewTheme());
    EXPECT_EQ(ActiveView()->GetPreviewTheme()->GetName(), themes[item - 1].GetName());
    // The name is searched for within the text, which may hold more than the name.
    EXPECT_NE(StatusText().ToStdWstring().find(themes[item - 1].GetName()), std::wstring::npos) << StatusText();
  }
  Send(gallery, wxEVT_RIBBONGALLERY_HOVER_CHANGED, 0);
  EXPECT_EQ(StatusText(), wxString()) << "the document's own theme";
  // Hovering item 2 fills the status text again; otherwise the leave that follows would find it
  // already empty and prove nothing.
  Send(gallery, wxEVT_RIBBONGALLERY_HOVER_CHANGED, 2);
  Send(gallery, wxEVT_RIBBONGALLERY_HOVER_CHANGED, -1);
  EXPECT_EQ(StatusText(), wxString());
  EXPECT_EQ(SavedXml(*ActiveView()->GetActivePage()), saved);
  EXPECT_EQ(Document().GetActionManager().GetUndoDepth(), 0);
}

TEST_F(GalleryHoverTest, AClickedThemeIsOneStep) {
  CRibbonListButton& gallery = Gallery(CommandIds::kThemeGallery);
  // Item 2 of the gallery is position 1 of the list. The name is copied before the click, to be
  // compared with the document's theme afterwards.
  const std::wstring chosen = CMainFrame::Get()->GetThemes()[1].GetName();
  // Clicking the document's own theme changes nothing and must not leave an empty undo step.
  Send(gallery, wxEVT_RIBBONGALLERY_CLICKED, 0);
  EXPECT_EQ(Document().GetActionManager().GetUndoDepth(), 0) << "the document's own theme";
  Send(gallery, wxEVT_RIBBONGALLERY_CLICKED, 2);
  EXPECT_EQ(Document().GetTheme().GetName(), chosen);
  EXPECT_EQ(Document().GetActionManager().GetUndoDepth(), 1);
}

TEST_F(GalleryHoverTest, EachGalleryPreviewsItsOwnWayAndOthersChangeNothing) {
  const struct {
    int id;
    // Tells whether the view holds this gallery's kind of preview. It is asked after the pointer
    // has left, so it relies on the view still keeping the last previewed theme or watermark once
    // the preview is over.
    std::function<bool()> previewed;
  } cases[] = {
      {CommandIds::kThemeGallery, [] { return ActiveView()->GetPreviewTheme() != nullptr; }},
      {CommandIds::kWatermarkGallery,
       [] { return ActiveView()->GetPreviewWatermark().GetType() == DGWatermark::kTypeText; }},
      {CommandIds::kInsertSymbolGallery, [] { return false; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // The marker shows who touched the field: a known gallery empties it on leaving, while one
    // without previews must leave it as it was.
    CMainFrame::Get()->GetMainStatusBar()->SetStatusText(L"before", kInformationField);
    CRibbonListButton& gallery = Gallery(c.id);
    Send(gallery, wxEVT_RIBBONGALLERY_HOVER_CHANGED, 1);
    Send(gallery, wxEVT_RIBBONGALLERY_HOVER_CHANGED, -1);
    const bool known = c.id != CommandIds::kInsertSymbolGallery;
    EXPECT_EQ(c.previewed(), known);
    EXPECT_EQ(StatusText(), known ? wxString() : wxString("before")) << "an unknown gallery leaves the status bar";
    // The gallery goes before the next round puts another one under the frame.
    gallery.Destroy();
  }
  // The watermark was previewed in the loop, yet the document itself must still have none.
  EXPECT_EQ(Document().GetWatermark().GetType(), DGWatermark::kTypeNone);
  EXPECT_EQ(Document().GetActionManager().GetUndoDepth(), 0);
}

TEST_F(GalleryHoverTest, AThemePartIsPreviewedWithoutAStepAndAppliedAsOne) {
  const ThemeLists& lists = CMainFrame::Get()->GetThemeLists();
  // This refers to the document's own theme and is not a copy, so the same variable shows the old
  // set before a click and the new one after it.
  const Theme& theme = Document().GetTheme();
  const struct {
    int id;
    unsigned mode;
    std::function<bool(const Theme&)> hasSecondSet;
  } cases[] = {
      {CommandIds::kThemeColorGallery, CEditorView::kPreviewThemeColors,
       [&](const Theme& t) { return t.GetThemeColor() == lists.GetColorSets()[1]; }},
      {CommandIds::kThemeFontGallery, CEditorView::kPreviewThemeFonts,
       [&](const Theme& t) { return t.GetThemeText() == lists.GetFontSets()[1]; }},
      {CommandIds::kThemeEffectGallery, CEditorView::kPreviewThemeEffects,
       [&](const Theme& t) { return t.GetThemeEffect() == lists.GetEffectSets()[1]; }},
  };
  int steps = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    CRibbonListButton& gallery = Gallery(c.id);
    // The text is taken anew in each round, because the click of the round before has changed the
    // document.
    const std::string saved = SavedXml(*ActiveView()->GetActivePage());
    // If the document already had the second set, neither the preview nor the click could be told
    // from no change.
    ASSERT_FALSE(c.hasSecondSet(theme)) << "the shipped lists give the document another set";
    Send(gallery, wxEVT_RIBBONGALLERY_HOVER_CHANGED, 1);
    EXPECT_EQ(ActiveView()->GetPreFormat(), c.mode);
    ASSERT_TRUE(ActiveView()->GetPreviewTheme());
    EXPECT_TRUE(c.hasSecondSet(*ActiveView()->GetPreviewTheme()));
    Send(gallery, wxEVT_RIBBONGALLERY_HOVER_CHANGED, -1);
    // A preview mode of 0 means that no preview is running.
    EXPECT_EQ(ActiveView()->GetPreFormat(), 0U);
    EXPECT_EQ(SavedXml(*ActiveView()->GetActivePage()), saved);
    EXPECT_EQ(Document().GetActionManager().GetUndoDepth(), steps);
    Send(gallery, wxEVT_RIBBONGALLERY_CLICKED, 1);
    EXPECT_EQ(ActiveView()->GetPreFormat(), 0U);
    EXPECT_TRUE(c.hasSecondSet(theme));
    // The depth grows by one per gallery, to 1, 2 and 3, as the three parts are applied to the
    // same document.
    EXPECT_EQ(Document().GetActionManager().GetUndoDepth(), ++steps);
    gallery.Destroy();
  }
}

TEST_F(GalleryHoverTest, TheChosenUserThemeIsDeletedForGoodAndAPredefinedOneStays) {
  Themes& themes = CMainFrame::Get()->GetThemes();
  const std::wstring user = themes[0].GetName();
  const std::wstring predefined = themes[1].GetName();
  // Position 1 is marked as predefined and position 0 stays a user theme, so the two rules can be
  // tested on neighbours.
  themes.GetThemeAt(1)->SetPreDefine(true);
  const int count = themes.GetCount();
  CRibbonListButton& gallery = Gallery(CommandIds::kThemeGallery);
  EXPECT_FALSE(DeleteEnabled()) << "no theme chosen";

  // Item 2 is the predefined theme at position 1. The command is run even though it is disabled,
  // to show that the handler itself refuses too.
  Send(gallery, wxEVT_RIBBONGALLERY_CLICKED, 2);
  EXPECT_FALSE(DeleteEnabled());
  RunCommand(CommandIds::kDeleteUserTheme);
  EXPECT_EQ(themes.GetCount(), count);
  EXPECT_EQ(themes[1].GetName(), predefined);

  // Item 1 is the user theme at position 0. Once it is deleted, the predefined theme moves up from
  // position 1 to 0.
  Send(gallery, wxEVT_RIBBONGALLERY_CLICKED, 1);
  EXPECT_TRUE(DeleteEnabled());
  RunCommand(CommandIds::kDeleteUserTheme);
  EXPECT_EQ(themes.GetCount(), count - 1);
  EXPECT_EQ(themes[0].GetName(), predefined);
  EXPECT_FALSE(DeleteEnabled()) << "the chosen item went with its theme";

  // The file is parsed into a separate list, so the checks see what was written and not what the
  // frame still holds.
  Themes saved;
  ASSERT_TRUE(saved.Parse(TempFileManager::GetUserConfigDirName() + L"Themes.xml"));
  // With five themes at the start, the frame's list would hold four after the deletion and the
  // file three, since the predefined one is not written.
  EXPECT_EQ(saved.GetCount(), count - 2) << "neither the deleted nor the predefined theme is written";
  EXPECT_FALSE(saved.GetThemeByName(user));
  EXPECT_FALSE(saved.GetThemeByName(predefined));
}

TEST_F(GalleryHoverTest, TheChosenUserColourSetIsDeletedForGood) {
  ThemeColors& sets = CMainFrame::Get()->GetThemeLists().GetColorSets();
  const int count = sets.GetCount();
  // Item 1 is position 1 here, so the list needs at least two sets.
  ASSERT_GE(count, 2);
  // The name is copied, because the set it comes from is about to be deleted.
  const std::wstring chosen = sets[1].GetName();
  CRibbonListButton& gallery = Gallery(CommandIds::kThemeColorGallery);
  EXPECT_FALSE(DeleteEnabled(CommandIds::kDeleteColorSet)) << "no set chosen";
  Send(gallery, wxEVT_RIBBONGALLERY_CLICKED, 1);
  EXPECT_TRUE(DeleteEnabled(CommandIds::kDeleteColorSet));
  RunCommand(CommandIds::kDeleteColorSet);
  EXPECT_EQ(sets.GetCount(), count - 1);
  EXPECT_FALSE(sets.GetThemeClrByName(chosen));
  ThemeColors saved;
  ASSERT_TRUE(saved.Parse(TempFileManager::GetUserConfigDirName() + L"ThemeColors.xml"));
  // The file has as many sets as the frame's list, so just the deleted one is absent from it.
  EXPECT_EQ(saved.GetCount(), count - 1);
  EXPECT_FALSE(saved.GetThemeClrByName(chosen));
}

// The text format sheet's new font set, as the view tells it.
TEST_F(GalleryHoverTest, ADefinedFontSetGoesToTheFrontAndIsSaved) {
  ThemeTexts& sets = CMainFrame::Get()->GetThemeLists().GetFontSets();
  const int count = sets.GetCount();
  // A copy of an existing set has valid contents, and the new name tells it apart from the
  // original.
  ThemeText defined = sets[0];
  defined.SetName(L"DejaVu Sans");
  // The event is handed straight to the frame, without opening the sheet. It is sent twice with
  // the same name, which is how the second set comes to need another one.
  FontSetDefinedEvent told(defined);
  CMainFrame::Get()->ProcessWindowEvent(told);
  ASSERT_EQ(sets.GetCount(), count + 1);
  EXPECT_EQ(sets[0].GetName(), L"DejaVu Sans");
  // The file is read before the second event, so it is expected to begin with the plain name.
  ThemeTexts saved;
  ASSERT_TRUE(saved.Parse(TempFileManager::GetUserConfigDirName() + L"ThemeFonts.xml"));
  EXPECT_EQ(saved.GetThemeTxtAt(0)->GetName(), L"DejaVu Sans");
  // A name taken already gets a "1" appended.
  CMainFrame::Get()->ProcessWindowEvent(told);
  EXPECT_EQ(sets[0].GetName(), L"DejaVu Sans1");
}

// The theme definition sheet's new effect set and kept theme, as the view
// tells them: each goes to the front of its list, which is saved.
TEST_F(GalleryHoverTest, ADefinedEffectSetAndThemeGoToTheFrontAndAreSaved) {
  ThemeLists& lists = CMainFrame::Get()->GetThemeLists();
  ThemeEffect effectSet = lists.GetEffectSets()[0];
  effectSet.SetName(L"Evening");
  // The copy may bring the predefined mark along from the set it was made from. It is cleared so
  // that the new set counts as the user's own, as predefined themes are left out when their list
  // is saved.
  effectSet.SetPreDefine(false);
  EffectSetDefinedEvent toldEffects(effectSet);
  CMainFrame::Get()->ProcessWindowEvent(toldEffects);
  EXPECT_EQ(lists.GetEffectSets()[0].GetName(), L"Evening");
  ThemeEffects savedEffects;
  ASSERT_TRUE(savedEffects.Parse(TempFileManager::GetUserConfigDirName() + L"ThemeEffects.xml"));
  EXPECT_EQ(savedEffects.GetThemeEffAt(0)->GetName(), L"Evening");

  // A new theme counts as a user theme without further setting, so this one needs no mark cleared.
  Theme theme;
  theme.SetName(L"Own Quayside");
  ThemeDefinedEvent toldTheme(theme);
  CMainFrame::Get()->ProcessWindowEvent(toldTheme);
  EXPECT_EQ(lists.GetThemes()[0].GetName(), L"Own Quayside");
  Themes savedThemes;
  ASSERT_TRUE(savedThemes.Parse(TempFileManager::GetUserConfigDirName() + L"Themes.xml"));
  EXPECT_EQ(savedThemes[0].GetName(), L"Own Quayside");
}

}  // namespace

// The colour buttons' further entries preview too: a shadow colour under
// the pointer in the shadow's palette, and "No Fill" under the fill
// button's colours; leaving ends the preview and neither files a step.
TEST_F(GalleryHoverTest, TheShadowColourAndNoFillArePreviewedWithoutAStep) {
  DGPage& page = *ActiveView()->GetActivePage();
  auto* box = static_cast<DGRect*>(page.CreateObject("Rectangle", true));
  page.GetActiveLayer()->AppendChild(box, true);
  box->SetRectSize({100, 100}, {220, 180});
  // The box gets a solid fill, so that a preview of no fill differs from what it really has.
  box->GetFillFormat().SetSolidColor(DGColor(255, 0, 128, 0));
  // The previews concern the selected shape, so the box is selected through the tool, as a click
  // would do, and the next line makes sure that it worked.
  ActiveView()->GetToolSet()->GetActiveTool()->SelectObject(box);
  ASSERT_EQ(ActiveView()->GetActiveObj(), box);
  // The depth is read after the box is set up, so the test does not depend on whether creating it
  // filed a step.
  const int steps = Document().GetActionManager().GetUndoDepth();
  // The number in the event has two meanings: for the shadow button it is the colour under the
  // pointer, for "No Fill" the entry. In both cases -1 says that the pointer has left.
  const auto highlight = [](int id, int colourOrEntry) {
    wxCommandEvent event(EVT_RIBBON_HIGHLIGHT_ITEM, id);
    event.SetInt(colourOrEntry);
    CMainFrame::Get()->ProcessWindowEvent(event);
  };
  // Red is in the lowest byte, so 0x0000FF must reach the shadow as red 255, green 0 and blue 0.
  highlight(CommandIds::kShadowColorButton, 0x0000FF);
  EXPECT_EQ(ActiveView()->GetPreFormat(), kPreviewShadowColor);
  const DGColor shadow = ActiveView()->GetPreviewShapeFormat().m_effect.GetColor();
  EXPECT_EQ(std::make_tuple(shadow.GetR(), shadow.GetG(), shadow.GetB()), std::make_tuple(0xFF, 0, 0));
  highlight(CommandIds::kShadowColorButton, -1);
  EXPECT_EQ(ActiveView()->GetPreFormat(), 0u);

  // The 0 stands for an entry under the pointer and must start a preview; it must not be taken for
  // the -1 of leaving.
  highlight(CommandIds::kNoFill, 0);
  EXPECT_EQ(ActiveView()->GetPreFormat(), kPreviewFill);
  EXPECT_EQ(ActiveView()->GetPreviewShapeFormat().m_fill.GetType(), Paint::ePaintNone);
  EXPECT_NE(box->GetFormat().m_fill.GetType(), Paint::ePaintNone) << "only previewed";
  highlight(CommandIds::kNoFill, -1);
  EXPECT_EQ(ActiveView()->GetPreFormat(), 0u);
  EXPECT_EQ(Document().GetActionManager().GetUndoDepth(), steps);
}

// The theme gallery's "Save Current Theme" writes the theme list for the
// next start and says so.
TEST_F(GalleryHoverTest, SavingTheThemesWritesTheListAndSaysSo) {
  // The answer has to be set before the command runs, because the message comes up while the
  // command is being handled.
  answers.messageAnswer = wxID_OK;
  RunCommand(CommandIds::kSaveThemes);
  Themes saved;
  ASSERT_TRUE(saved.Parse(TempFileManager::GetUserConfigDirName() + L"Themes.xml"));
  EXPECT_EQ(saved[0].GetName(), CMainFrame::Get()->GetThemes()[0].GetName());
  // Comparing the whole list shows that this is the one message given.
  EXPECT_EQ(answers.messages, std::vector<std::wstring>{L"The themes were saved."});
}
