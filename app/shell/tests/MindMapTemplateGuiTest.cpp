// A mind map made from its template and worked on through the window with
// the system pointer and keyboard: its central topic is selected by a click
// and takes the text typed after a double click.
#include <gtest/gtest.h>

#include <cmath>

#include <wx/uiaction.h>

#include "app/frame/CMainFrame.h"
#include "app/panes/backstage/CBackStagePageNew.h"
#include "app/panes/backstage/CBackStageView.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/layout/mmManager.h"
#include "model/text/DGText.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

namespace {

// The pointers to the view and the central topic are borrowed from the open document, so they hold
// only while the map that SetUp made stays open.
class MindMapTemplateGuiTest : public EditorAppFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartPlain());
    CMainFrame::Get()->ShowBackStage(true);
    CMainFrame::Get()->GetBackStage()->GetNewPage()->NewFromTemplate(L"Mind Map");
    // Asked for after the template has been opened, so that it is the new map's view.
    view = ActiveView();
    ASSERT_NE(view, nullptr);
    view->EndSettling();
    view->SetFocus();
    RunCommand(CommandIds::kSelectTool);
    RunCommand(CommandIds::kZoomFitPage);
    // Lets the window take in the new zoom before a test turns page coordinates into screen
    // points.
    QuilloGuiTest::PumpEvents(std::chrono::milliseconds(300));
    central = mmManager::mmGetCenterTopic(view->GetActivePage());
    ASSERT_NE(central, nullptr);
  }

  // The middle of the central topic, in the window.
  wxPoint OnCentral() const {
    // PageToClient converts the point in place, so after the call it holds client pixels; rounding
    // then takes 10.6 to 11 where a plain cast would give 10.
    Gdiplus::PointF centre = central->GetCenterPt();
    view->PageToClient(centre);
    return view->ClientToScreen(
        wxPoint(static_cast<int>(std::lround(centre.X)), static_cast<int>(std::lround(centre.Y))));
  }
  DGItem* Selected() const { return view->GetToolSet()->GetActiveTool()->GetActiveObj(); }

  CEditorView* view = nullptr;
  DGItem* central = nullptr;
  wxUIActionSimulator simulator;
};

TEST_F(MindMapTemplateGuiTest, TheCentralTopicIsSelectedByAClickAndTakesTypedText) {
  ASSERT_TRUE(simulator.MouseMove(OnCentral()));
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(simulator.MouseClick());
  // The long wait keeps this click apart from the double click that follows at the same point.
  QuilloGuiTest::PumpEvents(std::chrono::milliseconds(600));
  EXPECT_EQ(Selected(), central) << "the click selects the central topic";

  ASSERT_TRUE(simulator.MouseDblClick());
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([this] { return view->ShownEditor() != nullptr; }))
      << "the double click edits its text";
  // Selects the text already there, so that the typed word replaces it instead of joining it.
  ASSERT_TRUE(simulator.Char('A', wxMOD_CONTROL));
  ASSERT_TRUE(simulator.Text("Launch"));
  QuilloGuiTest::PumpEvents();
  // Escape ends the typing, and the topic is expected to keep what was typed.
  ASSERT_TRUE(simulator.Char(WXK_ESCAPE));
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(central->GetTextSheet().GetAt(0)->GetPlainText(), L"Launch");
}

}  // namespace
