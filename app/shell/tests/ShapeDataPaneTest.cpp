// The shape-data pane of the program follows the selection and every
// change of the shown shape made elsewhere (an undo), edits of its field
// and geometry rows, made as the property list makes them, change the
// selected shape as one undo step each, and its toolbar switches the rows
// between their groups and alphabetical order.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/CPropertyPane.h"
#include "app/frame/report/CReportFormDlg.h"
#include "app/frame/report/CReportGridFrame.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/shapedata/CCustomPropertiesDlg.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/geometry/DGRect.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"

namespace {

// Drives the running program through its shape-data pane: a test opens a drawing with one selected
// box of six fields, works a grid row, a command or a dialog, then compares the box, the grid and
// the undo depth. OpenAndSelectABoxWithData has to run first, because it sets the box ID and the
// tool that the other helpers and tests rely on. Box and Field look the shape up by that ID at
// each call, so their results should not be kept across an undo. Edit goes through the grid and
// pumps events, so the pane has caught up before a test reads it.
class ShapeDataPaneTest : public SharedStartFixture {
 protected:
  // The tool set was handed a bare pointer to the fixture's tool. This body runs before the
  // members are destroyed, so switching to the select tool here keeps the set from pointing at a
  // freed tool. There may be no active view, hence the test.
  ~ShapeDataPaneTest() override {
    if (ActiveView()) ActiveView()->GetToolSet()->SetActiveTool(eToolSelect);
  }

  // A box with a length field and a field of fixed choices, selected.
  void OpenAndSelectABoxWithData() {
    ASSERT_TRUE(Start({WritePackage("shape data.dgdx", {L"Plan"}).wstring()}));
    wxAuiManager& panes = CMainFrame::Get()->GetPaneManager();
    panes.GetPane(CMainFrame::Get()->GetPropertyPane()).Show();
    panes.Update();
    auto* box = new DGRect;
    Page().GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {160, 140});
    AddField(*box, L"Length", Data_Value_Type::Number, L"");
    // The choices are one string split at semicolons, so On is 0, Off is 1 and Broken is 2.
    // Starting at On makes a later pick of index 1 a real change.
    AddField(*box, L"State", Data_Value_Type::FixedList, L"On;Off;Broken").Value.SetResultString(L"On");
    AddField(*box, L"Tag", Data_Value_Type::VariableList, L"A;B");
    AddField(*box, L"Due", Data_Value_Type::Date, L"");
    AddField(*box, L"Spare", Data_Value_Type::Boolean, L"");
    AddField(*box, L"Paint", Data_Value_Type::Color, L"").Value.SetResultString(L"#FF102030");
    box->GetPropertySheet().SetMaster(box);
    boxID = box->GetID();
    DGToolSet& tools = *ActiveView()->GetToolSet();
    tool = std::make_unique<DGTool>(&tools);
    // The tool has to be the active one before it selects the box; the fixture keeps ownership
    // through its unique_ptr.
    tools.SetActiveTool(tool.get());
    tool->SelectObject(box);
  }
  // Appends a field to the end of the box's sheet, so the order of the calls is the order of the
  // fields. The choices go into the field's format and stay empty for types without a list.
  static DGProperty& AddField(DGRect& box, const std::wstring& label, Data_Value_Type type,
                              const std::wstring& choices) {
    auto field = std::make_unique<DGProperty>();
    field->Label = label;
    field->Type = static_cast<int>(type);
    field->Format.SetResultString(choices);
    // Taken before the move, which leaves the pointer null. The field itself does not move in
    // memory, so the reference stays good while the sheet holds it.
    DGProperty& added = *field;
    box.GetPropertySheet().AppendProperty(std::move(field));
    return added;
  }

