// The drawing view's zoom and arrange commands run as the ribbon runs
// them, through the main frame, on a document the program opened: each is
// one undo step that the edit commands undo and redo.
#include <gtest/gtest.h>

#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/report/ReportGridLayout.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/view/CEditorView.h"
#include "app/view/ruler/DGRuler.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/settings/DocConfig.h"
#include "model/document/support/CDPI.h"
#include "model/geometry/DGRect.h"
#include "model/picture/DGImage.h"
#include "model/picture/tests/PictureTestSupport.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"

namespace {

// Sends command ids and ribbon events into the running program and reads the outcome from the
// active view, its page, the settings and the files written. The tests call Open first, since
// Page, Zoom and Steps look up the active view anew at each call and need a document there. Where
// a command asks for a file, the answer is put in place before the command runs; the depth of the
// undo stack tells whether a command counted as an edit.
class ViewCommandsTest : public SharedStartFixture {
 protected:
  void Open() { ASSERT_TRUE(Start({WritePackage("view commands.dgdx", {L"Plan"}).wstring()})); }
  static DGPage& Page() { return *ActiveView()->GetActivePage(); }
  static float Zoom() { return Page().GetUserZoomFactor(); }
  static ActionManager& Steps() { return ActiveView()->GetEditorDoc()->GetActionManager(); }
};

// The zoom commands reach the view through the frame and file no undo
// step: zooming is no edit.
TEST_F(ViewCommandsTest, FitPageFitWidthAndActualSizeZoomWithoutAStep) {
  Open();
  // The qualified name picks DGView's own client area, even where the editor view has a version of
  // its own.
  const CRect client = ActiveView()->DGView::GetClientRect();
  const float scale = ::GetDPI().GetDevScale();
  // Fitting the width leaves 10 pixels free, fitting the page 20 in both directions, and the
  // tighter direction wins. With a client area of 1010 x 820, a page of 500 x 400 and a scale of
  // 2, the width gives 1000 / 1000 = 1 and the page min(800 / 400, 990 / 500) / 2 = 0.99.
  const float fitWidth = (client.Width() - 10.f) / (Page().GetWidth() * scale);
  const float fitPage =
      std::min((client.Height() - 20.f) / Page().GetHeight(), (client.Width() - 20.f) / Page().GetWidth()) / scale;
  // Taken as a baseline, so the test asks only that the zoom commands add nothing.
  const int steps = Steps().GetUndoDepth();
  RunCommand(CommandIds::kZoom100);
  RunCommand(CommandIds::kZoomFitWidth);
  EXPECT_NEAR(Zoom(), fitWidth, 1e-4);
  RunCommand(CommandIds::kZoomFitPage);
  EXPECT_NEAR(Zoom(), fitPage, 1e-4);
  // Moves the zoom off the fitted value, so that the return to 1 below is the work of the last
  // command.
  RunCommand(CommandIds::kZoomIn);
  RunCommand(CommandIds::kZoom100);
  EXPECT_EQ(Zoom(), 1);
  EXPECT_EQ(Steps().GetUndoDepth(), steps);
}

TEST_F(ViewCommandsTest, ArrangeCommandsReachTheViewThroughTheFrame) {
  Open();
  DGToolSet& tools = *ActiveView()->GetToolSet();
  DGTool tool(&tools);
  tools.SetActiveTool(&tool);
  auto* box = new DGRect;
  Page().GetActiveLayer()->AppendChild(box, true);
  box->SetRectSize({100, 100}, {160, 140});
  tool.SelectObject(box);
  // Kept for finding the object after the undo, so that the last check does not rely on the old
  // pointer still being the page's object.
  const unsigned long id = box->GetID();

  RunCommand(CommandIds::kRotateRight);
  EXPECT_NEAR(box->GetGlobalAngle(), 90, 1e-3);
  RunCommand(CommandIds::kAlignLeft);
  EXPECT_NEAR(box->GetAlignSheet().AlignLeft.ResultFloat(), 0, 1e-3);
  // One step for the rotation and one for the alignment; placing and selecting the box directly
  // filed none. The two undos below therefore take back the alignment first and then the rotation,
  // from 90 back to 0.
  EXPECT_EQ(Steps().GetUndoDepth(), 2);
  RunCommand(CommandIds::kEditUndo);
  RunCommand(CommandIds::kEditUndo);
  auto* restored = Page().GetObjectByID(id)->ObjToItem();
  EXPECT_NEAR(restored->GetGlobalAngle(), 0, 1e-3);
  // The tool dies with the test: the view must not paint it afterwards.
  tools.SetActiveTool(eToolSelect);
}

TEST_F(ViewCommandsTest, OpeningAPictureInsertsItIntoTheActiveDrawing) {
  Open();
  const size_t windows = DocumentWindows();
  answers.filePath = folder.Write("photo.png", PictureTest::PictureFile("image/png", 30, 10)).string();
  RunCommand(CommandIds::kFileOpen);
  EXPECT_EQ(DocumentWindows(), windows) << "no window of its own";
  const DGObject* last = Page().GetActiveLayer()->GetLastChild();
  ASSERT_NE(last, nullptr);
  EXPECT_NE(last->ObjToItem()->ObjToImage(), nullptr);
  EXPECT_TRUE(answers.messages.empty());

  // The name promises a picture but the content is none, so the refusal has to come from reading
  // the file, not from its extension.
  answers.filePath = folder.Write("broken.png", "no picture").string();
  RunCommand(CommandIds::kFileOpen);
  EXPECT_EQ(DocumentWindows(), windows);
  // The same object as before is still the last child, so no empty picture was appended on the
  // failed attempt.
  EXPECT_EQ(Page().GetActiveLayer()->GetLastChild(), last);
  EXPECT_EQ(answers.messages.size(), 1u) << "the user hears that nothing came of it";
}

TEST_F(ViewCommandsTest, CompressingAFileWritesItsGzipStreamBesideIt) {
  Open();
  answers.filePath = folder.Write("notes.txt", "notes to keep").string();
  RunCommand(CommandIds::kCompressFile);
  // The ending is added to the whole file name, and the content is a gzip stream in spite of it:
  // the two bytes checked below are the gzip signature.
  const std::string copy = TestFolder::Read(folder.Path() / "notes.txt.zip");
  EXPECT_EQ(copy.substr(0, 2), "\x1f\x8b");
  EXPECT_TRUE(answers.messages.empty());

  // A folder stands where the copy would go.
  std::filesystem::create_directory(folder.Path() / "blocked.txt.zip");
  answers.filePath = folder.Write("blocked.txt", "more notes").string();
  RunCommand(CommandIds::kCompressFile);
  // Fails too if the folder is gone, as is_empty throws for a missing path: the failed command may
  // neither remove the folder nor leave anything in it.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "blocked.txt.zip"));
  EXPECT_EQ(answers.messages.size(), 1u) << "the user hears of the failure";
}

TEST_F(ViewCommandsTest, RibbonButtonsSwitchToolsAndDisplayAndShowTheirState) {
  Open();
  wxRibbonBar& ribbon = *CMainFrame::Get()->GetRibbonBar();
  const auto click = [&](int id) {
    wxRibbonButtonBar* bar = BarWithButton(ribbon, id);
    // A failed assertion leaves only the lambda, which is why the lambda returns nothing.
    ASSERT_NE(bar, nullptr) << id;
    wxRibbonButtonBarEvent event(wxEVT_RIBBONBUTTONBAR_CLICKED, id, bar);
    bar->ProcessWindowEvent(event);
  };
  // What the bar asks to show its toggle as, from the active view.
  const auto pressed = [&](int id) {
    wxRibbonButtonBar* bar = BarWithButton(ribbon, id);
    wxUpdateUIEvent state(id);
    state.SetEventObject(bar);
    // A button without a bar, a state request nobody handles and an unchecked toggle all count as
    // not pressed.
    return bar && bar->ProcessWindowEvent(state) && state.GetChecked();
  };
  click(CommandIds::kEllipseTool);
  EXPECT_EQ(ActiveView()->GetToolSet()->GetActiveTool()->GetToolsType(), eToolEllipse);
  EXPECT_TRUE(pressed(CommandIds::kEllipseTool));
  click(CommandIds::kCurveTool);
  EXPECT_TRUE(pressed(CommandIds::kCurveTool));
  EXPECT_FALSE(pressed(CommandIds::kLineTool)) << "the line tool shows the kind chosen";
  click(CommandIds::kSelectTool);
  EXPECT_EQ(ActiveView()->GetToolSet()->GetActiveTool()->GetToolsType(), eToolSelect);

  DocConfig& display = ActiveView()->GetEditorDoc()->GetDocConfig();
  // The starting value is read, not assumed, so the checks hold whichever way the setting starts.
  const bool breaks = display.ShowPageBreak;
  click(CommandIds::kViewPageBreaks);
  EXPECT_EQ(display.ShowPageBreak, !breaks);
  EXPECT_EQ(pressed(CommandIds::kViewPageBreaks), !breaks);
  const bool hidden = GetGlobalConfig().HideFloatButton;
  click(CommandIds::kViewFloatButtons);
  EXPECT_EQ(GetGlobalConfig().HideFloatButton, !hidden);
  // The setting hides while the button shows, so the two run opposite: from hidden = false the
  // click sets the setting to true and the button is no longer pressed.
  EXPECT_EQ(pressed(CommandIds::kViewFloatButtons), hidden) << "the button shows the buttons shown";
  // Puts the setting back, as it belongs to the global configuration and not to this document.
  click(CommandIds::kViewFloatButtons);
  const bool ruler = display.ShowRuler;
  click(CommandIds::kViewRuler);
  EXPECT_EQ(display.ShowRuler, !ruler);
  const DGRuler& rulers = *ActiveView()->GetRulers();
  EXPECT_EQ(rulers.AreRulersShown(), !ruler) << "the rulers follow the setting";
  // With the rulers shown at first, the click hides them and the drawing moves to (0, 0); with
  // them hidden at first, it moves away from there. The second click below checks the way back.
  EXPECT_EQ(ActiveView()->GetPosition() == wxPoint(0, 0), ruler) << "the drawing takes the rulers' room";
  click(CommandIds::kViewRuler);
  EXPECT_EQ(rulers.AreRulersShown(), ruler);
  EXPECT_EQ(ActiveView()->GetPosition() == wxPoint(0, 0), !ruler);
}

// The report form the view opens lays its grid out as the program's
// registry keeps it, and keeps the layout there when it closes.
TEST_F(ViewCommandsTest, TheReportFormKeepsItsGridLayoutInTheProgramsRegistry) {
  Open();
  SaveReportGridLayout(App().GetRegistry(), {{L"Text", 55}});
  RunCommand(CommandIds::kReportForm);
  // The saved column stays first with its width of 55, and the two columns the saved layout lacked
  // follow it with 120 and 60. The check needs the form closed by now, since the layout is written
  // on closing.
  EXPECT_EQ(LoadReportGridLayout(App().GetRegistry()),
            (std::vector<ReportColumnLayout>{{L"Text", 55}, {L"Shape Name", 120}, {L"ID", 60}}));
}

}  // namespace
