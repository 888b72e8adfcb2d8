// The text commands on a shown document: each sets its field on the text
// an editor shows (at its selection) or on whole text blocks of the
// selection, as one undo step that gives back the saved page; their update
// handlers show what the selection holds; with nothing selected they change
// the document's default text format without a step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/GalleryFormats.h"
#include "app/view/GalleryTextFormats.h"
#include "app/view/TextCommandValues.h"
#include "app/view/events/TextColorUsedEvent.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/render/Theme.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/undo/ActionManager.h"

namespace {

using namespace CommandIds;

// 0x00BBGGRR of a clear orange.
constexpr long kTextOrange = 0x0030A0F0;

class TextFormatCommandsTest : public ShownViewFixture {
 protected:
  TextFormatCommandsTest() {
    page = document.AppendPage(L"Page-1");
    const Gdiplus::PointF centre(page->GetWidth() / 2, page->GetHeight() / 2);
    first = Box({centre.X - 160, centre.Y - 40}, L"Hello world");
    second = Box({centre.X + 40, centre.Y - 40}, L"Second");
    Show("text commands");
  }
  DGRect* Box(Gdiplus::PointF at, const std::wstring& content) {
    auto* box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize(at, {at.X + 120, at.Y + 80});
    DGText* text = box->GetTextSheet().GetAt(0);
    text->CreateTextFromPlainText(content);
    text->EvaluateFormula();
    return box;
  }
  static DGText& TextOf(DGItem& item) { return *item.GetTextSheet().GetAt(0); }
  static TextRichEdit& Editor() { return DGText::RichEdit(); }
  ActionManager& Actions() { return document.GetActionManager(); }
  void StartEditing(DGText& text) {
    tool->SelectText(&text);
    text.StartEdit(true);
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return !DGText::IsEditorPlacementPending(); }));
  }
  bool Checked(int id) {
    const wxUpdateUIEvent state = State(id);
    return state.GetSetChecked() && state.GetChecked();
  }

  DGPage* page = nullptr;
  DGRect* first = nullptr;
  DGRect* second = nullptr;
};

// A command, the value its event carries and what the text holds after it.
struct TextCommandCase {
  const char* command;
  int id;
  int chosen;
  std::function<bool(const TextFormat&)> applied;
};

const TextCommandCase kBlockCommands[] = {
    {"bold", kTextBold, 0, [](const TextFormat& f) { return f.m_font.lfWeight == 700; }},
    {"italic", kTextItalic, 0, [](const TextFormat& f) { return f.m_font.lfItalic == 1; }},
    {"underline", kTextUnderline, 0, [](const TextFormat& f) { return f.m_font.lfUnderline == 1; }},
    {"subscript", kTextSubscript, 0, [](const TextFormat& f) { return f.m_fontOffset == -1; }},
    {"font colour", kFontColorButton, kTextOrange,
     [](const TextFormat& f) { return f.m_color.ToColorRef() == kTextOrange; }},
    {"white highlight", kHighlightColorButton, 0xFFFFFF,
     [](const TextFormat& f) { return f.m_backColor == 0xFFFFFEFF; }},
    {"bullets", kBulletGallery, 0, [](const TextFormat& f) { return f.m_bullet == 1; }},
    {"numbering style", kBulletStyle, 3, [](const TextFormat& f) { return f.m_bullet == 3; }},
    {"one and a half lines", kLineSpacingFirst + 2, 0,
     [](const TextFormat& f) { return f.m_para.dyLineSpacing == 30 && f.m_para.bLineSpacingRule == 5; }},
    {"space after", kSpaceAfterParagraph, 0, [](const TextFormat& f) { return f.m_para.dySpaceAfter == 240; }},
    {"space before", kSpaceBeforeParagraph, 0, [](const TextFormat& f) { return f.m_para.dySpaceBefore == 240; }},
    {"bottom right", kTextPositionGallery, 8, [](const TextFormat& f) { return f.m_hAlign == 2 && f.m_vAlign == 5; }},
};

TEST_F(TextFormatCommandsTest, EachCommandFormatsTheSelectedBlocksAsOneStep) {
  Select({first, second});
  const std::string saved = SavedXml(*page);
  for (const TextCommandCase& c : kBlockCommands) {
    SCOPED_TRACE(c.command);
    Run(c.id, c.chosen);
    ASSERT_EQ(Actions().GetUndoDepth(), 1);
    for (DGRect* box : {first, second}) EXPECT_TRUE(c.applied(TextOf(*box).GetTextFormat()));
    ReleaseSelection();
    Actions().Undo(1);
    EXPECT_EQ(SavedXml(*page), saved) << "undone";
    Actions().Redo(1);
    for (DGRect* box : {first, second}) EXPECT_TRUE(c.applied(TextOf(*box).GetTextFormat())) << "redone";
    Actions().Undo(1);
    Actions().EmptyRedoStack();
    Select({first, second});
  }
}

