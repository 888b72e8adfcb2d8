// The drawing view's document settings on a document shown in a frame:
// page numbering, the watermark gallery's presets and watermark removal
// are one undo step each, whose undo brings back the earlier value and
// whose redo the change; a previewed preset leaves the document alone; the
// page extension is a plain switch.
#include <gtest/gtest.h>

#include <utility>

#include <wx/colordlg.h>

#include "app/shell/CommandIds.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/CEditorView.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGWatermark.h"
#include "model/undo/ActionManager.h"

namespace {

// Puts a single page on view and runs the settings commands against it. A test compares the
// document's value, the command's enabled or checked state and the depth of the undo list, which
// together tell a filed step from a plain switch. Values set directly on the document file no
// step, so tests use that to prepare a starting state.
class DocumentSettingsTest : public ShownViewFixture {
 protected:
  DocumentSettingsTest() {
    page = document.AppendPage(L"Page-1");
    Show("document settings");
  }

  ActionManager& Actions() { return document.GetActionManager(); }
  // Style and position are compared as a pair, so a command that changes one is also shown to keep
  // the other.
  std::pair<int, int> Numbering() const { return {document.GetPageNumberStyle(), document.GetPageNumberPos()}; }

  DGPage* page = nullptr;
};

TEST_F(DocumentSettingsTest, EachNumberingCommandIsOneStepAndChecksItsValue) {
  // The start is style 1 at position 2. Two of the cases choose exactly that value again and still
  // have to file a step.
  document.SetPageNumbering(1, 2);
  // The style commands do not follow the order of the style values: the first gives 4, the next
  // ones 2, 1 and 3, and the last gives 0. Removal also gives style 0 and leaves the position at
  // 2.
  const struct {
    int command;
    std::pair<int, int> numbering;  // style, position
  } cases[] = {
      {CommandIds::kPageNumberPositionFirst, {1, 1}},  {CommandIds::kPageNumberPositionFirst + 1, {1, 2}},
      {CommandIds::kPageNumberPositionLast, {1, 3}},   {CommandIds::kPageNumberStyleFirst, {4, 2}},
      {CommandIds::kPageNumberStyleFirst + 1, {2, 2}}, {CommandIds::kPageNumberStyleFirst + 2, {1, 2}},
      {CommandIds::kPageNumberStyleFirst + 3, {3, 2}}, {CommandIds::kPageNumberStyleLast, {0, 2}},
      {CommandIds::kRemovePageNumbers, {0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    Run(c.command);
    EXPECT_EQ(Numbering(), c.numbering);
    EXPECT_EQ(Actions().GetUndoDepth(), 1);
    // Removal is an action rather than one of the choices, so no check mark is expected of it.
    if (c.command != CommandIds::kRemovePageNumbers) {
      EXPECT_TRUE(State(c.command).GetChecked());
    }
    Actions().Undo(1);
    EXPECT_EQ(Numbering(), std::make_pair(1, 2));
    Actions().Redo(1);
    EXPECT_EQ(Numbering(), c.numbering);
    // Back to the start with both lists empty, so that the next case can again expect a depth of
    // exactly 1.
    Actions().Undo(1);
    Actions().EmptyRedoStack();
  }
}

TEST_F(DocumentSettingsTest, RemovingPageNumbersIsDisabledWhileNoneAreSet) {
  EXPECT_FALSE(State(CommandIds::kRemovePageNumbers).GetEnabled());
  Run(CommandIds::kPageNumberStyleFirst + 2);
  EXPECT_TRUE(State(CommandIds::kRemovePageNumbers).GetEnabled());
  Run(CommandIds::kRemovePageNumbers);
  EXPECT_EQ(document.GetPageNumberStyle(), 0);
  EXPECT_FALSE(State(CommandIds::kRemovePageNumbers).GetEnabled());
  // Two steps are filed by now, and the removal is the one taken back: style 1, set by the first
  // command, returns.
  Actions().Undo(1);
  EXPECT_EQ(document.GetPageNumberStyle(), 1);
}

TEST_F(DocumentSettingsTest, RemovingTheWatermarkIsOneStepAndDisabledWithoutOne) {
  EXPECT_FALSE(State(CommandIds::kRemoveWatermark).GetEnabled());
  DGWatermark& mark = document.GetWatermark();
  mark.SetWatermarkText();
  // Set straight on the watermark, so the one step counted below is the removal's.
  mark.SetText(L"Draft");
  EXPECT_TRUE(State(CommandIds::kRemoveWatermark).GetEnabled());
  Run(CommandIds::kRemoveWatermark);
  EXPECT_EQ(mark.GetType(), DGWatermark::kTypeNone);
  EXPECT_FALSE(State(CommandIds::kRemoveWatermark).GetEnabled());
  EXPECT_EQ(Actions().GetUndoDepth(), 1);
  Actions().Undo(1);
  EXPECT_EQ(mark.GetType(), DGWatermark::kTypeText);
  EXPECT_EQ(mark.GetText(), L"Draft");
  Actions().Redo(1);
  EXPECT_EQ(mark.GetType(), DGWatermark::kTypeNone);
}

TEST_F(DocumentSettingsTest, ThePageExtensionSwitchesWithoutAStep) {
  // The checks below expect the first run to switch it off, so they mean nothing unless it starts
  // switched on.
  ASSERT_TRUE(document.GetDocConfig().AutoPageSize);
  EXPECT_TRUE(State(CommandIds::kAutoPageExtension).GetChecked());
  Run(CommandIds::kAutoPageExtension);
  EXPECT_FALSE(document.GetDocConfig().AutoPageSize);
  EXPECT_FALSE(State(CommandIds::kAutoPageExtension).GetChecked());
  Run(CommandIds::kAutoPageExtension);
  EXPECT_TRUE(document.GetDocConfig().AutoPageSize);
  EXPECT_FALSE(Actions().CanUndo());
}

TEST_F(DocumentSettingsTest, AGalleryPresetIsOneStepOfTheDocumentsWatermark) {
  const struct {
    int preset;
    int mode;
  } cases[] = {{0, 0}, {1, 1}, {10, 0}, {11, 1}};
  DGWatermark& mark = document.GetWatermark();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preset);
    Run(CommandIds::kWatermarkGallery, c.preset);
    EXPECT_EQ(mark.GetType(), DGWatermark::kTypeText);
    EXPECT_EQ(mark.GetMode(), c.mode);
    EXPECT_EQ(mark.GetTransparency(), 128);
    EXPECT_EQ(mark.GetFontSize(), 0);
    EXPECT_EQ(Actions().GetUndoDepth(), 1);
    Actions().Undo(1);
    EXPECT_EQ(mark.GetType(), DGWatermark::kTypeNone);
    // The undone preset would otherwise stay in the redo list when the next case begins.
    Actions().EmptyRedoStack();
  }
}

TEST_F(DocumentSettingsTest, APreviewShowsThePresetWithoutTouchingTheDocument) {
  // The second argument asks for a preview: the preset goes into the view's own preview watermark,
  // and the document's stays without a type.
  view->SetWatermark(3, true);
  EXPECT_EQ(view->GetPreFormat(), DGView::kPreviewWatermark);
  EXPECT_EQ(view->GetPreviewWatermark().GetType(), DGWatermark::kTypeText);
  EXPECT_EQ(view->GetPreviewWatermark().GetMode(), 1);
  EXPECT_EQ(document.GetWatermark().GetType(), DGWatermark::kTypeNone);
  // The same method ends the preview when given this value in place of a preset number.
  view->SetWatermark(CEditorView::kEndWatermarkPreview, true);
  EXPECT_EQ(view->GetPreFormat(), 0u);
  EXPECT_EQ(Actions().GetUndoDepth(), 0);
}

TEST_F(DocumentSettingsTest, ANumberOutsideThePresetsChangesNothing) {
  // The number 12 is the first past the last preset, 11. Each number is tried both as a change and
  // as a preview, and neither may leave a trace.
  for (const int preset : {-2, 12, 1000}) {
    view->SetWatermark(preset, false);
    view->SetWatermark(preset, true);
  }
  EXPECT_EQ(document.GetWatermark().GetType(), DGWatermark::kTypeNone);
  EXPECT_EQ(view->GetPreFormat(), 0u);
  EXPECT_EQ(Actions().GetUndoDepth(), 0);
}

TEST_F(DocumentSettingsTest, TheShowFlagIsSwitchedAndCheckedNoStepFiled) {
  // On and Off are two commands for one flag, so exactly one of them is checked after each run.
  Run(CommandIds::kFullScreenFlagOn);
  EXPECT_TRUE(document.IsFullScreenShow());
  EXPECT_TRUE(State(CommandIds::kFullScreenFlagOn).GetChecked());
  EXPECT_FALSE(State(CommandIds::kFullScreenFlagOff).GetChecked());
  Run(CommandIds::kFullScreenFlagOff);
  EXPECT_FALSE(document.IsFullScreenShow());
  EXPECT_FALSE(State(CommandIds::kFullScreenFlagOn).GetChecked());
  EXPECT_TRUE(State(CommandIds::kFullScreenFlagOff).GetChecked());
  EXPECT_EQ(Actions().GetUndoDepth(), 0);
}

// The button's colour comes as 0x00BBGGRR: red and blue keep their places
// in the ARGB value, which is opaque; no colour chosen is the automatic
// black.
TEST_F(DocumentSettingsTest, TheShowsBackgroundComesOpaqueFromTheColourButton) {
  const struct {
    int colorRef;
    unsigned argb;
  } cases[] = {{0x0000FF, 0xFFFF0000}, {0xFF0000, 0xFF0000FF}, {0x336699, 0xFF996633}, {-1, 0xFF000000}};
  for (const auto& c : cases) {
    Run(CommandIds::kFullScreenColorButton, c.colorRef);
    EXPECT_EQ(document.GetFullScreenColor(), c.argb) << c.colorRef;
  }
}

// The dialog opens on the colour kept and hands back what the user leaves
// in it (here that colour): kept opaque on OK, nothing kept on cancel.
class ShowColorAnswer : public QuilloGuiTest::ScriptedDialogs {
 public:
  // The lambda reads answer when the dialog opens, not when it is registered, so a test can change
  // it between two runs. It holds a pointer to this object, which therefore has to stay where it
  // is.
  ShowColorAnswer() {
    Answer<wxColourDialog>([this](wxColourDialog& asked) {
      opened = asked.GetColourData().GetColour();
      return answer;
    });
  }
  int answer = wxID_OK;
  wxColour opened;
};

TEST_F(DocumentSettingsTest, TheShowsBackgroundFromTheColourDialogOnOkOnly) {
  // The half-transparent start tells the two outcomes apart: the colour is the same after both,
  // but cancel keeps the alpha of 0x80 and OK makes it 0xFF.
  document.SetFullScreenColor(0x80102030);
  ShowColorAnswer dialog;
  dialog.answer = wxID_CANCEL;
  Run(CommandIds::kFullScreenColorDialog);
  // The dialog is given the red, green and blue without the stored alpha.
  EXPECT_EQ(dialog.opened, wxColour(0x10, 0x20, 0x30));
  EXPECT_EQ(document.GetFullScreenColor(), 0x80102030u);
  dialog.answer = wxID_OK;
  Run(CommandIds::kFullScreenColorDialog);
  EXPECT_EQ(document.GetFullScreenColor(), 0xFF102030u);
}

}  // namespace