  static DGPage& Page() { return *ActiveView()->GetActivePage(); }
  static ActionManager& Steps() { return ActiveView()->GetEditorDoc()->GetActionManager(); }
  static wxPropertyGrid& Grid() { return *CMainFrame::Get()->GetPropertyPane()->GetGrid(); }
  // The field of the box, found again each time: an undo may bring the box
  // back as another object.
  DGProperty& Field(const std::wstring& label) const {
    // The label must be one the box has at that moment, since the result is dereferenced at once.
    // After a relabelling only the new label works.
    return *Page().GetObjectByID(boxID)->ObjToItem()->GetPropertySheet().GetByLabel(label);
  }
  DGItem& Box() const { return *Page().GetObjectByID(boxID)->ObjToItem(); }
  // As the list does when the user commits a row; the pane's refresh after
  // the change runs too.
  static void Edit(const wxString& row, const wxVariant& value) {
    ASSERT_NE(Grid().GetPropertyByName(row), nullptr) << row;
    // Unlike SetPropertyValue, this call runs the grid's validation and sends the change events,
    // which is how the pane hears of the edit.
    Grid().ChangePropertyValue(row, value);
    QuilloGuiTest::PumpEvents();
  }
  static CPropertyPane& Pane() { return *CMainFrame::Get()->GetPropertyPane(); }
  // The labels of the rows the list shows, in order.
  static std::vector<wxString> ShownRows() {
    std::vector<wxString> rows;
    // The visible iteration also yields category captions, so in grouped mode the headings stand
    // in the result among the field rows.
    for (wxPropertyGridIterator it = Grid().GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
      rows.push_back((*it)->GetLabel());
    return rows;
  }
  static void RunPaneCommand(int id) {
    wxCommandEvent command(wxEVT_TOOL, id);
    Pane().ProcessWindowEvent(command);
  }
  // Asks the pane for a command's state through an update event, as the toolbar does. An event no
  // handler touches reads as unchecked.
  static bool IsChecked(int id) {
    wxUpdateUIEvent update(id);
    Pane().ProcessWindowEvent(update);
    return update.GetChecked();
  }

  // The labels of the box's fields, in order.
  std::vector<std::wstring> Labels() const {
    std::vector<std::wstring> labels;
    for (const DGProperty* field : Box().GetPropertySheet()) labels.push_back(field->Label);
    return labels;
  }
  // The definition dialog's buttons and edits, worked as the user does.
  static void Click(wxDialog& dialog, int id) {
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    // A command event climbs from the button to its parents, so a handler bound on the dialog gets
    // it as from a real click.
    button->ProcessWindowEvent(click);
  }
  static void Type(wxDialog& dialog, int id, const wxString& text) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id));
    ASSERT_NE(edit, nullptr) << id;
    // SetValue sends a text event where ChangeValue would not, so the dialog can react as it does
    // to typing.
    edit->SetValue(text);
  }

  // Must be made inactive in the tool set before it is reset or destroyed.
  std::unique_ptr<DGTool> tool;
  unsigned long boxID = 0;
};

TEST_F(ShapeDataPaneTest, NumberAndChoiceRowsChangeTheShapeOneUndoStepEach) {
  OpenAndSelectABoxWithData();
  ASSERT_EQ(CMainFrame::Get()->GetPropertyPane()->GetShownItem(), ActiveView()->GetActiveObj())
      << "the pane follows the selection";
  const int steps = Steps().GetUndoDepth();

  Edit("Length", wxString("30"));
  // Kept as stored, not compared with 30; the typed number is looked for in the row's text
  // instead. The later undo check needs this exact value.
  const double length = Field(L"Length").Value.ResultDouble();
  EXPECT_GT(length, 0);
  EXPECT_TRUE(Grid().GetPropertyValueAsString("Length").StartsWith("30")) << "the row shows the length";
  EXPECT_EQ(Steps().GetUndoDepth(), steps + 1);

  // A choice row takes the index of the choice as a long: 1 in On;Off;Broken is Off.
  Edit("State", 1L);
  EXPECT_EQ(Field(L"State").Value.ResultString(), L"Off");
  EXPECT_EQ(Steps().GetUndoDepth(), steps + 2);

  RunCommand(CommandIds::kEditUndo);
  EXPECT_EQ(Field(L"State").Value.ResultString(), L"On");
  EXPECT_EQ(Field(L"Length").Value.ResultDouble(), length) << "one undo reverts one edit";
  RunCommand(CommandIds::kEditUndo);
  EXPECT_EQ(Field(L"Length").Value.ResultDouble(), 0);
}

