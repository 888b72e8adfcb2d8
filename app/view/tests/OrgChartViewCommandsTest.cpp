// The org-chart commands in the drawing view: enabled by the selected
// shape's kind and place, each change one undo step, the spacing steps
// within their limits, and the chart written as a table file or a
// workbook the user names, or a message naming the file that could not be
// written.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/orgchart/COrgDisplayOption.h"
#include "app/view/shapedata/CCustomPropertiesDlg.h"
#include "app/view/tests/PictureFileAnswer.h"
#include "app/view/tests/ShownViewFixture.h"
#include "interchange/testing/PackageCheck.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/sOrgFieldDisplay.h"
#include "model/document/settings/DocConfig.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/geometry/DGRect.h"
#include "model/import/TableText.h"
#include "model/layout/OrgChartExport.h"
#include "model/testing/PythonRows.h"
#include "model/testing/SavedXml.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/StubOpener.h"
#include "platform/testing/TestFolder.h"

namespace {

// Runs the org-chart commands by their IDs on a document with one top chart shape and checks the
// page, the document settings, the undo depth and the written files. Tests select shapes through
// the shown view, ask State whether a command is enabled and call Run to carry it out. Commands
// that open a dialog need their answering object to exist before Run, because the answer is given
// while the command is still running. The language library is registered by pointer and the tool
// state is static, so the destructor clears both before the members go.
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
    // The comma and the quotation marks are there for the export tests: a table file must quote
    // this value and double its marks.
    name->Value.SetResultString(L"Lee, \"Boss\"");
    head->GetPropertySheet().AppendProperty(std::move(name));
    Show("org chart");
  }
  ~OrgChartViewCommandsTest() override {
    // This body runs before the members and the base fixture are destroyed, so the static tool
    // state is emptied while the document still exists.
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
    CLanguageLibrary::SetResourceSource(nullptr);
  }

  bool Enabled(int id) { return State(id).GetEnabled(); }
  ActionManager& Actions() { return document.GetActionManager(); }
  // Binary mode keeps the byte order mark and the CR LF line ends as they were written. A file
  // that cannot be opened gives an empty string, which then fails the comparison.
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
  // The whole page is compared as saved XML, so undo and redo must restore every saved detail and
  // not just the number of shapes.
  const std::string before = SavedXml(*page);
  Run(CommandIds::kOrgAddSubordinate);
  ASSERT_EQ(Actions().GetUndoDepth(), 1);
  const std::string after = SavedXml(*page);
  // One added subordinate leaves two entries in SubLevel, and the new shape's ID stands at index
  // 1.
  ASSERT_EQ(head->GetMiscSheet().SubLevel.size(), 2u);
  const unsigned long subID = static_cast<unsigned long>(head->GetMiscSheet().SubLevel[1]);
  Select({page->GetObjectByID(subID)->ObjToItem()});
  EXPECT_TRUE(Enabled(CommandIds::kOrgAddColleague));
  EXPECT_TRUE(Enabled(CommandIds::kOrgMakeAssistant));
  EXPECT_FALSE(Enabled(CommandIds::kOrgMakeSubordinate));
  EXPECT_TRUE(Enabled(CommandIds::kOrgDisconnect));
  // The selected shape is the one the undo takes away, so it is deselected first. The last check
  // also relies on the empty selection.
  Deselect();
  Actions().Undo(1);
  EXPECT_EQ(SavedXml(*page), before);
  Actions().Redo(1);
  EXPECT_EQ(SavedXml(*page), after);
  EXPECT_FALSE(Enabled(CommandIds::kOrgAddSubordinate)) << "nothing selected";
}

TEST_F(OrgChartViewCommandsTest, SpacingStepsAreEnabledWithinTheirLimitsAndAutoLayoutToggles) {
  // 36 is the upper limit of the distance down and 4 the lower limit of the distance across, so
  // one direction of each pair is disabled. One narrower step down then takes 36 to 32, and the
  // reset brings the distance across from 4 to 16.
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
  // The bytes begin with the UTF-8 byte order mark. The name is enclosed in quotes because of its
  // comma, and its own quotes are doubled. The head has no superior, so ReportsTo is empty and two
  // commas meet before the 0 of IsAssistant.
  EXPECT_EQ(ReadFile(folder.Path() / "chart.csv"),
            "\xEF\xBB\xBFUniqueID,Name,ReportsTo,IsAssistant\r\ndgID1,\"Lee, \"\"Boss\"\"\",,0\r\n");
  answer.path = (folder.Path() / "chart.txt").string();
  Run(CommandIds::kOrgExportText);
  // With tabs as separators the name is still quoted, and the empty ReportsTo shows as two tabs in
  // a row.
  EXPECT_EQ(ReadFile(folder.Path() / "chart.txt"),
            "\xEF\xBB\xBFUniqueID\tName\tReportsTo\tIsAssistant\r\ndgID1\t\"Lee, \"\"Boss\"\"\"\t\t0\r\n");
}

