// The drawing view's commands that turn the selected Gantt chart into a
// timeline or a mind map on a new page, through the shipped libraries:
// the chart stays, no undo step is filed, a mind map adds its diagram kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/LibraryShapeQuery.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/gantt/tests/GanttChartSupport.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryPaths.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
#include "model/undo/ActionManager.h"

namespace {

class GanttConversionCommandsTest : public ShownViewFixture {
 protected:
  GanttConversionCommandsTest() {
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
    Ship("Project\\timeline", L"\\library\\Project\\timeline.dgt");
    Ship("Mind Map\\Mind Shapes", L"\\library\\Mind Map\\Mind Shapes.dgt");
    page = document.AppendPage(L"Page-1");
    chart = &gantt_test::NewChart(*page, 3);
    for (size_t i = 0; i < 3; ++i) gantt_test::Name(*chart->Tasks[i], L"Task " + std::to_wstring(i + 1));
    chart->IdentTask(chart->Tasks[1].get());
    Show("gantt conversions");
    // The main frame answers from its libraries; here the shipped ones.
    frame->Bind(EVT_LIBRARY_SHAPE, [this](LibraryShapeQuery& query) {
      for (const Shipped& library : libraries)
        if (query.Library() == library.name)
          for (const SymbolRecord& symbol : library.file->symbols)
            if (symbol.nameU == query.Shape()) query.xml = symbol.xml;
    });
  }
  ~GanttConversionCommandsTest() override { CLanguageLibrary::SetResourceSource(nullptr); }

  void Ship(const std::string& name, const wchar_t* path) {
    std::string error;
    libraries.push_back({name, ReadLibraryFile(ResolveLibraryPath(path), "", error)});
    EXPECT_NE(libraries.back().file, nullptr) << error;
  }
  bool Enabled(int id) { return State(id).GetEnabled(); }
  // The items of the active page's user layer of the kind.
  std::vector<DGItem*> OnActivePage(int kind) {
    std::vector<DGItem*> items;
    for (DGObject* child = document.GetActivePage()->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem(); item && ShapeKinds::Of(*item) == kind) items.push_back(item);
    return items;
  }
  // The chart's page shown again with the chart selected.
  void SelectChart() {
    document.SetActivePage(page);
    Select({chart});
  }

  struct Shipped {
    std::string name;
    std::unique_ptr<SymbolLibrary> file;
  };
  CLanguageLibrary language;
  std::vector<Shipped> libraries;
  DGPage* page = nullptr;
  DGGantt* chart = nullptr;
};

TEST_F(GanttConversionCommandsTest, TheCommandsNeedASelectedChart) {
  Deselect();
  EXPECT_FALSE(Enabled(CommandIds::kGanttToTimeline));
  EXPECT_FALSE(Enabled(CommandIds::kGanttToMindMap));
  Run(CommandIds::kGanttToTimeline);
  EXPECT_EQ(document.GetPagesCount(), 1);
  SelectChart();
  EXPECT_TRUE(Enabled(CommandIds::kGanttToTimeline));
  EXPECT_TRUE(Enabled(CommandIds::kGanttToMindMap));
}

TEST_F(GanttConversionCommandsTest, TheTimelineCommandShowsANewPageOfMilestones) {
  SelectChart();
  const std::string record = SavedXml(*chart);
  const int depth = document.GetActionManager().GetUndoDepth();
  Run(CommandIds::kGanttToTimeline);
  ASSERT_EQ(document.GetPagesCount(), 2);
  EXPECT_EQ(document.GetActivePageIndex(), 1);
  EXPECT_EQ(document.GetActivePage()->GetName(), L"Page-2");
  EXPECT_EQ(OnActivePage(25).size(), 1u);
  const std::vector<DGItem*> marks = OnActivePage(ShapeKinds::kTimelineMilestone);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[2]->GetTextSheet().GetAt(1)->GetPlainText(), L"Task 3");
  EXPECT_EQ(SavedXml(*chart), record);
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), depth) << "a new page is no undo step";
}

TEST_F(GanttConversionCommandsTest, TheMindMapCommandAddsTheMindMapKind) {
  document.GetDocConfig().SolMask = 8;
  SelectChart();
  Run(CommandIds::kGanttToMindMap);
  ASSERT_EQ(document.GetPagesCount(), 2);
  const std::vector<DGItem*> central = OnActivePage(ShapeKinds::kCentralTopic);
  ASSERT_EQ(central.size(), 1u);
  std::vector<DGItem*> mains;
  central[0]->GetmmSubShapes(mains, false, false, false);
  ASSERT_EQ(mains.size(), 2u);
  EXPECT_EQ(mains[0]->GetTextSheet().GetAt(0)->GetPlainText(), L"Task 1");
  EXPECT_EQ(document.GetDocConfig().SolMask, 8 | 1);
}

}  // namespace
