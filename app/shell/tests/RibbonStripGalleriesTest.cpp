// The galleries whose items are pictures of the language library's strips,
// worked with the system pointer: each stands on its tab, its drop-down
// opens with pictures in its items, and a click on an item changes the
// drawing. The arrangement and page galleries work on a plain drawing, the
// mind-map ones on a map made from its template, the org-chart one on a
// manager with two members.
#include <gtest/gtest.h>

#include <wx/ribbon/bar.h>
#include <wx/ribbon/page.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/GalleryDropDown.h"
#include "app/frame/ribbon/tests/RibbonGuiSupport.h"
#include "app/panes/backstage/CBackStagePageNew.h"
#include "app/panes/backstage/CBackStageView.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/WindowCapture.h"
#include "app/view/CEditorView.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/layout/mmManager.h"
#include "model/testing/SavedXml.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

namespace {

class RibbonStripGalleriesTest : public SharedStartFixture {
 protected:
  static wxRibbonBar& Ribbon() { return *CMainFrame::Get()->GetRibbonBar(); }
  static DGPage& Page() { return *ActiveView()->GetActivePage(); }

  static DGItem* AddBox(float left, float top, float width, float height) {
    auto* box = static_cast<DGItem*>(Page().CreateObject("Rectangle", true));
    Page().GetActiveLayer()->AppendChild(box, true);
    box->InitData({left, top, width, height}, true, false);
    Page().GetActiveLayer()->PlaceShapeIntoBSP(box);
    return box;
  }
  // Selects the items and lets the ribbon follow as it does when idle.
  static void Select(const std::vector<DGItem*>& items) {
    ActiveView()->GetToolSet()->GetActiveTool()->SelectObjects(items);
    QuilloGuiTest::PumpEvents();
    wxUpdateUIEvent::ResetUpdateTime();
    CMainFrame::Get()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  }

  static CRibbonListButton* FindGallery(wxWindow& window, int id) {
    if (auto* gallery = dynamic_cast<CRibbonListButton*>(&window);
        gallery && gallery->GetCommandId() == id && gallery->IsShownOnScreen())
      return gallery;
    for (wxWindow* child : window.GetChildren())
      if (CRibbonListButton* found = FindGallery(*child, id)) return found;
    return nullptr;
  }
  // Shows the tab that holds the gallery on screen; null when none does.
  static CRibbonListButton* ShowGallery(int id) {
    for (size_t page = 0; page < Ribbon().GetPageCount(); ++page) {
      if (!Ribbon().IsPageShown(page)) continue;
      Ribbon().SetActivePage(page);
      QuilloGuiTest::PumpEvents();
      if (CRibbonListButton* gallery = FindGallery(*Ribbon().GetPage(page), id)) return gallery;
    }
    return nullptr;
  }

  void ClickAt(wxPoint screen) {
    ASSERT_TRUE(simulator.MouseMove(screen));
    QuilloGuiTest::PumpEvents();
    ASSERT_TRUE(simulator.MouseClick());
    QuilloGuiTest::PumpEvents();
  }

  // Opens the gallery's drop-down by its button, checks that the item
  // shows a picture and clicks it; the page as saved must change.
  void ChooseItem(int id, size_t item) {
    SCOPED_TRACE(id);
    CRibbonListButton* gallery = ShowGallery(id);
    ASSERT_NE(gallery, nullptr) << "the gallery stands on a tab";
    const std::string before = SavedXml(Page());
    const wxSize size = gallery->GetClientSize();
    ClickAt(gallery->ClientToScreen(wxPoint(size.x - 6, size.y - 6)));
    GalleryDropDown* entries = nullptr;
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return (entries = gallery->GetDropDown()) != nullptr; }))
        << "the drop-down opened";
    const wxRect rect = entries->ItemRect(item);
    ASSERT_FALSE(rect.IsEmpty());
    EXPECT_TRUE(ribbon_test::HasInk(gallery->GetItemImage(item).ConvertToImage())) << "the item has a picture";
    ClickAt(entries->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2)));
    EXPECT_TRUE(SavedXml(Page()) != before) << "the item changed the drawing";
  }

  wxUIActionSimulator simulator;
};

TEST_F(RibbonStripGalleriesTest, TheArrangementAndPageGalleriesApplyAnItemChosenWithThePointer) {
  ASSERT_TRUE(Start({WritePackage("strips.dgdx", {L"Plan"}).wstring()}));
  CMainFrame::Get()->Maximize();
  QuilloGuiTest::PumpEvents();
  const std::vector<DGItem*> boxes = {AddBox(100, 100, 60, 40), AddBox(220, 160, 40, 60), AddBox(400, 120, 80, 30)};
  constexpr size_t kMinus90Degrees = 2, kLefts = 0, kDistributedLefts = 5;
  Select({boxes[0]});
  ChooseItem(CommandIds::kRotateGallery, kMinus90Degrees);
  // One shape goes to the page's edge.
  Select({boxes[1]});
  ChooseItem(CommandIds::kAlignGallery, kLefts);
  Select(boxes);
  ChooseItem(CommandIds::kDistributeGallery, kDistributedLefts);
  // The other orientation than the page's.
  ChooseItem(CommandIds::kOrientationGallery, Page().IsPortrait() ? 1 : 0);
  constexpr size_t kFifthPaper = 4;
  ChooseItem(CommandIds::kPaperGallery, kFifthPaper);
}

TEST_F(RibbonStripGalleriesTest, TheMindMapsDirectionAndConnectorStyleApplyAnItemChosenWithThePointer) {
  ASSERT_TRUE(StartPlain());
  CMainFrame::Get()->ShowBackStage(true);
  CMainFrame::Get()->GetBackStage()->GetNewPage()->NewFromTemplate(L"Mind Map");
  ASSERT_NE(ActiveView(), nullptr);
  ActiveView()->EndSettling();
  CMainFrame::Get()->Maximize();
  QuilloGuiTest::PumpEvents();
  DGItem* central = mmManager::mmGetCenterTopic(&Page());
  ASSERT_NE(central, nullptr);
  Select({central});
  constexpr size_t kTreeDownwards = 3, kElbow = 4;
  ChooseItem(CommandIds::kMindMapDirection, kTreeDownwards);
  Select({central});
  ChooseItem(CommandIds::kMindMapConnectorStyle, kElbow);
}

TEST_F(RibbonStripGalleriesTest, TheOrgChartsLayoutStyleAppliesAnItemChosenWithThePointer) {
  ASSERT_TRUE(Start({WritePackage("org.dgdx", {L"Plan"}).wstring()}));
  CMainFrame::Get()->Maximize();
  QuilloGuiTest::PumpEvents();
  DGItem* manager = AddBox(300, 100, 80, 40);
  manager->GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartShape);
  manager->GetMiscSheet().Layout = 1;
  for (int member = 0; member < 2; ++member) {
    Select({manager});
    RunCommand(CommandIds::kOrgAddSubordinate);
  }
  Select({manager});
  constexpr size_t kHangingToTheRight = 2;
  ChooseItem(CommandIds::kOrgLayoutStyleGallery, kHangingToTheRight);
}

}  // namespace