// The workbook holds the table's rows, a value holding a comma in one
// cell, and opens on the desktop as a spreadsheet program shows it.
TEST_F(OrgChartViewCommandsTest, TheChartIsWrittenAsAWorkbookThatOpensOnTheDesktop) {
  const wxUpdateUIEvent state = State(CommandIds::kOrgExportWorkbook);
  // An update handler that does not call Enable leaves GetSetEnabled false and the command as it
  // was, so that counts as available too.
  EXPECT_TRUE(!state.GetSetEnabled() || state.GetEnabled());
  Select({head});
  Run(CommandIds::kOrgAddSubordinate);
  Deselect();
  TestFolder folder;
  PictureFileAnswer answer;
  // The opener has to be in place before the export runs, because the export itself asks for the
  // workbook to be opened. NextCall then gives the arguments of that call: the workbook's path and
  // nothing else.
  const StubOpener opener;
  const std::filesystem::path workbook = folder.Path() / "chart.xlsx";
  answer.path = workbook.string();
  Run(CommandIds::kOrgExportWorkbook);
  EXPECT_TRUE(answer.messages.empty());
  EXPECT_EQ(opener.NextCall(), std::vector<std::string>{workbook.string()});
  EXPECT_EQ(PackageProblems(workbook), "");
  const std::vector<TableRow> table = OrgChartTable(document, false);
  // The rows are the header, the head and the added subordinate; column 1 of row 1 is the head's
  // name.
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[1][1], L"Lee, \"Boss\"");
  // Skipping ends the test here, so the checks that need no Python come first and run on every
  // machine.
  if (!python_rows::HasWorkbookReader()) GTEST_SKIP() << "needs Debian's python3 with openpyxl";
  EXPECT_EQ(python_rows::Read(python_rows::kWorkbookReader, workbook), python_rows::Separated(table));
}

TEST_F(OrgChartViewCommandsTest, AFileThatCannotBeWrittenIsReportedByName) {
  TestFolder folder;
  PictureFileAnswer answer;
  answer.path = (folder.Path() / "chart.csv").string();
  {
    // The header line alone has 35 characters, more than the limit of 16, so the write fails part
    // of the way. The block ends the limit before the results are checked.
    const FileSizeLimit full(16);
    Run(CommandIds::kOrgExportCsv);
  }
  ASSERT_EQ(answer.messages.size(), 1u);
  EXPECT_NE(answer.messages[0].find(wxString(answer.path)), wxString::npos);
}

// Answers the view's dialogs inside their modal loops: the display options
// or field dialog through the script, then OK; message boxes with Yes.
template <class Dialog>
class DialogAnswer : public QuilloGuiTest::ScriptedDialogs {
 public:
  // The script is moved into the handler because the handler runs later, inside the modal loop
  // that Run starts. Construct the answer before Run, or the dialog waits with nobody to close it.
  explicit DialogAnswer(std::function<void(Dialog&)> script) {
    AnswerMessages(wxID_YES);
    WhileShown<Dialog>([script = std::move(script)](Dialog& dialog) {
      script(dialog);
      // OK is sent even when an ASSERT in the script fails, since that returns from the script
      // alone. The dialog therefore closes and the test can report the failure.
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      ok.SetEventObject(dialog.FindWindow(wxID_OK));
      dialog.ProcessWindowEvent(ok);
    });
  }
};

TEST_F(OrgChartViewCommandsTest, DisplayOptionsResizeTheChartShapesAsOneStepAfterAskingAboutTheLayout) {
  const float width = document.GetOrgFieldDisplay().m_fWidth;
  const std::string before = SavedXml(*page);
  DialogAnswer<COrgDisplayOption> answer([](COrgDisplayOption& options) { options.GetWidthBox().SetValue("3 in"); });
  Run(CommandIds::kOrgDisplayOptions);
  EXPECT_EQ(answer.messages.size(), 1u) << "a changed width asks whether to lay out again";
  // The typed text carries its own unit, and the document stores the width in pixels, so the
  // expected value is three inches converted by GetPixelValue.
  EXPECT_NEAR(document.GetOrgFieldDisplay().m_fWidth, GetPixelValue(3, DGUnit_IN), 0.01);
  ASSERT_EQ(Actions().GetUndoDepth(), 1);
  EXPECT_NE(SavedXml(*page), before);
  // One undo has to bring back both the shapes on the page and the width in the document's field
  // display, which are stored in different places.
  Run(CommandIds::kEditUndo);
  EXPECT_EQ(SavedXml(*page), before);
  EXPECT_FLOAT_EQ(document.GetOrgFieldDisplay().m_fWidth, width);
}

// A chart without fields opens the dialog on one new row, which becomes
// the first field.
TEST_F(OrgChartViewCommandsTest, DefinedFieldsBecomeTheChartsFieldsAsOneStep) {
  std::vector<DGProperty> fields;
  document.GetOrgFieldDisplay().GetProperties(fields);
  ASSERT_TRUE(fields.empty());
  DialogAnswer<CCustomPropertiesDlg> answer([](CCustomPropertiesDlg& definition) {
    // The cast gives null both when no window has this ID and when it is not a text control, so
    // the check below covers the two.
    auto* label = wxDynamicCast(definition.FindWindow(CCustomPropertiesDlg::kLabelEdit), wxTextCtrl);
    ASSERT_TRUE(label);
    label->SetValue("Office");
  });
  Run(CommandIds::kOrgDefineFields);
  // A fresh vector for each reading, so that fields from an earlier call cannot be counted again.
  std::vector<DGProperty> defined;
  document.GetOrgFieldDisplay().GetProperties(defined);
  ASSERT_EQ(defined.size(), 1u);
  EXPECT_EQ(defined[0].Label, L"Office");
  ASSERT_EQ(Actions().GetUndoDepth(), 1);
  Run(CommandIds::kEditUndo);
  std::vector<DGProperty> undone;
  document.GetOrgFieldDisplay().GetProperties(undone);
  EXPECT_TRUE(undone.empty());
}

}  // namespace
