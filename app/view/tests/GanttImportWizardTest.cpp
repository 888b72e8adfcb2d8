// The Gantt import wizard driven page by page in the drawing view: the
// chart it places from a table file and the date page's settings, its refusals of sources and mappings,
// and a cancelled wizard leaving no chart behind.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/view/events/LibraryShapeQuery.h"
#include "app/view/gantt/CGanttDate.h"
#include "app/view/gantt/CGanttImportData.h"
#include "app/view/gantt/CGanttImportPath.h"
#include "app/view/gantt/CGanttImportWz.h"
#include "app/view/tests/ShownViewFixture.h"
#include "app/view/tests/WizardScript.h"
#include "model/core/TextIds.h"
#include "model/document/format/OleDateTime.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryPaths.h"
#include "platform/testing/TestFolder.h"

namespace {

// Two tasks, the second naming the first as its predecessor. The first line ends in an empty
// field, so both lines have all five columns. The dates run from Monday 8 to Friday 12 January
// 2024, so the weekend settings do not affect the durations.
constexpr const char* kPlan =
    "ID,Task Name,Start,Finish,Predecessors\r\n"
    "1,Draft,2024-01-08,2024-01-10,\r\n"
    "2,Review,2024-01-11,2024-01-12,1\r\n";

using GanttWizardScript = WizardScript<CGanttImportWz>;
// The same button serves as Next on the earlier pages and as Finish on the last one.
void GanttNext(CGanttImportWz& wizard) { ClickWizardButton(wizard, wxID_FORWARD); }

// A shown view with one page, the English texts and the shipped Gantt library. The frame has no
// libraries of its own to ask here, so the fixture answers the shape queries that building a chart
// sends.
class GanttImportWizardTest : public ShownViewFixture {
 protected:
  GanttImportWizardTest() {
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
    std::string error;
    // A failed read gives null and fills the error text. The check below does not stop the
    // constructor, which is why the query handler tests the library again.
    library = ReadLibraryFile(ResolveLibraryPath(L"\\library\\Project\\Gantt.dgt"), "", error);
    EXPECT_NE(library, nullptr) << error;
    page = document.AppendPage(L"Page-1");
    Show("gantt import");
    // The main frame answers from its libraries; here the shipped one.
    frame->Bind(EVT_LIBRARY_SHAPE, [this](LibraryShapeQuery& query) {
      // A query for another library is left unanswered, with its xml untouched.
      if (!library || query.Library() != "Project\\Gantt") return;
      for (const SymbolRecord& symbol : library->symbols)
        if (symbol.nameU == query.Shape()) query.xml = symbol.xml;
    });
  }
  ~GanttImportWizardTest() override { CLanguageLibrary::SetResourceSource(nullptr); }