TEST_F(ShapeDataPaneTest, EachFieldShowsInTheRowOfItsType) {
  OpenAndSelectABoxWithData();
  // The class infos are compared for identity, not kinship. wxEditEnumProperty derives from
  // wxEnumProperty, so a looser check would accept Tag in a fixed-choice row.
  const struct {
    const char* row;
    const wxClassInfo* kind;
  } cases[] = {
      {"Length", wxCLASSINFO(wxStringProperty)}, {"State", wxCLASSINFO(wxEnumProperty)},
      {"Tag", wxCLASSINFO(wxEditEnumProperty)},  {"Due", wxCLASSINFO(wxDateProperty)},
      {"Spare", wxCLASSINFO(wxBoolProperty)},    {"Paint", wxCLASSINFO(wxColourProperty)},
  };
  for (const auto& c : cases) {
    const wxPGProperty* row = Grid().GetPropertyByName(c.row);
    ASSERT_NE(row, nullptr) << c.row;
    EXPECT_EQ(row->GetClassInfo(), c.kind) << c.row;
  }
  EXPECT_EQ(Grid().GetPropertyValueAsString("State"), "On");

  Edit("Spare", true);
  EXPECT_TRUE(Field(L"Spare").Value.ResultBool());
  wxVariant paint;
  // A colour enters a wxVariant through the stream operator. It is opaque by default, so the
  // field's text gets FF in front: AB, CD, EF becomes #FFABCDEF.
  paint << wxColour(0xAB, 0xCD, 0xEF);
  Edit("Paint", paint);
  EXPECT_EQ(Field(L"Paint").Value.ResultString(), L"#FFABCDEF");
}

TEST_F(ShapeDataPaneTest, ALengthThatDoesNotParseLeavesTheShapeAndTheRowAsTheyWere) {
  OpenAndSelectABoxWithData();
  Edit("Length", wxString("30"));
  const wxString shown = Grid().GetPropertyValueAsString("Length");
  // Counted after the valid edit, so the refused one must add nothing to it.
  const int steps = Steps().GetUndoDepth();

  Edit("Length", wxString("wide"));
  EXPECT_GT(Field(L"Length").Value.ResultDouble(), 0);
  EXPECT_EQ(Grid().GetPropertyValueAsString("Length"), shown) << "the row shows the field's value again";
  EXPECT_EQ(Steps().GetUndoDepth(), steps);
}

TEST_F(ShapeDataPaneTest, TheCaptionNamesTheShapeAndTheGeometryRowsMoveAndSizeItOneStepEach) {
  OpenAndSelectABoxWithData();
  EXPECT_NE(Pane().GetCaption().Find(std::to_string(boxID)), wxNOT_FOUND) << Pane().GetCaption();
  const int steps = Steps().GetUndoDepth();
  const float width = Box().GetWidth();
  const Gdiplus::PointF centre = Box().GetCenterPt();

  Edit("Width", wxString("25"));
  EXPECT_NE(Box().GetWidth(), width);
  // A new width leaves the centre's height alone, so the change of Y checked below can come only
  // from the Y Pos edit.
  EXPECT_EQ(Box().GetCenterPt().Y, centre.Y);
  Edit("Y Pos", wxString("40"));
  EXPECT_NE(Box().GetCenterPt().Y, centre.Y);
  EXPECT_EQ(Steps().GetUndoDepth(), steps + 2);

  Edit("Width", wxString("narrow"));
  EXPECT_EQ(Steps().GetUndoDepth(), steps + 2) << "a width without a number is refused";
  EXPECT_TRUE(Grid().GetPropertyValueAsString("Width").StartsWith("25")) << "the row shows the width again";
}

