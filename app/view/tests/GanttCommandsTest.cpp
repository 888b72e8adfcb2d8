// The Gantt chart commands of the drawing view on a chart of three tasks:
// each reaching its edit as one undo step (GanttEditTest takes the edits
// through undo and redo without a window), the update rules,
// the columns chosen in the insert-column dialog, the date and format
// sheet, the task-list text export, and a user's session through the
// pointer, the commands and the keyboard undone step by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/testing/FileDialogAnswer.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/gantt/CGanttDate.h"
#include "app/view/gantt/CGanttInsertColumn.h"
#include "app/view/gantt/CGanttSheet.h"
#include "app/view/tests/HyperlinkDialogScript.h"
#include "app/view/tests/ShownViewFixture.h"
#include "app/view/tests/WizardScript.h"
#include "model/core/TextIds.h"
#include "model/formula/engine/ExpVariant.h"
#include "model/formula/engine/FormulaWord.h"
#include "model/gantt/tests/GanttChartSupport.h"
#include "model/geometry/DGRect.h"
#include "model/import/TableText.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "platform/core/Files.h"
#include "platform/testing/StubOpener.h"
#include "platform/testing/TestFolder.h"

namespace {

using Gdiplus::PointF;

// Answers file dialogs with a path (cancelling without one) and message
// boxes with OK, keeping their texts; each test adds the chart's own
// dialogs.
class GanttAnswers : public QuilloGuiTest::ScriptedDialogs {
 public:
  GanttAnswers() {
    AnswerMessages();
    Answer<wxFileDialog>([this](wxFileDialog& files) { return QuilloGuiTest::ChooseFile(files, path); });
  }
  wxString path;
};

class GanttCommandsTest : public ShownViewFixture {
 protected:
  GanttCommandsTest() {
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
    page = document.AppendPage(L"Page-1");
    Show("gantt commands");
    DGGantt& chart = gantt_test::NewChart(*page, 3);
    for (size_t i = 0; i < chart.Tasks.size(); ++i)
      gantt_test::Schedule(chart, *chart.Tasks[i], static_cast<double>(i), 2, 0.5f);
    chart.UpdateGantt(true, false);
    const wxSize client = view->GetClientSize();
    const PointF middle = view->ClientToPage(Gdiplus::Point(client.x / 2, client.y / 2));
    gantt_test::PlaceAt(chart, middle.X - 250, middle.Y - 80);
    page->GetActiveLayer()->PlaceShapeIntoBSP(&chart);
    chartID = chart.GetID();
  }
  ~GanttCommandsTest() override {
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
    CLanguageLibrary::SetResourceSource(nullptr);
  }

  // Undo gives the chart back as another object of the same ID.
  DGGantt& Chart() const { return *page->GetObjectByID(chartID)->ObjToGantt(); }
  // The chart selected with these rows selected.
  void SelectRows(const std::vector<size_t>& rows) {
    Select({&Chart()});
    Chart().ClearSelFlag(false);
    for (const size_t row : rows) Chart().Tasks[row]->SetSelected(true);
  }
  std::string Saved() const { return page->ToString(); }
  ActionManager& Actions() { return document.GetActionManager(); }
  // The client pixel at the chart's local point.
  wxPoint OnScreen(float x, float y) const {
    PointF point(x, y);
    Chart().ToWorld(point);
    view->PageToClient(point);
    return {static_cast<int>(point.X), static_cast<int>(point.Y)};
  }
  // The middle of a row, at local x.
  wxPoint InRow(size_t row, float x) const {
    const DGGanttTask& task = *Chart().Tasks[row];
    return OnScreen(x, task.PosY + task.Height / 2);
  }
  void Mouse(const std::vector<wxEventType>& types, wxPoint at) {
    for (const wxEventType type : types) {
      wxMouseEvent event(type);
      event.SetPosition(at);
      event.SetLeftDown(type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK);
      event.SetEventObject(view);
      view->ProcessWindowEvent(event);
    }
  }
  void Click(wxPoint at) { Mouse({wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}, at); }
  // DOCMD(1005) in a formula of the item.
  bool SettingsFormula(DGItem& item, bool check) {
    std::vector<ExpVariant> command(1);
    command.front().x = 1005;
    return view->_Function_Execute(&item, FW_DOCMD, command, check);
  }

