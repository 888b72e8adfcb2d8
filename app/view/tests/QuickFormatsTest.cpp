// The quick formats of the selected shapes on a document shown in a frame:
// each command is one undo step whose undo gives back the page as saved
// before and whose redo the page after it; without a selection, or with a
// gallery item that does not exist, nothing changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/events/HelpTopicEvent.h"
#include "app/view/tests/PictureFileAnswer.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/geometry/DGRect.h"
#include "model/picture/DGImage.h"
#include "model/render/EffectFormat.h"
#include "model/render/TextFormat.h"
#include "model/render/Theme.h"
#include "model/render/imaging/ImageUtil.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
#include "model/undo/ActionManager.h"
#include "platform/core/Folders.h"
#include "platform/testing/TestFolder.h"

namespace {

// Each test drives the quick format commands through the shown view, then checks the shape's
// format, the page's saved XML and the depth of the undo stack. The constructor puts two light
// blue boxes on one page before the view opens, and this set-up leaves no undo step, so the depths
// counted later belong to the commands alone. The usual path is to select, run a command and read
// the format back. Tests that look at the box after an undo store its ID in firstID beforehand and
// go through First(); the plain pointers are read only where no undo has run.
class QuickFormatsTest : public ShownViewFixture {
 protected:
  // The order matters: Box() appends to the page's active layer, so the page comes first, and the
  // view is shown last so that it opens on the finished page.
  QuickFormatsTest() {
    page = document.AppendPage(L"Page-1");
    first = Box(100);
    second = Box(300);
    Show("quick formats");
  }

  // Makes a box 100 wide and 80 high with its left edge at x: Box(100) covers 100 to 200 across
  // and Box(300) covers 300 to 400, so the two never overlap.
  DGRect* Box(float x) {
    auto* box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({x, 100}, {x + 100, 180});
    // Opaque, with red 0x80, green 0xC0 and blue 0xFF. The colour dialog test expects exactly this
    // value back, so a change here must be made there too.
    box->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFF80C0FF)));
    return box;
  }
  ActionManager& Actions() { return document.GetActionManager(); }
  // The first box as the page holds it now; an undo may have replaced it.
  DGItem& First() { return *page->GetObjectByID(firstID)->ObjToItem(); }

  DGPage* page = nullptr;
  // Set once by the constructor and not refreshed, so after an undo it may no longer be the box on
  // the page.
  DGRect* first = nullptr;
  DGRect* second = nullptr;
  // Stays 0 until a test stores the box's ID; First() looks the box up by it and must not be
  // called earlier.
  unsigned long firstID = 0;
};