// The face as typed when an installed family has it in any case; sizes in
// twips as whole points between 1 and 1638. Anything else files no step.
TEST_F(TextFormatCommandsTest, TheFaceAndSizeBoxesSetInstalledFacesAndSensibleSizes) {
  Select({first});
  const auto face = [&](const wchar_t* typed) {
    wxCommandEvent command(wxEVT_MENU, kTextFontFace);
    command.SetString(typed);
    view->ProcessWindowEvent(command);
  };
  face(L"courier new");
  EXPECT_EQ(TextOf(*first).GetTextFormat().GetFaceName(), L"courier new");
  for (const wchar_t* refused : {L"No Such Face Anywhere", L"C", L""}) face(refused);
  EXPECT_EQ(TextOf(*first).GetTextFormat().GetFaceName(), L"courier new");
  Run(kTextFontSize, 210);
  EXPECT_EQ(TextOf(*first).GetTextFormat().m_font.lfHeight, 10) << "10.5 points";
  for (const int refused : {10, 32780, 0, -1, -2}) Run(kTextFontSize, refused);
  EXPECT_EQ(TextOf(*first).GetTextFormat().m_font.lfHeight, 10);
  Run(kTextFontSize, 32760);
  EXPECT_EQ(TextOf(*first).GetTextFormat().m_font.lfHeight, 1638);
  EXPECT_EQ(Actions().GetUndoDepth(), 3);
}

// A block selected on its own is the one the hover previews and the one
// the command changes; the item's other block keeps its format.
TEST_F(TextFormatCommandsTest, ASelectedBlockAloneTakesThePreviewAndTheCommand) {
  DGText& caption = *DGText::AttachToItem(std::make_unique<DGText>(first), first);
  caption.CreateTextFromPlainText(L"Caption");
  caption.EvaluateFormula();
  DGText& main = TextOf(*first);
  tool->SelectText(&caption);
  const std::string saved = SavedXml(*page);
  PreviewGalleryTextFormat(*view, -1, kTextOrange, kPreviewFontColor);
  TextFormat drawn = caption.GetTextFormat();
  EXPECT_TRUE(page->SetPreTextFmt(drawn, first, &caption));
  EXPECT_EQ(drawn.m_color.ToColorRef(), kTextOrange);
  drawn = main.GetTextFormat();
  EXPECT_FALSE(page->SetPreTextFmt(drawn, first, &main)) << "the other block is drawn as it is";
  PreviewGalleryTextFormat(*view, -1, kEndColorPreview, kPreviewFontColor);
  EXPECT_EQ(SavedXml(*page), saved);

  Run(kFontColorButton, kTextOrange);
  EXPECT_EQ(caption.GetTextFormat().m_color.ToColorRef(), kTextOrange);
  EXPECT_NE(main.GetTextFormat().m_color.ToColorRef(), kTextOrange);
  ASSERT_EQ(Actions().GetUndoDepth(), 1);
  Actions().Undo(1);
  EXPECT_NE(caption.GetTextFormat().m_color.ToColorRef(), kTextOrange) << "undone";
}