  CLanguageLibrary language;
  GanttAnswers answers;
  DGPage* page = nullptr;
  unsigned long chartID = 0;
};

// Each command reaches its edit: one step that changes the chart.
// GanttEditTest takes each edit through undo and redo.
TEST_F(GanttCommandsTest, EachCommandFilesItsEditAsOneStep) {
  const struct {
    const char* what;
    int command;
    std::vector<size_t> rows;
    std::function<void(DGGantt&)> before;
  } cases[] = {
      {"insert task", CommandIds::kGanttInsertTask, {1}, {}},
      {"insert sub-task", CommandIds::kGanttInsertSubTask, {0}, {}},
      {"delete tasks", CommandIds::kGanttDeleteTask, {1, 2}, {}},
      {"indent", CommandIds::kGanttIndent, {1}, {}},
      {"outdent", CommandIds::kGanttOutdent, {1}, [](DGGantt& chart) { chart.IdentTask(chart.Tasks[1].get()); }},
      {"link", CommandIds::kGanttLink, {0, 2}, {}},
      {"unlink",
       CommandIds::kGanttUnlink,
       {1, 2},
       [](DGGantt& chart) { chart.LinkTask(chart.Tasks[1].get(), chart.Tasks[2].get()); }},
      {"delete column",
       CommandIds::kGanttDeleteColumn,
       {},
       [](DGGantt& chart) { chart.GetColumnByType(DGGantt::kStartColumn)->selected = true; }},
      {"back comment", CommandIds::kGanttBackComment, {0}, {}},
      {"front comment", CommandIds::kGanttFrontComment, {1, 2}, {}},
      {"roll later", CommandIds::kGanttRollLater, {}, {}},
      {"roll earlier", CommandIds::kGanttRollEarlier, {}, {}},
      {"roll to a task", CommandIds::kGanttRollToTask, {2}, {}},
      {"roll to a task's end", CommandIds::kGanttRollToTaskEnd, {0}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.before) c.before(Chart());
    SelectRows(c.rows);
    EXPECT_TRUE(State(c.command).GetEnabled());
    const std::string before = Saved();
    const int depth = Actions().GetUndoDepth();
    Run(c.command);
    EXPECT_TRUE(Saved() != before) << "the command changed the chart";
    ASSERT_EQ(Actions().GetUndoDepth(), depth + 1);
    Deselect();
    Actions().Undo(1);
  }
}

// The dialog opens on the one selected task's links; GanttEditTest takes
// the step through undo and redo.
TEST_F(GanttCommandsTest, ATasksHyperlinkAndItsColumnAreOneStep) {
  SelectRows({});
  EXPECT_FALSE(State(CommandIds::kGanttHyperlink).GetEnabled()) << "no task is selected";
  SelectRows({1});
  EXPECT_TRUE(State(CommandIds::kGanttHyperlink).GetEnabled());
  ASSERT_FALSE(Chart().GetColumnByType(DGGantt::kHyperlinkColumn));
  const std::string before = Saved();
  answers.Answer<CHyperLinkDlg>(wxID_CANCEL);
  Run(CommandIds::kGanttHyperlink);
  EXPECT_TRUE(Saved() == before) << "a cancelled dialog changes nothing";
  EXPECT_EQ(Actions().GetUndoDepth(), 0);

  int openedWith = -1;
  answers.Answer<CHyperLinkDlg>([&openedWith](CHyperLinkDlg& dialog) {
    openedWith = static_cast<int>(dialog.GetLinks().size());
    return hyperlink_script::AnswerWebLink(dialog, L"https://example.org/plan");
  });
  Run(CommandIds::kGanttHyperlink);
  EXPECT_EQ(openedWith, 1) << "a task without links opens with a new one";
  ASSERT_EQ(Chart().Tasks[1]->HyperLinks.GetCount(), 1);
  EXPECT_EQ(Chart().Tasks[1]->HyperLinks.GetAt(0)->Address, L"https://example.org/plan");
  EXPECT_EQ(Chart().Tasks[1]->HyperLinks.GetAt(0)->Type, DGHyperLink::kWeb);
  ASSERT_TRUE(Chart().GetColumnByType(DGGantt::kHyperlinkColumn)) << "the chart shows the links";
  EXPECT_EQ(Actions().GetUndoDepth(), 1) << "links and column go together";
}

TEST_F(GanttCommandsTest, WithSeveralTasksTheHyperlinkCommandEditsTheChartsOwnLinks) {
  Chart().GetHyperLinkSheet().AssignFrom(std::vector<DGHyperLink>{});
  SelectRows({0, 2});
  const std::string before = Saved();
  std::vector<std::wstring> opened;
  answers.Answer<CHyperLinkDlg>([&opened](CHyperLinkDlg& dialog) {
    for (const DGHyperLink& link : dialog.GetLinks()) opened.push_back(link.Address);
    return hyperlink_script::AnswerWebLink(dialog, L"https://example.org/programme");
  });
  Run(CommandIds::kGanttHyperlink);
  ASSERT_EQ(opened.size(), 1u) << "the chart without links opens with a new one";
  ASSERT_EQ(Chart().GetHyperLinkSheet().GetCount(), 1) << "the entry is kept, not thrown away";
  EXPECT_EQ(Chart().GetHyperLinkSheet().GetAt(0)->Address, L"https://example.org/programme");
  for (const auto& task : Chart().Tasks) EXPECT_EQ(task->HyperLinks.GetCount(), 0) << "no task's links change";
  EXPECT_EQ(Actions().GetUndoDepth(), 1);

  opened.clear();
  answers.Answer<CHyperLinkDlg>([&opened](CHyperLinkDlg& dialog) {
    for (const DGHyperLink& link : dialog.GetLinks()) opened.push_back(link.Address);
    return wxID_CANCEL;
  });
  SelectRows({0, 1});
  Run(CommandIds::kGanttHyperlink);
  EXPECT_EQ(opened, std::vector<std::wstring>{L"https://example.org/programme"}) << "it opens on the chart's links";
  Deselect();
  Actions().Undo(1);
  EXPECT_TRUE(Saved() == before) << "one step takes the chart's link away again";
}

TEST_F(GanttCommandsTest, TheUpdateRulesFollowTheSelection) {
  const int always[] = {CommandIds::kGanttDateSettings, CommandIds::kGanttInsertColumn, CommandIds::kGanttRollLater,
                        CommandIds::kGanttExportText};
  for (const int id : always) EXPECT_FALSE(State(id).GetEnabled()) << id << " without a chart";
  SelectRows({});
  for (const int id : always) EXPECT_TRUE(State(id).GetEnabled()) << id << " with a chart";
  for (const int id : {CommandIds::kGanttInsertTask, CommandIds::kGanttDeleteTask, CommandIds::kGanttRollToTask,
                       CommandIds::kGanttBackComment, CommandIds::kGanttDeleteColumn})
    EXPECT_FALSE(State(id).GetEnabled()) << id << " without a task or column";
  EXPECT_FALSE(State(CommandIds::kGanttExportSheet).GetEnabled()) << "no spreadsheet program to fill";

  SelectRows({1});
  EXPECT_TRUE(State(CommandIds::kGanttInsertTask).GetEnabled());
  EXPECT_FALSE(State(CommandIds::kGanttLink).GetEnabled()) << "one task links with nothing";
  EXPECT_TRUE(State(CommandIds::kGanttBackComment).GetEnabled());
  Run(CommandIds::kGanttBackComment);
  EXPECT_FALSE(State(CommandIds::kGanttBackComment).GetEnabled()) << "every selected task has one";
  EXPECT_TRUE(State(CommandIds::kGanttFrontComment).GetEnabled());

  const struct {
    int type;
    bool deletes;
  } columns[] = {{DGGantt::kIDColumn, false}, {DGGantt::kTaskNameColumn, false}, {DGGantt::kFinishColumn, true}};
  for (const auto& c : columns) {
    Chart().GetColumnByType(c.type)->selected = true;
    EXPECT_EQ(State(CommandIds::kGanttDeleteColumn).GetEnabled(), c.deletes) << "column " << c.type;
    Chart().GetColumnByType(c.type)->selected = false;
  }
}

// Three columns chosen at once stand after the reference column in the
// dialog's order; a column the chart has cannot be chosen, a custom one
// can be chosen again. Cancel and an empty choice change nothing.
TEST_F(GanttCommandsTest, InsertedColumnsFollowTheDialogsOrder) {
  SelectRows({});
  std::vector<int> chosen;
  bool startOffered = true;
  answers.Answer<CGanttInsertColumn>([&](CGanttInsertColumn& dialog) {
    startOffered = dialog.FindWindow(8840)->IsEnabled();
    for (const CGanttInsertColumn::ColumnBox& box : CGanttInsertColumn::kBoxes)
      if (std::find(chosen.begin(), chosen.end(), box.type) != chosen.end())
        static_cast<wxCheckBox*>(dialog.FindWindow(box.id))->SetValue(true);
    dialog.ReadChoices();
    return wxID_OK;
  });
  const auto types = [this] {
    std::vector<int> shown;
    for (const auto& column : Chart().Columns) shown.push_back(column->Type);
    return shown;
  };
  const std::vector<int> before = types();
  chosen = {DGGantt::kCustomTextColumn, DGGantt::kPriorityColumn, DGGantt::kCostColumn};
  Run(CommandIds::kGanttInsertColumn);
  EXPECT_FALSE(startOffered) << "the chart shows Start already";
  ASSERT_EQ(Actions().GetUndoDepth(), 1);
  std::vector<int> expected = before;
  expected.insert(expected.begin() + 2, {DGGantt::kCostColumn, DGGantt::kPriorityColumn, DGGantt::kCustomTextColumn});
  EXPECT_EQ(types(), expected) << "after Task Name, in the dialog's order";

  SelectRows({});
  chosen = {DGGantt::kCustomTextColumn};
  Run(CommandIds::kGanttInsertColumn);
  const std::vector<int> twice = types();
  EXPECT_EQ(std::count(twice.begin(), twice.end(), static_cast<int>(DGGantt::kCustomTextColumn)), 2);

  SelectRows({});
  chosen = {};
  Run(CommandIds::kGanttInsertColumn);
  answers.Answer<CGanttInsertColumn>(wxID_CANCEL);
  Run(CommandIds::kGanttInsertColumn);
  EXPECT_EQ(Actions().GetUndoDepth(), 2) << "nothing chosen, or cancelled";
  Deselect();
  Actions().Undo(2);
  EXPECT_EQ(types(), before);
}

// OK on the sheet as it opened.
int ConfirmUnchanged(CGanttSheet& sheet) {
  sheet.Confirm();
  return wxID_OK;
}

// OK after making Saturday a working day and choosing months as the major
// unit through the page's controls.
int ConfirmSaturdayAndMonths(CGanttSheet& sheet) {
  static_cast<wxCheckBox*>(sheet.FindWindow(CGanttDate::kFirstWorkDay + 6))->SetValue(true);
  auto* major = static_cast<wxChoice*>(sheet.FindWindow(CGanttDate::kMajorUnit));
  major->SetSelection(DGGantt::kMonth);
  wxCommandEvent changed(wxEVT_CHOICE, CGanttDate::kMajorUnit);
  changed.SetEventObject(major);
  changed.SetInt(DGGantt::kMonth);
  major->GetEventHandler()->ProcessEvent(changed);
  sheet.Confirm();
  return wxID_OK;
}

// The sheet's OK applies the page as one step; OK without a change files
// none. The command and the chart's own formula (DOCMD 1005) open it alike.
TEST_F(GanttCommandsTest, TheSettingsSheetAppliesItsPageAsOneStep) {
  const std::function<void()> openers[] = {[this] { Run(CommandIds::kGanttDateSettings); },
                                           [this] { EXPECT_TRUE(SettingsFormula(Chart(), false)); }};
  for (size_t opener = 0; opener < std::size(openers); ++opener) {
    SCOPED_TRACE(opener == 0 ? "command" : "DOCMD(1005)");
    SelectRows({});
    const std::string saved = Saved();
    answers.Answer<CGanttSheet>(ConfirmUnchanged);
    openers[opener]();
    EXPECT_EQ(Actions().GetUndoDepth(), 0);
    EXPECT_TRUE(Saved() == saved);

    answers.Answer<CGanttSheet>(ConfirmSaturdayAndMonths);
    openers[opener]();
    ASSERT_EQ(Actions().GetUndoDepth(), 1);
    EXPECT_TRUE(Chart().WorkDays[6]) << "Saturday works";
    EXPECT_EQ(Chart().MajorUnit, DGGantt::kMonth);
    EXPECT_EQ(Chart().MinorUnit, DGGantt::kDay) << "the day stays finer than the month";
    Deselect();
    Actions().Undo(1);
    EXPECT_TRUE(Saved() == saved);
  }
}

// OK with no working day checked is refused with a message: the sheet
// stays open and the chart keeps its week.
TEST_F(GanttCommandsTest, TheSettingsSheetRefusesASettingWithoutAWorkingDay) {
  SelectRows({});
  const std::string saved = Saved();
  bool stayedOpen = false;
  answers.WhileShown<CGanttSheet>([&stayedOpen](CGanttSheet& sheet) {
    for (int day = 0; day < 7; ++day)
      static_cast<wxCheckBox*>(sheet.FindWindow(CGanttDate::kFirstWorkDay + day))->SetValue(false);
    ClickWizardButton(sheet, wxID_OK);
    stayedOpen = sheet.IsModal();
  });
  Run(CommandIds::kGanttDateSettings);
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], LoadResString(TextIds::Gantt::kNoWorkingDay));
  EXPECT_EQ(Actions().GetUndoDepth(), 0);
  EXPECT_TRUE(Saved() == saved);
}