// Runs every case on the same page, each starting from the state the one before restored.
TEST_F(QuickFormatsTest, EachCommandIsOneStepBetweenTheSavedPages) {
  firstID = first->GetID();
  const struct {
    const char* name;
    int command;
    // A gallery item counted from zero, or a colour with red in the lowest byte: 0x0000FF must
    // arrive as ARGB 0xFFFF0000 and 0xFF0000 as 0xFF0000FF. Stored numbers may differ from the
    // item: quick style item 5 gives index 6, and dash item 2 gives ID 3.
    int chosen;
    // Tells whether the intended property changed; the comparison of the saved pages alone would
    // accept any change.
    std::function<bool(const ShapeFormat&)> done;
  } cases[] = {
      {"shadow on", CommandIds::kShadowToggle, 0,
       [](const ShapeFormat& f) { return f.m_effect.GetMode() == Shadow::kOuter; }},
      {"shadow up", CommandIds::kShadowUp, 0, [](const ShapeFormat& f) { return f.m_effect.OffsetY == -2; }},
      {"shadow left", CommandIds::kShadowLeft, 0, [](const ShapeFormat& f) { return f.m_effect.OffsetX == -2; }},
      {"shadow right", CommandIds::kShadowRight, 0, [](const ShapeFormat& f) { return f.m_effect.OffsetX == 2; }},
      {"shadow down", CommandIds::kShadowDown, 0, [](const ShapeFormat& f) { return f.m_effect.OffsetY == 2; }},
      {"no fill", CommandIds::kNoFill, 0, [](const ShapeFormat& f) { return f.m_fill.GetType() == Paint::ePaintNone; }},
      {"no line", CommandIds::kNoLine, 0,
       [](const ShapeFormat& f) { return f.m_line.m_paint.GetType() == Paint::ePaintNone; }},
      {"thinnest line", CommandIds::kLineWeightGallery, 0,
       [](const ShapeFormat& f) { return f.m_line.m_weight == 0.25f; }},
      {"heaviest line", CommandIds::kLineWeightGallery, 8, [](const ShapeFormat& f) { return f.m_line.m_weight == 6; }},
      {"red fill", CommandIds::kFillColorButton, 0x0000FF,
       [](const ShapeFormat& f) { return f.m_fill.GetColorAt(0).ToColor().GetValue() == 0xFFFF0000u; }},
      {"fill gradient", CommandIds::kFillGradientGallery, 1,
       [](const ShapeFormat& f) { return f.m_fill.IsGradient() && f.m_fill.GetLinearAngle() == 45; }},
      {"hatch", CommandIds::kHatchGallery, 3,
       [](const ShapeFormat& f) { return f.m_fill.GetType() == Paint::ePaintHatch && f.m_fill.GetHatchIdx() == 3; }},
      {"blue line", CommandIds::kLineColorButton, 0xFF0000,
       [](const ShapeFormat& f) { return f.m_line.m_paint.GetColorAt(0).ToColor().GetValue() == 0xFF0000FFu; }},
      {"line gradient", CommandIds::kLineGradientGallery, 22,
       [](const ShapeFormat& f) { return f.m_line.m_paint.GetGradientType() == Paint::eGradientRadial; }},
      {"dash", CommandIds::kLineDashGallery, 2, [](const ShapeFormat& f) { return f.m_line.m_dash.GetID() == 3; }},
      {"arrows", CommandIds::kArrowGallery, 6,
       [](const ShapeFormat& f) { return f.m_line.m_beginMarker.GetID() == 16 && f.m_line.m_endMarker.GetID() == 16; }},
      {"preset shadow", CommandIds::kPresetShadowGallery, 19,
       [](const ShapeFormat& f) { return f.m_effect.GetMode() == Shadow::kPerspective; }},
      {"green shadow", CommandIds::kShadowColorButton, 0x00FF00,
       [](const ShapeFormat& f) { return f.m_effect.GetColor().GetG() == 255 && f.m_effect.GetColor().GetR() == 0; }},
      {"quick style", CommandIds::kQuickStyleGallery, 5, [](const ShapeFormat& f) { return f.GetQuickIndex() == 6; }},
      {"quick style of the menu", CommandIds::kApplyQuickStyle, 12,
       [](const ShapeFormat& f) { return f.GetQuickIndex() == 13; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Selected afresh in each round through the ID, since the undo of the previous round may have
    // put another object in the box's place.
    Select({&First()});
    const std::string before = SavedXml(*page);
    Run(c.command, c.chosen);
    const std::string after = SavedXml(*page);
    // A command without effect has to stop the test here, because the comparisons after undo and
    // redo would then hold without proving anything.
    ASSERT_NE(after, before);
    EXPECT_TRUE(c.done(First().GetFormat()));
    // Exactly one step in every round, which relies on the clean-up at the end of the loop.
    ASSERT_EQ(Actions().GetUndoDepth(), 1);
    // The undo may replace the shape, so the selection lets go of it first.
    Deselect();
    Actions().Undo(1);
    EXPECT_EQ(SavedXml(*page), before) << "undone";
    Actions().Redo(1);
    EXPECT_EQ(SavedXml(*page), after) << "redone";
    // Takes the redone change back again, so the next case starts from the original page.
    Actions().Undo(1);
    // That undo leaves a step to redo; dropping it gives the next case an empty history in both
    // directions.
    Actions().EmptyRedoStack();
  }
}

TEST_F(QuickFormatsTest, TwoStepsRightMoveTheShadowFourPixelsAndTheSwitchTurnsItOff) {
  std::vector<wxString> topics;
  // Collects the page name of each help event that reaches the frame, in order of arrival.
  frame->Bind(EVT_HELP_TOPIC, [&topics](wxCommandEvent& shown) { topics.push_back(shown.GetString()); });
  Select({first});
  // Each run adds 2 to the offset, so two runs give 2 + 2 = 4, and they stay two separate undo
  // steps.
  Run(CommandIds::kShadowRight);
  Run(CommandIds::kShadowRight);
  EXPECT_EQ(first->GetFormat().m_effect.OffsetX, 4);
  EXPECT_EQ(Actions().GetUndoDepth(), 2);
  // Had the moves already switched the shadow on, this first toggle would turn it off; that it
  // ends at an outer shadow shows that moving only shifts the offset.
  Run(CommandIds::kShadowToggle);
  EXPECT_EQ(first->GetFormat().m_effect.GetMode(), Shadow::kOuter);
  Run(CommandIds::kShadowToggle);
  EXPECT_EQ(first->GetFormat().m_effect.GetMode(), Shadow::kNone);
  // Four entries for four commands: two moves and two toggles.
  EXPECT_EQ(topics, std::vector<wxString>(4, "shadow.htm")) << "the help page shown with each";
}

TEST_F(QuickFormatsTest, ASelectionOfTwoChangesBothAsOneStep) {
  Select({first, second});
  Run(CommandIds::kNoFill);
  EXPECT_EQ(first->GetFormat().m_fill.GetType(), Paint::ePaintNone);
  EXPECT_EQ(second->GetFormat().m_fill.GetType(), Paint::ePaintNone);
  // One step for both shapes; a step per shape would give a depth of 2.
  EXPECT_EQ(Actions().GetUndoDepth(), 1);
}

TEST_F(QuickFormatsTest, ASolidFillGivesAShapeWithoutFillItsColourBack) {
  // Set directly on the format and not by a command, so it adds no undo step, and the single undo
  // below must end at this empty fill.
  first->GetFillFormat().SetNone();
  firstID = first->GetID();
  Select({first});
  Run(CommandIds::kSolidFill);
  EXPECT_EQ(first->GetFormat().m_fill.GetType(), Paint::ePaintSolid);
  Deselect();
  Actions().Undo(1);
  EXPECT_EQ(First().GetFormat().m_fill.GetType(), Paint::ePaintNone);
}

TEST_F(QuickFormatsTest, WithoutASelectionOrAGalleryItemNothingChanges) {
  const std::string before = SavedXml(*page);
  for (const int command : {CommandIds::kShadowToggle, CommandIds::kNoFill, CommandIds::kSolidFill, CommandIds::kNoLine,
                            CommandIds::kFillColorButton, CommandIds::kLineColorButton, CommandIds::kHatchGallery,
                            CommandIds::kPresetShadowGallery, CommandIds::kShadowColorButton}) {
    EXPECT_FALSE(State(command).GetEnabled()) << command;
    // Run although the command is disabled, so that the handler itself must cope with an empty
    // selection.
    Run(command);
  }
  Run(CommandIds::kLineWeightGallery);
  Run(CommandIds::kQuickStyleGallery);
  // From here on a shape is selected, so only the item number can keep a command from changing it.
  Select({first});
  const struct {
    int command;
    // A number beyond the gallery's items: the heaviest line weight is item 8, so 9 lies just
    // outside. The textures depend on the files in a folder, hence a number far above any likely
    // count. For the colour commands -1 itself is the invalid value.
    int outside;
  } items[] = {
      {CommandIds::kLineWeightGallery, 9},    {CommandIds::kFillGradientGallery, 27},
      {CommandIds::kLineGradientGallery, 27}, {CommandIds::kHatchGallery, 30},
      {CommandIds::kLineDashGallery, 23},     {CommandIds::kArrowGallery, 19},
      {CommandIds::kPresetShadowGallery, 24}, {CommandIds::kQuickStyleGallery, 49},
      {CommandIds::kTextureGallery, 100000},  {CommandIds::kFillColorButton, -1},
      {CommandIds::kLineColorButton, -1},     {CommandIds::kShadowColorButton, -1},
  };
  // Twelve commands with two values each make 24 runs. One check after the loop covers them all,
  // since nothing in between undoes a change.
  for (const auto& item : items)
    for (const int chosen : {-1, item.outside}) Run(item.command, chosen);
  EXPECT_EQ(SavedXml(*page), before);
  EXPECT_EQ(Actions().GetUndoDepth(), 0);
}

// A solid fill keeps its opacity under a new colour; a gradient becomes
// opaque. A colour of the theme's palette is kept as that theme colour.
TEST_F(QuickFormatsTest, AFillColourKeepsTheOpacityOfASolidFillAndFollowsTheTheme) {
  // Half-transparent, against the gradient's nearly transparent stops below, so that keeping the
  // opacity and becoming opaque give different results.
  first->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0x8080C0FF)));
  const DGColor stops[] = {DGColor(Gdiplus::Color(0x20C00000)), DGColor(Gdiplus::Color(0x200000C0))};
  const float offsets[] = {0, 1};
  second->GetFillFormat().SetGradient(Paint::eGradientLinear, stops, offsets, 2, 0, 0, false);
  const Gdiplus::Color themed = document.GetTheme().GetThemeColor().GetColorByPos(4, 0).ToColor();
  // Packs the colour with red lowest, as the command expects it: red 0x12, green 0x34 and blue
  // 0x56 become 0x563412. No opacity is carried, so the alpha checked below must come from the
  // command's handling of the old fill.
  const long themedRef = themed.GetR() | (themed.GetG() << 8) | (themed.GetB() << 16);
  for (DGRect* box : {first, second}) {
    Select({box});
    Run(CommandIds::kFillColorButton, themedRef);
  }
  EXPECT_EQ(first->GetFormat().m_fill.GetColorAt(0).GetAlpha(), 0x80);
  EXPECT_EQ(second->GetFormat().m_fill.GetColorAt(0).GetAlpha(), 0xFF);
  EXPECT_EQ(second->GetFormat().m_fill.GetType(), Paint::ePaintSolid);
  // Index 0 marks a plain colour, so any other value shows that the command recognised the palette
  // colour from its RGB value alone.
  EXPECT_NE(first->GetFormat().m_fill.GetColorAt(0).ColorIndex(), 0) << "a theme colour";
}