  // Walks the direct children of the active layer, so a chart inside a group would not be counted.
  // The cast gives null for any other kind of object.
  std::vector<DGGantt*> Charts() const {
    std::vector<DGGantt*> charts;
    for (DGObject* child = page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      if (DGGantt* chart = child->ObjToGantt()) charts.push_back(chart);
    return charts;
  }
  // A task without a name cell or without text gives a question mark, so a comparison fails with a
  // readable value instead of following a null pointer.
  static std::wstring TaskName(const DGGanttTask& task) {
    const DGGanttCell* cell = task.GetCellByType(DGGantt::kTaskNameColumn);
    return cell && cell->Text ? cell->Text->GetPlainText() : L"?";
  }
  // Runs the import command with the script, which ends or leaves the
  // wizard; the messages it was shown are kept.
  void RunWizard(int command, const std::function<void(CGanttImportWz&)>& steps) {
    // The script has to exist before the command runs, because the command shows the wizard
    // modally and the steps are carried out while it is up. The check of ran catches a command
    // that showed no wizard. The messages replace those of an earlier run.
    GanttWizardScript script(steps);
    Run(command);
    EXPECT_TRUE(script.ran);
    messages = script.messages;
  }

  CLanguageLibrary language;
  std::unique_ptr<SymbolLibrary> library;
  TestFolder folder;
  DGPage* page = nullptr;
  std::vector<wxString> messages;
};

TEST_F(GanttImportWizardTest, TheTableBecomesAChartOnThePage) {
  const auto source = folder.Write("plan.csv", kPlan);
  // The pixels before the import are kept to prove at the end that the chart was drawn.
  const std::vector<unsigned> empty = Drawn();
  RunWizard(CommandIds::kGanttImport, [&](CGanttImportWz& wizard) {
    wizard.GetPathPage()->GetPathBox().SetValue(source.wstring());
    GanttNext(wizard);
    CGanttImportData& data = *wizard.GetDataPage();
    // The mapping grid has one row for each source column, with the chosen field in column 1. The
    // preview has one row for each task, without the header line.
    EXPECT_EQ(data.GetMappingGrid().GetNumberRows(), 5);
    EXPECT_EQ(data.GetMappingGrid().GetCellValue(4, 1), L"Predecessors");
    EXPECT_EQ(data.GetPreviewGrid().GetNumberRows(), 2);
    EXPECT_EQ(data.GetPreviewGrid().GetCellValue(1, 1), L"Review");
    EXPECT_EQ(data.GetDateFormatBox().GetSelection(), 1) << "yyyy-MM-dd";
    GanttNext(wizard);
    // The date page edits the chart just built: Saturday becomes a working
    // day and dates are shown day first, both as Finish applies them.
    CGanttDate& dates = *wizard.GetDatePage();
    // A failed ASSERT leaves just this script, not the test, so the checks after the wizard still
    // run.
    ASSERT_TRUE(dates.IsShownOnScreen());
    EXPECT_EQ(static_cast<wxChoice*>(dates.FindWindow(CGanttDate::kDateFormat))->GetSelection(), 1)
        << "the source's format became the chart's";
    // The checkboxes have consecutive ids starting with Sunday, so 6 is Saturday. Setting a
    // checkbox or a choice from code sends no event, so Finish must read the values from the
    // controls themselves.
    static_cast<wxCheckBox*>(dates.FindWindow(CGanttDate::kFirstWorkDay + 6))->SetValue(true);
    static_cast<wxChoice*>(dates.FindWindow(CGanttDate::kDateFormat))->SetSelection(7);
    GanttNext(wizard);
    EXPECT_FALSE(wizard.IsModal()) << "Finish";
  });
  // The streamed text is evaluated when the check fails, thus when there is a first message to
  // show.
  EXPECT_TRUE(messages.empty()) << messages.front();
  const std::vector<DGGantt*> charts = Charts();
  ASSERT_EQ(charts.size(), 1u);
  const DGGantt& chart = *charts.front();
  EXPECT_TRUE(chart.WorkDays[6]);
  EXPECT_EQ(chart.DateFormat, "d.M.yyyy");
  EXPECT_FALSE(document.GetActionManager().CanUndo()) << "the import files no step";
  ASSERT_EQ(chart.Tasks.size(), 2u);
  EXPECT_EQ(TaskName(*chart.Tasks[0]), L"Draft");
  EXPECT_EQ(TaskName(*chart.Tasks[1]), L"Review");
  EXPECT_EQ(chart.Tasks[0]->Start, OleDateTime(2024, 1, 8, 0, 0, 0).Value());
  // Both ends count: the 8th, 9th and 10th make 3 days.
  EXPECT_EQ(chart.Tasks[0]->Duration, 3);
  // The link comes from the Predecessors column: the 1 in the second line becomes a link from task
  // 1 to task 2.
  EXPECT_EQ(chart.Links, (std::vector<DGGantt::sLink>{{1, 2, false, true}}));
  EXPECT_NE(Drawn(), empty) << "the chart is drawn on the page";
}

TEST_F(GanttImportWizardTest, UnreadableSourcesKeepTheWizardOnTheSourcePage) {
  const auto binary = folder.Write("plan.xls", std::string("\xD0\xCF\x11\xE0", 4) + "binary workbook");
  const auto missing = folder.Path() / "absent.csv";
  RunWizard(CommandIds::kGanttImport, [&](CGanttImportWz& wizard) {
    // The three paths fail at different points: a file that exists but holds no table, a file that
    // does not exist, and no path at all. One wizard takes them in turn, so a refusal must leave
    // it ready for another try.
    for (const auto& path : {binary, missing, std::filesystem::path()}) {
      wizard.GetPathPage()->GetPathBox().SetValue(path.wstring());
      GanttNext(wizard);
      EXPECT_EQ(wizard.GetCurrentPage(), wizard.GetPathPage()) << path;
    }
  });
  // One message for each attempt, in the order of the paths above.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0], LoadResString(TextIds::Gantt::kUnreadableSource));
  EXPECT_EQ(messages[1], LoadResString(TextIds::View::kNoSuchFile));
  EXPECT_EQ(messages[2], LoadResString(TextIds::View::kEmptyPath));
  EXPECT_TRUE(Charts().empty());
}

TEST_F(GanttImportWizardTest, AnUnmappedColumnIsRefusedUntilAFieldIsChosen) {
  // Task Name is recognised as a field, while Owner matches none and starts unmapped.
  const auto source = folder.Write("owners.csv", "Task Name,Owner\r\nDraft,Ann\r\n");
  RunWizard(CommandIds::kGanttImport, [&](CGanttImportWz& wizard) {
    wizard.GetPathPage()->GetPathBox().SetValue(source.wstring());
    GanttNext(wizard);
    GanttNext(wizard);
    EXPECT_EQ(wizard.GetCurrentPage(), wizard.GetDataPage());
    // Row 1 is the Owner column. With its field chosen, the first click below leaves the mapping
    // page and the second finishes the wizard.
    wizard.GetDataPage()->GetMappingGrid().SetCellValue(1, 1, L"Resource");
    GanttNext(wizard);
    GanttNext(wizard);
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], LoadResString(TextIds::Gantt::kUnmappedColumn));
  ASSERT_EQ(Charts().size(), 1u);
  // The value from Owner must arrive in the Resource cell, which shows that the chosen mapping
  // counts and not the source's title.
  const DGGanttCell* resource = Charts().front()->Tasks.at(0)->GetCellByType(DGGantt::kResourceColumn);
  ASSERT_TRUE(resource && resource->Text);
  EXPECT_EQ(resource->Text->GetPlainText(), L"Ann");
}

// Finish with no working day checked is refused with a message and the
// wizard stays on the date page; with one day checked it finishes.
TEST_F(GanttImportWizardTest, FinishWithoutAWorkingDayIsRefused) {
  const auto source = folder.Write("plan.csv", kPlan);
  RunWizard(CommandIds::kGanttImport, [&](CGanttImportWz& wizard) {
    wizard.GetPathPage()->GetPathBox().SetValue(source.wstring());
    GanttNext(wizard);
    GanttNext(wizard);
    CGanttDate& dates = *wizard.GetDatePage();
    const auto day = [&dates](int i) {
      return static_cast<wxCheckBox*>(dates.FindWindow(CGanttDate::kFirstWorkDay + i));
    };
    for (int i = 0; i < 7; ++i) day(i)->SetValue(false);
    GanttNext(wizard);
    // The lines below still use the page's controls, so the script stops here if the wizard has
    // ended.
    ASSERT_TRUE(wizard.IsModal());
    EXPECT_TRUE(dates.IsShownOnScreen()) << "the date page stays";
    // Day 3 is Wednesday, the one flag set in the week checked at the end.
    day(3)->SetValue(true);
    GanttNext(wizard);
    EXPECT_FALSE(wizard.IsModal()) << "Finish";
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], LoadResString(TextIds::Gantt::kNoWorkingDay));
  ASSERT_EQ(Charts().size(), 1u);
  EXPECT_EQ(Charts().front()->WorkDays, (std::array<bool, 7>{false, false, false, true, false, false, false}));
}

TEST_F(GanttImportWizardTest, CancellingAfterTheChartWasBuiltLeavesNoChart) {
  const auto source = folder.Write("plan.csv", kPlan);
  RunWizard(CommandIds::kGanttImport, [&](CGanttImportWz& wizard) {
    wizard.GetPathPage()->GetPathBox().SetValue(source.wstring());
    GanttNext(wizard);
    // The chart is placed as the mapping page is left; the script then
    // stands in for a cancel by ending the wizard as cancelled.
    wxWizardEvent leaving(wxEVT_WIZARD_PAGE_CHANGING, wizard.GetId(), true, wizard.GetDataPage());
    // The event goes straight to the mapping page's handler, which builds the chart without the
    // wizard turning the page. The chart is then already in the document, so ending without Finish
    // has to take it out again.
    wizard.GetDataPage()->ProcessWindowEvent(leaving);
    EXPECT_EQ(Charts().size(), 1u);
  });
  EXPECT_TRUE(Charts().empty());
}

TEST_F(GanttImportWizardTest, ImportAndSelectSelectsEveryTaskOfTheActiveChart) {
  const auto source = folder.Write("plan.csv", kPlan);
  RunWizard(CommandIds::kGanttImport, [&](CGanttImportWz& wizard) {
    wizard.GetPathPage()->GetPathBox().SetValue(source.wstring());
    GanttNext(wizard);
    GanttNext(wizard);
    GanttNext(wizard);
  });
  ASSERT_EQ(Charts().size(), 1u);
  tool->SelectObject(Charts().front());
  // The first import leaves a chart, which is made the selected object. The empty script takes no
  // step in the second wizard, and the chart's tasks must be selected all the same.
  RunWizard(CommandIds::kGanttImportAndSelect, [](CGanttImportWz&) {});
  for (const auto& task : Charts().front()->Tasks) EXPECT_TRUE(task->IsSelected());
}

}  // namespace