TEST_F(ShapeDataPaneTest, AnUndoMadeElsewhereShowsTheShapeAsItIsAgain) {
  OpenAndSelectABoxWithData();
  const wxString width = Grid().GetPropertyValueAsString("Width");
  Edit("Width", wxString("25"));
  Edit("Length", wxString("30"));
  // If the edit had not changed the row's text, finding the old text after the undos would prove
  // nothing.
  ASSERT_NE(Grid().GetPropertyValueAsString("Width"), width);

  RunCommand(CommandIds::kEditUndo);
  RunCommand(CommandIds::kEditUndo);
  // The undo commands do not go through Edit, so the pane's pending refresh has to be run here
  // before the grid is read.
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(Grid().GetPropertyValueAsString("Width"), width);
  EXPECT_FALSE(Grid().GetPropertyValueAsString("Length").StartsWith("30"));
  EXPECT_EQ(Pane().GetShownItem(), ActiveView()->GetActiveObj()) << "the pane shows the shape the undo brought back";
}

TEST_F(ShapeDataPaneTest, TheToolbarSortsTheRowsAlphabeticallyOrShowsThemInTheirGroups) {
  OpenAndSelectABoxWithData();
  EXPECT_FALSE(Pane().IsAlphabetical());
  EXPECT_TRUE(IsChecked(CommandIds::kShapeDataGrouped));
  EXPECT_FALSE(IsChecked(CommandIds::kShapeDataAlphabetical));
  const std::vector<wxString> grouped = ShownRows();
  ASSERT_GE(grouped.size(), 2u);
  // Row 0 is the heading of the first group, so Length, the first field appended, stands at index
  // 1.
  EXPECT_EQ(grouped[1], "Length") << "the fields come first, in the shape's order";

  RunPaneCommand(CommandIds::kShapeDataAlphabetical);
  EXPECT_TRUE(IsChecked(CommandIds::kShapeDataAlphabetical));
  EXPECT_FALSE(IsChecked(CommandIds::kShapeDataGrouped));
  const std::vector<wxString> sorted = ShownRows();
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
  // Grouped mode shows two headings, and sorting drops just those while every other row stays.
  EXPECT_EQ(sorted.size(), grouped.size() - 2) << "no group headings";

  RunPaneCommand(CommandIds::kShapeDataGrouped);
  EXPECT_EQ(ShownRows(), grouped);
}

TEST_F(ShapeDataPaneTest, ANewDrawingShowsNoShapeUntilOneIsSelected) {
  OpenAndSelectABoxWithData();
  ASSERT_NE(Grid().GetPropertyByName("Length"), nullptr);
  // The tool belongs to the old drawing's tool set, so it is deactivated first and then freed,
  // before the new drawing takes over.
  ActiveView()->GetToolSet()->SetActiveTool(eToolSelect);
  tool.reset();
  RunCommand(CommandIds::kFileNew);
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(Pane().GetCaption(), "No shape");
  EXPECT_EQ(Grid().GetPropertyByName("Length"), nullptr);
}