// A hatch lies on white behind a dark fill colour, in that colour.
TEST_F(QuickFormatsTest, AHatchTakesTheFillColour) {
  first->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFF000080)));
  Select({first});
  Run(CommandIds::kHatchGallery, 7);
  const Paint& fill = first->GetFormat().m_fill;
  // Colour 0 of a hatch holds the former fill colour and colour 1 the white behind it.
  EXPECT_EQ(fill.GetColorAt(0).ToColor().GetValue(), 0xFF000080u);
  EXPECT_EQ(fill.GetColorAt(1).ToColor().GetValue(), 0xFFFFFFFFu);
}

// A shape without shadow gets the theme's shadow colour with the preset.
TEST_F(QuickFormatsTest, APresetShadowOnAShapeWithoutShadowTakesTheThemeShadowColour) {
  Select({first});
  Run(CommandIds::kPresetShadowGallery, 1);
  const EffectFormat& shadow = first->GetFormat().m_effect;
  EXPECT_EQ(shadow.GetMode(), Shadow::kOuter);
  // The theme index is compared rather than an RGB value, so a fixed copy of the same colour would
  // not pass.
  EXPECT_EQ(shadow.GetColor().ColorIndex(), 11);
}

// The quick style gives the shapes' texts their format in the same step.
TEST_F(QuickFormatsTest, AQuickStyleChangesShapeAndTextFormatInOneStep) {
  auto label = std::make_unique<DGText>(first);
  label->DefaultInit(1, 1, 1, 0.5f, 0.5f, 0);
  // The label is moved into the shape, so the text is set through the pointer that AttachToItem
  // returns and no longer through label.
  DGText::AttachToItem(std::move(label), first)->CreateTextFromPlainText(L"Styled");
  firstID = first->GetID();
  Select({first});
  const std::string before = SavedXml(*page);
  TextFormat expected;
  // The expected format comes from the theme under the same item number, so the test holds for
  // whatever colours the theme has.
  document.GetTheme().GetQuickTextFormat(expected, 20);
  Run(CommandIds::kQuickStyleGallery, 20);
  ASSERT_NE(First().GetTextFormat(), nullptr);
  EXPECT_EQ(First().GetTextFormat()->m_color.ToColor().GetValue(), expected.m_color.ToColor().GetValue());
  ASSERT_EQ(Actions().GetUndoDepth(), 1);
  Deselect();
  Actions().Undo(1);
  // The saved page includes the shape and its label, so a single undo must have restored both.
  EXPECT_EQ(SavedXml(*page), before);
}

