// The pages and library shapes that diagram conversions start from, with
// the shipped libraries.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/DGConnectTo.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/gantt/tests/GanttChartSupport.h"
#include "model/geometry/DGFlexibleLine.h"
#include "model/geometry/DGLine.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryPaths.h"
#include "model/library/SymbolLibrary.h"
#include "model/testing/HeadlessView.h"
#include "model/testing/ModifiedDocument.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
#include "model/tools/DGOpeAssist.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

namespace {

using gantt_test::CellText;
using gantt_test::Monday;
using gantt_test::Name;
using gantt_test::Schedule;

// A view whose program ships the libraries in the program folder, and
// that records the page tabs it is told of.
class LibraryView : public HeadlessView {
 public:
  explicit LibraryView(DGDocument& document) {
    host.client = CRect(0, 0, 800, 600);
    tools.SetCurrentTool(&tool);
    Ship("Project\\timeline", L"\\library\\Project\\timeline.dgt");
    Ship("Mind Map\\Mind Shapes", L"\\library\\Mind Map\\Mind Shapes.dgt");
    AttachDocument(&document);
  }
  DGToolSet* GetToolSet() override { return &tools; }
  std::string GetLibShapeData(const std::string& library, const std::string& shape, std::string& name) override {
    const auto found = shapes.find(library + "/" + shape);
    if (found == shapes.end()) return {};
    name = shape;
    return found->second;
  }
  void InsertPageLabel(int index, const std::wstring& caption) override { tabs.insert(tabs.begin() + index, caption); }

  std::map<std::string, std::string> shapes;
  std::vector<std::wstring> tabs;
  DGToolSet tools;
  DGTool tool{&tools};

 private:
  void Ship(const std::string& library, const wchar_t* path) {
    std::string error;
    const std::unique_ptr<SymbolLibrary> shipped = ReadLibraryFile(ResolveLibraryPath(path), "", error);
    ASSERT_TRUE(shipped) << error;
    for (const SymbolRecord& symbol : shipped->symbols) shapes[library + "/" + symbol.nameU] = symbol.xml;
  }
};

class GanttConversionTest : public ::testing::Test {
 protected:
  GanttConversionTest() : page(document.AppendPage(L"Chart")), view(document) { view.tabs = {page->GetName()}; }
  ~GanttConversionTest() override {
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
  }

  // Plan (summary) with Design and Build under it, Build after Design,
  // then Ship, a milestone at the end.
  DGGantt& ProjectChart() {
    DGGantt& chart = gantt_test::NewChart(*page, 4);
    const wchar_t* names[] = {L"Plan", L"Design", L"Build", L"Ship"};
    for (size_t i = 0; i < 4; ++i) Name(*chart.Tasks[i], names[i]);
    Schedule(chart, *chart.Tasks[1], 0, 2);
    Schedule(chart, *chart.Tasks[2], 4, 3);
    Schedule(chart, *chart.Tasks[3], 9, 0);
    chart.IdentTask(chart.Tasks[1].get());
    chart.IdentTask(chart.Tasks[2].get());
    chart.LinkTask(chart.Tasks[1].get(), chart.Tasks[2].get());
    return chart;
  }

  // The items of the page's user layer in order.
  static std::vector<DGItem*> Items(const DGPage& on) {
    std::vector<DGItem*> items;
    for (DGObject* child = on.GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      items.push_back(child->ObjToItem());
    return items;
  }
  static std::vector<DGItem*> OfKind(const DGPage& on, int kind) {
    std::vector<DGItem*> items;
    for (DGItem* item : Items(on))
      if (ShapeKinds::Of(*item) == kind) items.push_back(item);
    return items;
  }
  static FVariant& Data(DGItem& item, const char* name) {
    DGProperty* row = item.GetPropertySheet().GetByName(name, true);
    EXPECT_NE(row, nullptr) << name;
    return row->Value;
  }
  static double User(DGItem& item, const char* name) {
    return item.GetUserSheet().GetByName(name, true)->Value.ResultDouble();
  }
  static std::wstring Text(DGItem& item, int index) {
    return item.GetTextSheet().GetCount() > index ? item.GetTextSheet().GetAt(index)->GetPlainText() : L"-";
  }
  static std::string ChartRecord(DGGantt& chart) { return SavedXml(chart); }

  ModifiedDocument document;
  DGPage* page;
  LibraryView view;
};

TEST_F(GanttConversionTest, ANewPageIsNamedLastActiveAndCentredInTheView) {
  view.host.client = CRect(0, 0, 40000, 30000);
  DGPage* made = document.CreateNewPage();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), L"Page-2");
  EXPECT_EQ(document.GetPageIndex(made), 1);
  EXPECT_EQ(document.GetActivePage(), made);
  EXPECT_EQ(view.tabs, (std::vector<std::wstring>{L"Chart", L"Page-2"}));
  const Gdiplus::Size total = made->GetPageTotalSize();
  EXPECT_EQ(made->GetScrollPoint().X, (total.Width - 40000) / 2);
  EXPECT_EQ(made->GetScrollPoint().Y, (total.Height - 30000) / 2 - 2);

  ModifiedDocument unseen;
  EXPECT_EQ(unseen.CreateNewPage(), nullptr);
  EXPECT_EQ(unseen.GetPagesCount(), 0);
}

TEST_F(GanttConversionTest, TheLibraryChartIsCentredByItsPinAndOtherShapesAreRefused) {
  DGGantt& library = gantt_test::NewChart(*page, 2);
  view.shapes["Project\\Gantt/Gantt"] = library.ToString();
  DGGantt* chart = document.CreateGanttFromLib();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->GetPage(), page);
  EXPECT_NE(chart->GetID(), library.GetID());
  EXPECT_NEAR(chart->GetDGParentPin().X.ResultFloat(), page->GetWidth() / 2, 1e-3);
  EXPECT_NEAR(chart->GetDGParentPin().Y.ResultFloat(), page->GetHeight() / 2, 1e-3);
  EXPECT_EQ(chart->Tasks.size(), 2u);

  const size_t before = Items(*page).size();
  view.shapes["Project\\Gantt/Gantt"] = view.shapes.at("Project\\timeline/Time Bar");
  EXPECT_EQ(document.CreateGanttFromLib(), nullptr);
  view.shapes.erase("Project\\Gantt/Gantt");
  EXPECT_EQ(document.CreateGanttFromLib(), nullptr);
  EXPECT_EQ(Items(*page).size(), before);
}

}  // namespace