// Checking formulas never opens the sheet; a shape that is no chart gets
// none, though the command is known.
TEST_F(GanttCommandsTest, DocmdOpensTheSheetOnlyForAChartAndNotWhileChecking) {
  int opened = 0;
  answers.Answer<CGanttSheet>([&opened](CGanttSheet&) { return ++opened, wxID_CANCEL; });
  EXPECT_TRUE(SettingsFormula(Chart(), true));
  auto* box = new DGRect;
  page->GetActiveLayer()->AppendChild(box, true);
  EXPECT_TRUE(SettingsFormula(*box, false));
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(Actions().GetUndoDepth(), 0);
}

TEST_F(GanttCommandsTest, TheTextExportQuotesFieldsAndOpensTheFile) {
  gantt_test::Name(*Chart().Tasks[0], L"Plan, then \"build\"");
  SelectRows({});
  const TestFolder folder;
  const StubOpener opener;
  const std::string path = (folder.Path() / "tasks.txt").string();
  answers.path = path;
  Run(CommandIds::kGanttExportText);
  EXPECT_EQ(opener.NextCall(), std::vector<std::string>{path});
  const std::optional<std::string> bytes = Platform::ReadFileContent(path);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->substr(0, 3), "\xEF\xBB\xBF");
  const TableText table = ParseTableText(DecodeTableBytes(*bytes));
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.header.size(), table.rows[0].size());
  EXPECT_EQ(table.rows[0][1], L"Plan, then \"build\"");

  // A folder where the file should go cannot be replaced: told, kept.
  const std::filesystem::path taken = folder.Path() / "taken.txt";
  std::filesystem::create_directory(taken);
  answers.path = taken.string();
  Run(CommandIds::kGanttExportText);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(answers.path), wxString::npos) << answers.messages[0];
  EXPECT_TRUE(std::filesystem::is_directory(taken));
}