// The texture gallery's item is the picture of that name order in the
// program's texture folder.
TEST_F(QuickFormatsTest, ATextureItemFillsWithThatPicture) {
  // The program folder is a setting of the whole process, so it is remembered here and put back
  // before the results are checked.
  const std::filesystem::path program = Platform::ProgramFolder();
  TestFolder folder;
  std::filesystem::create_directory(folder.Path() / "Texture");
  // b.png is written before a.png on purpose: item 1 is b.png only if the gallery sorts by name
  // instead of taking the order of creation.
  for (const auto& [name, colour] : {std::pair{"b.png", 0xFF0000FFu}, std::pair{"a.png", 0xFFFF0000u}}) {
    Gdiplus::Bitmap picture(2, 2, Gdiplus::PixelFormat32bppARGB);
    // Counts through the four pixels row by row: i = 3 is column 1, row 1.
    for (int i = 0; i < 4; ++i) picture.SetPixel(i % 2, i / 2, Gdiplus::Color(colour));
    Gdiplus::CLSID encoder;
    ASSERT_GE(ImageUtil::GetEncoderClsid(L"image/png", &encoder), 0);
    ASSERT_EQ(picture.Save((folder.Path() / "Texture" / name).wstring().c_str(), &encoder), Gdiplus::Ok);
  }
  Platform::SetProgramFolder(folder.Path());
  Select({first});
  Run(CommandIds::kTextureGallery, 1);
  // Two files give items 0 and 1, so item 2 must neither change the fill nor add a step.
  Run(CommandIds::kTextureGallery, 2);
  // Restored ahead of the ASSERT below, which would leave the test early on failure and keep the
  // temporary folder set for later tests.
  Platform::SetProgramFolder(program);
  const Paint& fill = first->GetFormat().m_fill;
  EXPECT_EQ(fill.GetType(), Paint::ePaintTexture);
  ASSERT_NE(fill.GetTextureBitmap(), nullptr);
  Gdiplus::Color pixel;
  fill.GetTextureBitmap()->GetPixel(0, 0, &pixel);
  EXPECT_EQ(pixel.GetValue(), 0xFF0000FFu) << "b.png";
  EXPECT_EQ(Actions().GetUndoDepth(), 1) << "no third picture";
}