// Only the selected range of the edited text changes; undo takes the
// editor back to the text as it was.
TEST_F(TextFormatCommandsTest, CharacterCommandsFormatTheEditorsSelection) {
  DGText& text = TextOf(*first);
  StartEditing(text);
  const struct {
    const char* command;
    int id;
    int chosen;
    std::function<bool()> selectionHas;
  } cases[] = {
      {"bold", kTextBold, 0, [] { return Editor().IsBold() == 1; }},
      {"italic", kTextItalic, 0, [] { return Editor().IsItalic() == 1; }},
      {"font colour", kFontColorButton, kTextOrange,
       [&text] {
         TextFormat f;
         text.GetEditTextFormat(f, false);
         return f.m_color.ToColorRef() == kTextOrange;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    Editor().SetSel(0, 5);
    Run(c.id, c.chosen);
    ASSERT_EQ(Actions().GetUndoDepth(), 1);
    EXPECT_TRUE(c.selectionHas());
    Editor().SetSel(6, 11);
    EXPECT_FALSE(c.selectionHas()) << "the rest of the text";
    Actions().Undo(1);
    Editor().SetSel(0, 5);
    EXPECT_FALSE(c.selectionHas()) << "undone";
    Actions().Redo(1);
    Editor().SetSel(0, 5);
    EXPECT_TRUE(c.selectionHas()) << "redone";
    Actions().Undo(1);
    Actions().EmptyRedoStack();
  }
}

// A toggle reads the state at the editor's selection: bold on a bold range
// makes it normal.
TEST_F(TextFormatCommandsTest, ATogglesStateComesFromTheEditorsSelection) {
  DGText& text = TextOf(*first);
  StartEditing(text);
  Editor().SetSel(0, 5);
  Run(kTextBold);
  EXPECT_TRUE(Checked(kTextBold));
  Run(kTextBold);
  EXPECT_EQ(Editor().IsBold(), 0);
  EXPECT_FALSE(Checked(kTextBold));
  EXPECT_EQ(Actions().GetUndoDepth(), 2);
}

// Paragraph commands on the edited text: bullets and spacing reach the
// paragraph at the editor's selection; space after goes to the whole block
// as a block step.
TEST_F(TextFormatCommandsTest, ParagraphCommandsWhileEditing) {
  DGText& text = TextOf(*first);
  StartEditing(text);
  Editor().SetSel(0, 0);
  Run(kBulletGallery);
  Run(kLineSpacingFirst + 3);
  TextFormat shown;
  text.GetEditTextFormat(shown, false);
  EXPECT_NE(shown.m_bullet, 0);
  EXPECT_EQ(shown.m_para.dyLineSpacing, 40);
  EXPECT_TRUE(Checked(kBulletGallery));
  EXPECT_TRUE(Checked(kLineSpacingFirst + 3));
  EXPECT_FALSE(Checked(kLineSpacingFirst));

  Run(kSpaceAfterParagraph);
  EXPECT_EQ(text.GetTextFormat().m_para.dySpaceAfter, 240);
  ASSERT_EQ(Actions().GetUndoDepth(), 3);
  Actions().Undo(1);
  EXPECT_EQ(text.GetTextFormat().m_para.dySpaceAfter, 0);
}

// What the update handlers show for selections holding different formats,
// and for the same weight in an editor, where only exactly 700 is bold.
TEST_F(TextFormatCommandsTest, TheRibbonStateShowsWhatTheSelectionHolds) {
  const struct {
    const char* selection;
    std::function<void(TextFormat&)> holds;
    bool bold, italic, superscript, subscript, bullets, oneAndHalf, spaceAfter;
    unsigned spaceAfterText;
  } cases[] = {
      {"plain", [](TextFormat&) {}, false, false, false, false, false, false, false, 4084},
      {"semi-bold italic", [](TextFormat& f) { f.m_font.lfWeight = 600, f.m_font.lfItalic = 1; }, true, true, false,
       false, false, false, false, 4084},
      {"subscript", [](TextFormat& f) { f.m_fontOffset = -1; }, false, false, false, true, false, false, false, 4084},
      {"superscript numbered", [](TextFormat& f) { f.m_fontOffset = 1, f.m_bullet = 4; }, false, false, true, false,
       true, false, false, 4084},
      {"one and a half lines, space after",
       [](TextFormat& f) { f.m_para.dyLineSpacing = 30, f.m_para.dySpaceAfter = 240; }, false, false, false, false,
       false, true, true, 4086},
      {"half the space after", [](TextFormat& f) { f.m_para.dySpaceAfter = 120; }, false, false, false, false, false,
       false, false, 4084},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selection);
    TextFormat format = TextOf(*second).GetTextFormat();
    c.holds(format);
    TextOf(*first).SetTextFormat(format, 0xFFFFFF00);
    Select({first, second});
    EXPECT_EQ(Checked(kTextBold), c.bold);
    EXPECT_EQ(Checked(kTextItalic), c.italic);
    EXPECT_EQ(Checked(kTextSuperscript), c.superscript);
    EXPECT_EQ(Checked(kTextSubscript), c.subscript);
    EXPECT_EQ(Checked(kBulletGallery), c.bullets);
    EXPECT_EQ(Checked(kLineSpacingFirst + 2), c.oneAndHalf);
    EXPECT_EQ(Checked(kSpaceAfterParagraph), c.spaceAfter);
    EXPECT_EQ(State(kSpaceAfterParagraph).GetText(), LoadResString(c.spaceAfterText));
    Deselect();
  }
  TextFormat semiBold = TextOf(*first).GetTextFormat();
  semiBold.m_font.lfWeight = 600;
  TextOf(*first).SetTextFormat(semiBold, TextFormat::kChangeWeight);
  Select({first});
  EXPECT_TRUE(Checked(kTextBold)) << "selected: not 400";
  StartEditing(TextOf(*first));
  Editor().SetSel(0, -1);
  EXPECT_FALSE(Checked(kTextBold)) << "edited: not 700";
}

// Bold on a weight of 600 makes 700; the offsets and numbering switch off.
TEST(TextCommandValuesTest, TogglesSwitchAsTheRulesSay) {
  const struct {
    int id;
    std::function<void(TextFormat&)> holds;
    std::function<bool(const TextFormat&)> becomes;
  } cases[] = {
      {kTextBold, [](TextFormat& f) { f.m_font.lfWeight = 600; },
       [](const TextFormat& f) { return f.m_font.lfWeight == 700; }},
      {kTextBold, [](TextFormat& f) { f.m_font.lfWeight = 700; },
       [](const TextFormat& f) { return f.m_font.lfWeight == 400; }},
      {kTextSuperscript, [](TextFormat& f) { f.m_fontOffset = -1; },
       [](const TextFormat& f) { return f.m_fontOffset == 0; }},
      {kTextSuperscript, [](TextFormat& f) { f.m_fontOffset = 0; },
       [](const TextFormat& f) { return f.m_fontOffset == 1; }},
      {kTextSubscript, [](TextFormat& f) { f.m_fontOffset = 1; },
       [](const TextFormat& f) { return f.m_fontOffset == 0; }},
      {kBulletGallery, [](TextFormat& f) { f.m_bullet = 7; }, [](const TextFormat& f) { return f.m_bullet == 0; }},
      {kSpaceBeforeParagraph, [](TextFormat& f) { f.m_para.dySpaceBefore = 120; },
       [](const TextFormat& f) { return f.m_para.dySpaceBefore == 0; }},
  };
  for (const auto& c : cases) {
    TextFormat format;
    c.holds(format);
    FlipTextField(c.id, format);
    EXPECT_TRUE(c.becomes(format)) << c.id;
  }
  EXPECT_FALSE(StepOfTextCommand(kParagraphSpacingMenu));
  EXPECT_FALSE(StepOfTextCommand(kParagraphOptions));
}

// No step: the theme's default text format changes and the buttons show it.
TEST_F(TextFormatCommandsTest, WithNothingSelectedTheDefaultTextFormatChanges) {
  Deselect();
  const ThemeText& scheme = document.GetTheme().GetThemeText();
  const int32_t weight = scheme.GetBaseTextFormat().m_font.lfWeight;
  Run(kTextBold);
  EXPECT_EQ(scheme.GetBaseTextFormat().m_font.lfWeight, weight == 700 ? 400 : 700);
  EXPECT_EQ(Checked(kTextBold), weight != 700);
  Run(kFontColorButton, kTextOrange);
  EXPECT_EQ(scheme.GetBaseTextFormat().m_color.ToColorRef(), kTextOrange);
  Run(kSpaceAfterParagraph);
  EXPECT_EQ(scheme.GetBaseTextFormat().m_para.dySpaceAfter, 240);
  EXPECT_EQ(Actions().GetUndoDepth(), 0);
  EXPECT_EQ(TextOf(*first).GetTextFormat().m_para.dySpaceAfter, 0) << "the shapes keep theirs";
}

// The font colour goes to the main frame's recent colours, also with
// nothing selected; the highlight does not.
TEST_F(TextFormatCommandsTest, AFontColourIsToldToTheMainWindow) {
  std::vector<long> told;
  frame->Bind(EVT_TEXT_COLOR_USED, [&told](wxCommandEvent& event) { told.push_back(event.GetInt()); });
  Select({first});
  Run(kFontColorButton, kTextOrange);
  Run(kHighlightColorButton, 0x00FF00);
  Deselect();
  Run(kFontColorButton, 0x0000FF);
  EXPECT_EQ(told, (std::vector<long>{kTextOrange, 0x0000FF}));
}

// What the window shows: the bold text is drawn wider, and the undo
// command draws the page as before and shows bold off, so that bold makes
// it bold again.
TEST_F(TextFormatCommandsTest, BoldFromTheCommandIsDrawnAndUndone) {
  Select({first});
  const std::vector<unsigned> before = Drawn();
  Run(kTextBold);
  EXPECT_TRUE(Checked(kTextBold));
  EXPECT_NE(Drawn(), before);
  Run(kEditUndo);
  EXPECT_EQ(TextOf(*first).GetTextFormat().m_font.lfWeight, 400);
  EXPECT_EQ(Drawn(), before);
  EXPECT_FALSE(Checked(kTextBold)) << "the state follows the undone format";
  Run(kTextBold);
  EXPECT_EQ(TextOf(*first).GetTextFormat().m_font.lfWeight, 700) << "bold again";
}

}  // namespace
