// Where the import wizard puts the chart it builds, with the shipped Gantt
// library: on the active page or on a page of its own, built anew when
// placed again, and gone with its page when the wizard is cancelled.
#include "model/gantt/GanttImportPlacement.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryPaths.h"
#include "model/library/SymbolLibrary.h"
#include "model/testing/EditedPage.h"
#include "model/testing/ModifiedDocument.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// A view with a tool set, as pages are activated through, whose program
// ships the Gantt library.
class GanttLibraryView : public edited_page::ToolView {
 public:
  explicit GanttLibraryView(DGDocument& document) : ToolView(document) {
    std::string error;
    const std::unique_ptr<SymbolLibrary> shipped =
        ReadLibraryFile(ResolveLibraryPath(L"\\library\\Project\\Gantt.dgt"), "", error);
    // ASSERT cannot be used in a constructor, so a library that fails to load is reported here and
    // leaves gantt empty.
    EXPECT_TRUE(shipped) << error;
    if (shipped)
      for (const SymbolRecord& symbol : shipped->symbols)
        if (symbol.nameU == "Gantt") gantt = symbol.xml;
  }
  // Answers for one shape only; any other request gets an empty string and leaves name untouched.
  std::string GetLibShapeData(const std::string& library, const std::string& shape, std::string& name) override {
    if (library != "Project\\Gantt" || shape != "Gantt") return {};
    name = shape;
    return gantt;
  }

  std::string gantt;
};

class GanttImportPlacementTest : public ::testing::Test {
 protected:
  GanttImportPlacementTest() : page(document.AppendPage(L"Plan")), view(document) {}
  ~GanttImportPlacementTest() override {
    // These are static and outlive the test. They are cleared in the destructor's body, while the
    // document, the page and the view still exist, as members are destroyed only after it.
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
  }

  // The charts of a page.
  static std::vector<DGGantt*> Charts(const DGPage& page) {
    std::vector<DGGantt*> charts;
    // Only the direct children of the active layer are looked at, so a chart within a group would
    // not be counted.
    for (DGObject* child = page.GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      if (DGGantt* chart = child->ObjToGantt()) charts.push_back(chart);
    return charts;
  }

  ModifiedDocument document;
  DGPage* page;
  GanttLibraryView view;
};

TEST_F(GanttImportPlacementTest, OnTheActivePageAChartPlacedAgainReplacesTheFirst) {
  // The flag false places the chart on the active page, true on a page of its own.
  GanttImportPlacement placement(document, false);
  DGGantt* first = placement.Place();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Charts(*page), std::vector<DGGantt*>{first});
  // From here first must not be used: the second placement has taken that chart off the page.
  DGGantt* second = placement.Place();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Charts(*page), std::vector<DGGantt*>{second}) << "leaving the mapping page again builds it anew";
  EXPECT_EQ(placement.GetChart(), second);
  EXPECT_EQ(document.GetPagesCount(), 1);

  placement.Remove();
  EXPECT_TRUE(Charts(*page).empty());
  EXPECT_EQ(placement.GetChart(), nullptr);
  EXPECT_EQ(document.GetPagesCount(), 1) << "the page the chart stood on stays";
}

TEST_F(GanttImportPlacementTest, OnANewPageTheChartGoesWithItsPageAndThePageBeforeShowsAgain) {
  GanttImportPlacement placement(document, true);
  DGGantt* chart = placement.Place();
  ASSERT_NE(chart, nullptr);
  ASSERT_EQ(document.GetPagesCount(), 2);
  // Index 1 is the page added after Plan; the page that was active before must stay without a
  // chart.
  EXPECT_EQ(chart->GetPage(), document.GetPageByIndex(1));
  EXPECT_TRUE(Charts(*page).empty());
  placement.Place();
  EXPECT_EQ(document.GetPagesCount(), 2) << "the page made before goes with its chart";

  // Removing the chart's page has to make the page shown before it active again.
  placement.Remove();
  EXPECT_EQ(document.GetPagesCount(), 1);
  EXPECT_EQ(document.GetActivePage(), page);
  // A second Remove finds no chart and must not take the page that was there from the start.
  placement.Remove();
  EXPECT_EQ(document.GetPagesCount(), 1) << "nothing is left to remove";
}

}  // namespace