// The colour dialogs start from the current colour (the shadow's from
// black) and give a plain colour; a cancelled dialog changes nothing.
TEST_F(QuickFormatsTest, TheColourDialogsApplyWhatTheyGiveAndNothingWhenCancelled) {
  PictureFileAnswer answers;
  first->GetLineFormat().m_paint.SetSolidColor(DGColor(Gdiplus::Color(0xFF336699)));
  // White at half opacity: the dialog must ignore the white and start from black, while the 0x80
  // has to survive.
  first->GetEffectFormat().SetColor(DGColor(Gdiplus::Color(0x80FFFFFF)));
  Select({first});
  // A dialog takes no gallery item, whatever the event carries.
  for (const int command : {CommandIds::kFillColorDialog, CommandIds::kLineColorDialog, CommandIds::kShadowColorDialog})
    Run(command, -1);
  // Proves that the dialogs did open despite the item of -1, so the empty undo stack is due to the
  // cancelling.
  EXPECT_EQ(answers.ColourDialogs(), 3);
  EXPECT_EQ(Actions().GetUndoDepth(), 0);
  answers.colourAnswer = wxID_OK;
  for (const int command : {CommandIds::kFillColorDialog, CommandIds::kLineColorDialog, CommandIds::kShadowColorDialog})
    Run(command);
  // Three steps, although fill and line are given the very colours they already had.
  EXPECT_EQ(Actions().GetUndoDepth(), 3);
  const ShapeFormat& format = first->GetFormat();
  EXPECT_EQ(format.m_fill.GetColorAt(0).ToColor().GetValue(), 0xFF80C0FFu);
  EXPECT_EQ(format.m_line.m_paint.GetColorAt(0).ToColor().GetValue(), 0xFF336699u);
  EXPECT_EQ(format.m_line.m_paint.GetColorAt(0).ColorIndex(), 0) << "a plain colour";
  EXPECT_EQ(format.m_effect.GetColor().ToColor().GetValue(), 0x80000000u) << "black, the shadow's opacity kept";
}

