// The org-chart commands in the drawing view: enabled by the selected
// shape's kind and place, each change one undo step, the spacing steps
// within their limits, and the chart written as a table file the user
// names, or a message naming the file that could not be written.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/tests/PictureFileAnswer.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/geometry/DGRect.h"
#include "model/testing/SavedXml.h"
#include "model/tools/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/TestFolder.h"

namespace {

class OrgChartViewCommandsTest : public ShownViewFixture {
 protected:
  OrgChartViewCommandsTest() {
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
    page = document.AppendPage(L"Page-1");
    head = new DGRect;
    page->GetActiveLayer()->AppendChild(head, true);
    head->SetRectSize({200, 100}, {280, 140});
    head->GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartShape);
    auto name = std::make_unique<DGProperty>();
    name->Label = L"Name";
    name->Value.SetResultString(L"Lee, \"Boss\"");
    head->GetPropertySheet().AppendProperty(std::move(name));
    Show("org chart");
  }
  ~OrgChartViewCommandsTest() override {
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
    CLanguageLibrary::SetResourceSource(nullptr);
  }

  bool Enabled(int id) { return State(id).GetEnabled(); }
  ActionManager& Actions() { return document.GetActionManager(); }
  std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  CLanguageLibrary language;
  DGPage* page = nullptr;
  DGRect* head = nullptr;
};

TEST_F(OrgChartViewCommandsTest, ShapeCommandsFollowTheSelectedShapeAndEachIsOneStep) {
  Select({head});
  EXPECT_TRUE(Enabled(CommandIds::kOrgAddSubordinate));
  EXPECT_TRUE(Enabled(CommandIds::kOrgAddAssistant));
  EXPECT_FALSE(Enabled(CommandIds::kOrgAddColleague)) << "a top shape has no superior";
  EXPECT_FALSE(Enabled(CommandIds::kOrgDisconnect));
  EXPECT_FALSE(Enabled(CommandIds::kOrgMoveEarlier));
  const std::string before = SavedXml(*page);
  Run(CommandIds::kOrgAddSubordinate);
  ASSERT_EQ(Actions().GetUndoDepth(), 1);
  const std::string after = SavedXml(*page);
  ASSERT_EQ(head->GetMiscSheet().SubLevel.size(), 2u);
  const unsigned long subID = static_cast<unsigned long>(head->GetMiscSheet().SubLevel[1]);
  Select({page->GetObjectByID(subID)->ObjToItem()});
  EXPECT_TRUE(Enabled(CommandIds::kOrgAddColleague));
  EXPECT_TRUE(Enabled(CommandIds::kOrgMakeAssistant));
  EXPECT_FALSE(Enabled(CommandIds::kOrgMakeSubordinate));
  EXPECT_TRUE(Enabled(CommandIds::kOrgDisconnect));
  Deselect();
  Actions().Undo(1);
  EXPECT_EQ(SavedXml(*page), before);
  Actions().Redo(1);
  EXPECT_EQ(SavedXml(*page), after);
  EXPECT_FALSE(Enabled(CommandIds::kOrgAddSubordinate)) << "nothing selected";
}

TEST_F(OrgChartViewCommandsTest, SpacingStepsAreEnabledWithinTheirLimitsAndAutoLayoutToggles) {
  page->SetOrgDistances(36, 4, 2);
  EXPECT_FALSE(Enabled(CommandIds::kOrgWiderDown));
  EXPECT_TRUE(Enabled(CommandIds::kOrgNarrowerDown));
  EXPECT_TRUE(Enabled(CommandIds::kOrgWiderAcross));
  EXPECT_FALSE(Enabled(CommandIds::kOrgNarrowerAcross));
  Run(CommandIds::kOrgNarrowerDown);
  EXPECT_EQ(page->GetOrgVerDist(), 32);
  EXPECT_EQ(Actions().GetUndoDepth(), 1);
  Run(CommandIds::kOrgSpacingReset);
  EXPECT_EQ(page->GetOrgHorDist(), 16);
  EXPECT_FALSE(State(CommandIds::kOrgAutoLayout).GetChecked());
  Run(CommandIds::kOrgAutoLayout);
  EXPECT_TRUE(document.GetDocConfig().OrgAutoLayout);
  EXPECT_TRUE(State(CommandIds::kOrgAutoLayout).GetChecked());
}

TEST_F(OrgChartViewCommandsTest, TheChartIsWrittenAsTheTableFileTheUserNames) {
  TestFolder folder;
  PictureFileAnswer answer;
  answer.path = (folder.Path() / "chart.csv").string();
  Run(CommandIds::kOrgExportCsv);
  EXPECT_TRUE(answer.messages.empty());
  EXPECT_EQ(ReadFile(folder.Path() / "chart.csv"),
            "\xEF\xBB\xBFUniqueID,Name,ReportsTo,IsAssistant\r\ndgID1,\"Lee, \"\"Boss\"\"\",,0\r\n");
  answer.path = (folder.Path() / "chart.txt").string();
  Run(CommandIds::kOrgExportText);
  EXPECT_EQ(ReadFile(folder.Path() / "chart.txt"),
            "\xEF\xBB\xBFUniqueID\tName\tReportsTo\tIsAssistant\r\ndgID1\t\"Lee, \"\"Boss\"\"\"\t\t0\r\n");
  EXPECT_FALSE(Enabled(CommandIds::kOrgExportWorkbook));
}

TEST_F(OrgChartViewCommandsTest, AFileThatCannotBeWrittenIsReportedByName) {
  TestFolder folder;
  PictureFileAnswer answer;
  answer.path = (folder.Path() / "chart.csv").string();
  {
    const FileSizeLimit full(16);
    Run(CommandIds::kOrgExportCsv);
  }
  ASSERT_EQ(answer.messages.size(), 1u);
  EXPECT_NE(answer.messages[0].find(wxString(answer.path)), wxString::npos);
}

}  // namespace