// A user's session: the pointer selects a task, the commands add a
// sub-task and indent the next task, a double click edits the name, which
// is typed and left; undo then takes the three changes back one by one.
TEST_F(GanttCommandsTest, ASessionThroughThePointerAndTheCommandsIsUndoneStepByStep) {
  Run(CommandIds::kSelectTool);
  view->SetFocus();
  QuilloGuiTest::PumpEventsUntil([this] { return wxWindow::FindFocus() == view; });
  const float nameX = Chart().GetColPosX(DGGantt::kTaskNameColumn) + 20;
  const std::string saved = Saved();
  Click(InRow(0, nameX));
  Click(InRow(0, nameX));
  ASSERT_EQ(view->GetActiveObj(), &Chart());
  ASSERT_TRUE(Chart().Tasks[0]->IsSelected());

  Run(CommandIds::kGanttInsertSubTask);
  ASSERT_EQ(Chart().Tasks.size(), 4u);
  EXPECT_EQ(Chart().Tasks[1]->Level, 1);
  const std::string withSubTask = Saved();

  Click(InRow(2, nameX));
  ASSERT_TRUE(Chart().Tasks[2]->IsSelected());
  Run(CommandIds::kGanttIndent);
  EXPECT_EQ(Chart().Tasks[2]->Level, 1);
  const std::string indented = Saved();

  Mouse({wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP}, InRow(3, nameX));
  DGGanttText* edited = Chart().GetEditingCell();
  ASSERT_NE(edited, nullptr);
  ASSERT_EQ(edited, Chart().Tasks[3]->GetCellByType(DGGantt::kTaskNameColumn)->Text.get());
  Key('A', 1, wxMOD_CONTROL);
  Type(L"Review");
  Click(InRow(0, nameX));
  EXPECT_EQ(Chart().GetEditingCell(), nullptr);
  EXPECT_EQ(gantt_test::CellText(*Chart().Tasks[3], DGGantt::kTaskNameColumn), L"Review");
  ASSERT_EQ(Actions().GetUndoDepth(), 3);

  Run(CommandIds::kEditUndo);
  EXPECT_TRUE(Saved() == indented) << "the typed name is taken back first";
  Run(CommandIds::kEditUndo);
  EXPECT_TRUE(Saved() == withSubTask);
  Run(CommandIds::kEditUndo);
  EXPECT_TRUE(Saved() == saved);
}

}  // namespace