// A texture from a file fills the shape with its picture; a file that is no
// picture is told and changes nothing.
TEST_F(QuickFormatsTest, ATextureFileFillsWithItsPictureOrIsRefused) {
  PictureFileAnswer answers;
  TestFolder folder;
  Select({first});
  // The name ends in .png but the content is text, so the refusal has to come from reading the
  // file and not from its extension.
  answers.path = (folder.Path() / "notes.png").string();
  std::ofstream(answers.path.ToStdString()) << "not a picture";
  Run(CommandIds::kTextureFile);
  EXPECT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(Actions().GetUndoDepth(), 0);
  answers.path = WritePng(folder, "grain.png", 8, 8);
  Run(CommandIds::kTextureFile);
  EXPECT_EQ(first->GetFormat().m_fill.GetType(), Paint::ePaintTexture);
  EXPECT_NE(first->GetFormat().m_fill.GetTextureBitmap(), nullptr);
  // The refused file left no step behind; this one belongs to the real picture.
  EXPECT_EQ(Actions().GetUndoDepth(), 1);
}

// The default quick style is a document setting undone with the others;
// the default theme counts the theme gallery's items after the document's
// own. Items outside change nothing.
TEST_F(QuickFormatsTest, TheDefaultQuickStyleIsAStepAndTheDefaultThemeASetting) {
  // The default theme lives in the global configuration, which outlasts this test, so its value is
  // kept for the end.
  const int defaultTheme = GetGlobalConfig().DefaultTheme;
  const int style = document.GetDocConfig().DefaultQuickFmt;
  for (const int outside : {-1, 49}) Run(CommandIds::kSetDefaultQuickStyle, outside);
  EXPECT_EQ(Actions().GetUndoDepth(), 0);
  Run(CommandIds::kSetDefaultQuickStyle, 9);
  EXPECT_EQ(document.GetDocConfig().DefaultQuickFmt, 9);
  ASSERT_EQ(Actions().GetUndoDepth(), 1);
  Actions().Undo(1);
  EXPECT_EQ(document.GetDocConfig().DefaultQuickFmt, style);
  // Item 0 stands for the document's own theme and has no number in the configuration, which
  // therefore stays as it was.
  Run(CommandIds::kSetDefaultTheme, 0);
  EXPECT_EQ(GetGlobalConfig().DefaultTheme, defaultTheme) << "the document's own theme";
  Run(CommandIds::kSetDefaultTheme, 4);
  // Item 0 is taken by the document's theme, so item 4 is stored as 4 - 1 = 3.
  EXPECT_EQ(GetGlobalConfig().DefaultTheme, 3);
  // No undo covers this setting, so it is put back by hand.
  GetGlobalConfig().DefaultTheme = defaultTheme;
}

// Arrows belong to shapes with geometry and to selections; with nothing
// selected the gallery stays open; a picture has none.
TEST_F(QuickFormatsTest, ArrowsAreOfferedForShapesSelectionsAndNothingSelected) {
  // Checked before anything is selected: unlike the commands that are disabled without a
  // selection, this gallery must stay enabled.
  EXPECT_TRUE(State(CommandIds::kArrowGallery).GetEnabled());
  Select({first});
  EXPECT_TRUE(State(CommandIds::kArrowGallery).GetEnabled());
  Select({first, second});
  EXPECT_TRUE(State(CommandIds::kArrowGallery).GetEnabled());
  auto* picture = new DGImage;
  page->GetActiveLayer()->AppendChild(picture, true);
  picture->SetSize(100, 80, true, true);
  Select({picture});
  EXPECT_FALSE(State(CommandIds::kArrowGallery).GetEnabled()) << "a picture has no line to end";
}

}  // namespace
