// The shape-data pane of the program follows the selection, and edits of
// its rows, made as the property list makes them, change the selected
// shape's fields as one undo step each.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <memory>
#include <string>

#include "app/frame/CMainFrame.h"
#include "app/frame/CPropertyPane.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/view/CEditorView.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/geometry/DGRect.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"

namespace {

class ShapeDataPaneTest : public EditorAppFixture {
 protected:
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
    AddField(*box, L"State", Data_Value_Type::FixedList, L"On;Off;Broken").Value.SetResultString(L"On");
    AddField(*box, L"Tag", Data_Value_Type::VariableList, L"A;B");
    AddField(*box, L"Due", Data_Value_Type::Date, L"");
    AddField(*box, L"Spare", Data_Value_Type::Boolean, L"");
    AddField(*box, L"Paint", Data_Value_Type::Color, L"").Value.SetResultString(L"#FF102030");
    box->GetPropertySheet().SetMaster(box);
    boxID = box->GetID();
    DGToolSet& tools = *ActiveView()->GetToolSet();
    tool = std::make_unique<DGTool>(&tools);
    tools.SetActiveTool(tool.get());
    tool->SelectObject(box);
  }
  static DGProperty& AddField(DGRect& box, const std::wstring& label, Data_Value_Type type,
                              const std::wstring& choices) {
    auto field = std::make_unique<DGProperty>();
    field->Label = label;
    field->Type = static_cast<int>(type);
    field->Format.SetResultString(choices);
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
    return *Page().GetObjectByID(boxID)->ObjToItem()->GetPropertySheet().GetByLabel(label);
  }
  // As the list does when the user commits a row.
  static void Edit(const wxString& row, const wxVariant& value) {
    ASSERT_NE(Grid().GetPropertyByName(row), nullptr) << row;
    Grid().ChangePropertyValue(row, value);
  }

  std::unique_ptr<DGTool> tool;
  unsigned long boxID = 0;
};

TEST_F(ShapeDataPaneTest, NumberAndChoiceRowsChangeTheShapeOneUndoStepEach) {
  OpenAndSelectABoxWithData();
  ASSERT_EQ(CMainFrame::Get()->GetPropertyPane()->GetShownItem(), ActiveView()->GetActiveObj())
      << "the pane follows the selection";
  const int steps = Steps().GetUndoDepth();

  Edit("Length", wxString("30"));
  const double length = Field(L"Length").Value.ResultDouble();
  EXPECT_GT(length, 0);
  EXPECT_TRUE(Grid().GetPropertyValueAsString("Length").StartsWith("30")) << "the row shows the length";
  EXPECT_EQ(Steps().GetUndoDepth(), steps + 1);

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
  paint << wxColour(0xAB, 0xCD, 0xEF);
  Edit("Paint", paint);
  EXPECT_EQ(Field(L"Paint").Value.ResultString(), L"#FFABCDEF");
}

TEST_F(ShapeDataPaneTest, ALengthThatDoesNotParseLeavesTheShapeAndTheRowAsTheyWere) {
  OpenAndSelectABoxWithData();
  Edit("Length", wxString("30"));
  const wxString shown = Grid().GetPropertyValueAsString("Length");
  const int steps = Steps().GetUndoDepth();

  Edit("Length", wxString("wide"));
  EXPECT_GT(Field(L"Length").Value.ResultDouble(), 0);
  EXPECT_EQ(Grid().GetPropertyValueAsString("Length"), shown) << "the row shows the field's value again";
  EXPECT_EQ(Steps().GetUndoDepth(), steps);
}

}  // namespace