TEST_F(ShapeDataPaneTest, TheDefinitionDialogAddsChangesAndRemovesFieldsAsOneUndoStep) {
  OpenAndSelectABoxWithData();
  const std::vector<std::wstring> before = Labels();
  const int steps = Steps().GetUndoDepth();
  ChosenDialogs chosen;
  int shown = 0;
  chosen.Answer<wxDialog>([&shown](wxDialog& dialog) {
    auto* definition = dynamic_cast<CCustomPropertiesDlg*>(&dialog);
    if (!definition) return static_cast<int>(wxID_NONE);
    ++shown;
    EXPECT_EQ(definition->GetCurrentRow(), 0);
    // With row 0 deleted, State moves up and becomes current, so the next label typed renames
    // State to Status. Add then puts a new current row at the end, which becomes Owner.
    Click(*definition, CCustomPropertiesDlg::kDeleteButton);  // Length
    Type(*definition, CCustomPropertiesDlg::kLabelEdit, "Status");
    Click(*definition, CCustomPropertiesDlg::kAddButton);
    Type(*definition, CCustomPropertiesDlg::kLabelEdit, "Owner");
    Type(*definition, CCustomPropertiesDlg::kValueEdit, "Ann");
    return static_cast<int>(definition->CommitRows() ? wxID_OK : wxID_CANCEL);
  });
  EXPECT_TRUE(RunPaneTool(Pane(), CommandIds::kDefineShapeData));
  // The expectations inside the handler count only if it ran, and this shows the dialog came up
  // exactly once.
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(Labels(), (std::vector<std::wstring>{L"Status", L"Tag", L"Due", L"Spare", L"Paint", L"Owner"}));
  EXPECT_EQ(Field(L"Status").Value.ResultString(), L"On") << "a relabelled field keeps its value";
  EXPECT_EQ(Field(L"Owner").Value.ResultString(), L"Ann");
  EXPECT_EQ(Steps().GetUndoDepth(), steps + 1);
  EXPECT_NE(Grid().GetPropertyByName("Owner"), nullptr) << "the pane shows the fields as they are now";

  // One undo takes back the deletion, the new label and the added field together.
  RunCommand(CommandIds::kEditUndo);
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(Labels(), before);
  EXPECT_EQ(Field(L"State").Value.ResultString(), L"On");
}

TEST_F(ShapeDataPaneTest, AValueThatDoesNotFitItsTypeKeepsTheDefinitionOnItsRow) {
  OpenAndSelectABoxWithData();
  const std::vector<std::wstring> before = Labels();
  const int steps = Steps().GetUndoDepth();
  ChosenDialogs chosen;
  chosen.Answer<wxDialog>([](wxDialog& dialog) {
    auto* definition = dynamic_cast<CCustomPropertiesDlg*>(&dialog);
    if (!definition) return static_cast<int>(wxID_NONE);
    // Leading digits are not enough for a number. Add then moves on to a new row, so finding row 0
    // current after CommitRows shows that the dialog went back.
    Type(*definition, CCustomPropertiesDlg::kValueEdit, "12abc");  // Length, a number
    Click(*definition, CCustomPropertiesDlg::kAddButton);
    EXPECT_FALSE(definition->CommitRows());
    EXPECT_EQ(definition->GetCurrentRow(), 0) << "the offending row is current again";
    return static_cast<int>(wxID_CANCEL);
  });
  EXPECT_TRUE(RunPaneTool(Pane(), CommandIds::kDefineShapeData));
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"Length"), std::wstring::npos) << answers.messages[0];
  EXPECT_EQ(Steps().GetUndoDepth(), steps) << "a cancelled definition changes nothing";
  EXPECT_EQ(Labels(), before);
}

TEST_F(ShapeDataPaneTest, TheReportButtonOpensTheReportFormOverTheActiveDrawing) {
  OpenAndSelectABoxWithData();
  ChosenDialogs chosen;
  std::vector<std::vector<std::wstring>> rows;
  chosen.Answer<wxDialog>([&rows](wxDialog& dialog) {
    auto* form = dynamic_cast<CReportFormDlg*>(&dialog);
    if (!form) return static_cast<int>(wxID_NONE);
    // Copied while the form is still open, because the rows are checked after it has closed.
    rows = form->GetFrame()->GetTable().rows;
    return static_cast<int>(wxID_OK);
  });
  EXPECT_TRUE(RunPaneTool(Pane(), CommandIds::kShapeDataReport));
  ASSERT_EQ(rows.size(), 1u) << "the box is the drawing's one shape with data";
  // The ID may stand in any column of the row, so the whole row is searched for its decimal text.
  EXPECT_NE(std::find(rows[0].begin(), rows[0].end(), std::to_wstring(boxID)), rows[0].end());
}

}  // namespace
