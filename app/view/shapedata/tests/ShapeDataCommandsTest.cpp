// The drawing view's shape-data commands driven as a user would: the
// definition dialog of the selected shape applied and undone to the saved
// page, the values form of DOCMD(1000) with its controls per row, typed
// values applied, refused and undone, a redefinition reopening the form,
// and DOCMD(1002) importing a table file into a chart.
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/testing/FileDialogAnswer.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/shapedata/CCustPropertyDlg.h"
#include "app/view/shapedata/CCustomPropertiesDlg.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/engine/ExpVariant.h"
#include "model/formula/engine/FormulaWord.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/geometry/DGRect.h"
#include "model/testing/SavedXml.h"
#include "model/undo/ActionManager.h"
#include "platform/testing/TestFolder.h"

namespace {

// File dialogs take the path, message boxes are kept and closed; each test
// adds the script that works the other dialogs' controls and answers.
class ShapeDataDialogs : public QuilloGuiTest::ScriptedDialogs {
 public:
  // Message boxes and file dialogs are answered for every test. Any other dialog needs a script
  // from the test itself, set before the command that opens it.
  ShapeDataDialogs() {
    AnswerMessages();
    Answer<wxFileDialog>([this](wxFileDialog& files) { return QuilloGuiTest::ChooseFile(files, path); });
  }
  // Read when a file dialog opens, not when the script is set, so a test assigns it just before
  // the command and can change it between two commands.
  wxString path;
};

// Each test starts with a shown view of one page holding a single box with six shape-data rows,
// the last of them invisible. Nothing is selected and no undo step exists yet.
class ShapeDataCommandsTest : public ShownViewFixture {
 protected:
  ShapeDataCommandsTest() {
    // The language is loaded and made the resource source before the view is shown or a dialog
    // opens, as their texts are looked up there.
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
    page = document.AppendPage(L"Page-1");
    auto* box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {160, 140});
    // The order of the rows fixes the control ids the tests use: the visible row at index n has
    // its value control at 4850 + n, so Size is 4850, Count 4851, State 4852, Spare 4853 and Due
    // 4854.
    AddRow(*box, "Size", Data_Value_Type::String, L"@").Value.SetResultString(L"small");
    AddRow(*box, "Count", Data_Value_Type::Number, L"0").Value.SetResultDouble(3);
    AddRow(*box, "State", Data_Value_Type::FixedList, L"On;Off").Value.SetResultString(L"On");
    AddRow(*box, "Spare", Data_Value_Type::Boolean, L"").Value.SetResultBool(false);
    AddRow(*box, "Due", Data_Value_Type::Date, L"").Value.SetResultDouble(40000);
    // The invisible row stands last, so it shifts none of the other ids.
    AddRow(*box, "Hidden", Data_Value_Type::String, L"").Invisible.SetResultBool(true);
    boxId = box->GetID();
    Show("shape data commands");
  }
  // The source is a static pointer to a member of this fixture. It is cleared here because the
  // destructor body runs before the members are destroyed.
  ~ShapeDataCommandsTest() override { CLanguageLibrary::SetResourceSource(nullptr); }

  static DGProperty& AddRow(DGItem& item, const char* name, Data_Value_Type type, const std::wstring& format) {
    auto row = std::make_unique<DGProperty>();
    row->Name = name;
    row->Label = UTF8ToWCS(name);
    row->Type = static_cast<int>(type);
    row->Format.SetResultString(format);
    // The reference is taken while the pointer still owns the row; after the move below, row is
    // null.
    DGProperty& added = *row;
    item.GetPropertySheet().AppendProperty(std::move(row));
    added.SetMaster(&item);
    return added;
  }
  // Found again each time: undo puts a before-image in the item's place.
  DGItem& Box() const { return *page->GetObjectByID(boxId)->ObjToItem(); }
  // The name must exist, as the result is dereferenced unchecked. A row that may be missing is
  // looked up on the sheet directly.
  DGProperty& Row(const char* name) const { return *Box().GetPropertySheet().GetByName(name, true); }
  ActionManager& Steps() { return document.GetActionManager(); }
  // Runs DOCMD with one number as its argument and the box as the item it acts on, so the box need
  // not be selected. The result tells whether the function ran, and it is true even when the user
  // cancels the form.
  bool DoCmd(double number) {
    ExpVariant argument;
    argument.x = number;
    std::vector<ExpVariant> arguments{argument};
    return view->_Function_Execute(&Box(), FW_DOCMD, arguments, false);
  }
  // The event is handled before this returns, dialogs included, so the results can be checked on
  // the next line.
  void RunCommand(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    view->ProcessWindowEvent(command);
  }
  template <class Control>
  static Control& Find(wxDialog& dialog, int id) {
    // The cast gives null for a missing id and for a control of another class alike, so this also
    // checks the kind of control.
    auto* control = dynamic_cast<Control*>(dialog.FindWindow(id));
    EXPECT_NE(control, nullptr) << id;
    return *control;
  }
  static void Click(wxDialog& dialog, int id) {
    wxWindow& button = Find<wxWindow>(dialog, id);
    // The event goes to the button and, being a command event, travels up to the dialog's
    // handlers. A hand-made event carries no sender, so it is set.
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(&button);
    button.ProcessWindowEvent(click);
  }

  // Declared before the dialogs and thus destroyed after them.
  CLanguageLibrary language;
  DGPage* page = nullptr;
  unsigned long boxId = 0;
  ShapeDataDialogs dialogs;
};

// Two edits made in one dialog session, a changed value and an added row, must come back as a
// single undo step.
TEST_F(ShapeDataCommandsTest, TheDefinitionDialogIsOneStepUndoneToTheSavedPage) {
  Select({&Box()});
  // The saved form of the whole page is compared, so a change left behind anywhere in it shows up,
  // not only one in the rows checked by name.
  const std::string saved = SavedXml(*page);
  wxUpdateUIEvent update(CommandIds::kShapeDataDialog);
  view->ProcessWindowEvent(update);
  EXPECT_TRUE(update.GetEnabled());
  dialogs.Answer<wxDialog>([](wxDialog& dialog) {
    auto* definition = dynamic_cast<CCustomPropertiesDlg*>(&dialog);
    // The script is called for every dialog that no other answer takes; one it does not know is
    // cancelled instead of left waiting for a user.
    if (!definition) return static_cast<int>(wxID_CANCEL);
    Find<wxTextCtrl>(*definition, CCustomPropertiesDlg::kValueEdit).SetValue("6\" pipe");
    Click(*definition, CCustomPropertiesDlg::kAddButton);
    // The value returned here becomes the dialog's result. OK is given only when all rows pass
    // their check, so a refused row would show as a missing undo step.
    return static_cast<int>(definition->CommitRows() ? wxID_OK : wxID_CANCEL);
  });
  RunCommand(CommandIds::kShapeDataDialog);
  EXPECT_EQ(Row("Size").Value.ResultString(), L"6\" pipe") << "the whole text, quote and all";
  // The six rows of the box, the invisible one included, plus the added one, which is named P7.
  EXPECT_EQ(Box().GetPropertySheet().GetCount(), 7);
  EXPECT_NE(Box().GetPropertySheet().GetByName("P7", true), nullptr);
  ASSERT_EQ(Steps().GetUndoDepth(), 1);
  // Undo puts another item in the box's place, so the selection lets go of the box first.
  ReleaseSelection();
  Steps().Undo(1);
  EXPECT_EQ(SavedXml(*page), saved);

  // With nothing selected there is no shape to define data for, and the command is greyed out.
  Deselect();
  wxUpdateUIEvent none(CommandIds::kShapeDataDialog);
  view->ProcessWindowEvent(none);
  EXPECT_FALSE(none.GetEnabled());
}

TEST_F(ShapeDataCommandsTest, TheValuesFormMakesAControlPerVisibleRowAndAppliesAsOneStep) {
  const std::string saved = SavedXml(*page);
  // Counts how often the form opens: after values are applied with OK it must not come back.
  int shown = 0;
  dialogs.Answer<wxDialog>([&shown](wxDialog& dialog) {
    auto* form = dynamic_cast<CCustPropertyDlg*>(&dialog);
    if (!form) return static_cast<int>(wxID_CANCEL);
    ++shown;
    EXPECT_NE(dynamic_cast<wxTextCtrl*>(form->FindWindow(4850)), nullptr) << "Size: an edit";
    EXPECT_NE(dynamic_cast<wxTextCtrl*>(form->FindWindow(4851)), nullptr) << "Count: an edit";
    auto& state = Find<wxChoice>(*form, 4852);
    EXPECT_EQ(state.GetStringSelection(), "On");
    EXPECT_EQ(Find<wxChoice>(*form, 4853).GetStringSelection(), "FALSE");
    // A date row has its picker at 4920 + n, and Due is at index 4.
    EXPECT_NE(dynamic_cast<wxDatePickerCtrl*>(form->FindWindow(4924)), nullptr) << "Due: the fifth visible row";
    EXPECT_EQ(form->FindWindow(4855), nullptr) << "the hidden row has no control";
    Find<wxTextCtrl>(*form, 4850).SetValue("6\" pipe");
    Find<wxTextCtrl>(*form, 4851).SetValue("12.5");
    // Entry 1 of "On;Off" is Off.
    state.SetSelection(1);
    // Entry 0 of a Boolean's list is TRUE; the row held false and reads true afterwards.
    Find<wxChoice>(*form, 4853).SetSelection(0);
    return static_cast<int>(form->ApplyValues() ? wxID_OK : wxID_CANCEL);
  });
  EXPECT_TRUE(DoCmd(1000));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Row("Size").Value.ResultString(), L"6\" pipe");
  EXPECT_EQ(Row("Count").Value.ResultDouble(), 12.5);
  EXPECT_EQ(Row("State").Value.ResultString(), L"Off");
  EXPECT_TRUE(Row("Spare").Value.ResultBool());
  ASSERT_EQ(Steps().GetUndoDepth(), 1);
  Steps().Undo(1);
  EXPECT_EQ(SavedXml(*page), saved);
}

// Six refused inputs, one per run of the form, must leave neither an undo step nor any change in
// the saved page.
TEST_F(ShapeDataCommandsTest, BadValuesKeepTheFormOpenAndTheShapeUntouched) {
  const std::string saved = SavedXml(*page);
  // Declared outside the loop because the scripts keep only a pointer to its characters.
  const std::string nines(400, '9');  // beyond any double
  for (const char* typed : {"abc", "nan", "inf", nines.c_str(), ""}) {
    dialogs.Answer<wxDialog>([typed](wxDialog& dialog) {
      auto* form = dynamic_cast<CCustPropertyDlg*>(&dialog);
      if (!form) return static_cast<int>(wxID_CANCEL);
      Find<wxTextCtrl>(*form, 4851).SetValue(typed);
      EXPECT_FALSE(form->ApplyValues()) << typed;
      return static_cast<int>(wxID_CANCEL);
    });
    EXPECT_TRUE(DoCmd(1000));
    EXPECT_EQ(SavedXml(*page), saved) << typed;
  }
  dialogs.Answer<wxDialog>([](wxDialog& dialog) {
    auto* form = dynamic_cast<CCustPropertyDlg*>(&dialog);
    if (!form) return static_cast<int>(wxID_CANCEL);
    // 4854 is the text control of the Due row, which exists beside its picker at 4924.
    Find<wxTextCtrl>(*form, 4854).SetValue("1/2/2003");
    EXPECT_FALSE(form->ApplyValues()) << "a date is picked, not typed";
    return static_cast<int>(wxID_CANCEL);
  });
  EXPECT_TRUE(DoCmd(1000));
  // One message for all six refusals together, so a refused number does not bring one each time.
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(Steps().GetUndoDepth(), 0);
  EXPECT_EQ(SavedXml(*page), saved);
}

// The form's Define opens the definition dialog on top of the form, so one script answers both and
// tells them apart by class.
TEST_F(ShapeDataCommandsTest, ARedefinitionShowsTheFormAgainAndDeletingEveryRowEndsIt) {
  std::vector<int> visibleRows;
  dialogs.Answer<wxDialog>([&visibleRows](wxDialog& dialog) {
    if (auto* definition = dynamic_cast<CCustomPropertiesDlg*>(&dialog)) {
      Click(*definition, CCustomPropertiesDlg::kAddButton);
      return static_cast<int>(definition->CommitRows() ? wxID_OK : wxID_CANCEL);
    }
    auto* form = dynamic_cast<CCustPropertyDlg*>(&dialog);
    if (!form) return static_cast<int>(wxID_CANCEL);
    // Counts the value controls by their consecutive ids. The date row is counted too, since it
    // has a control in this range as well as its picker.
    int rows = 0;
    while (form->FindWindow(4850 + rows)) ++rows;
    visibleRows.push_back(rows);
    // Only the first showing asks for a redefinition; doing so each time would bring the form back
    // without end.
    if (visibleRows.size() == 1) return static_cast<int>(form->Define() ? wxID_OK : wxID_CANCEL);
    return static_cast<int>(form->ApplyValues() ? wxID_OK : wxID_CANCEL);
  });
  EXPECT_TRUE(DoCmd(1000));
  // Six rows less the invisible one make 5; with the added row it is 6.
  EXPECT_EQ(visibleRows, (std::vector<int>{5, 6})) << "shown again with the added row";
  EXPECT_EQ(Box().GetPropertySheet().GetCount(), 7);

  // This script asks for a redefinition whenever the form opens, so the test ends only if the form
  // stays closed once the rows are gone.
  dialogs.Answer<wxDialog>([](wxDialog& dialog) {
    if (auto* definition = dynamic_cast<CCustomPropertiesDlg*>(&dialog)) {
      while (!definition->GetRows().empty()) Click(*definition, CCustomPropertiesDlg::kDeleteButton);
      return static_cast<int>(wxID_OK);
    }
    auto* form = dynamic_cast<CCustPropertyDlg*>(&dialog);
    if (!form) return static_cast<int>(wxID_CANCEL);
    return static_cast<int>(form->Define() ? wxID_OK : wxID_CANCEL);
  });
  EXPECT_TRUE(DoCmd(1000));
  EXPECT_EQ(Box().GetPropertySheet().GetCount(), 0) << "the shape's data is gone";
}

TEST_F(ShapeDataCommandsTest, DataImportPoursATableIntoTheChartAsOneStep) {
  DGItem& chart = Box();
  chart.GetMiscSheet().SetShapeType(56);
  // The shape type and this row are set before the page is saved for comparison, so undoing the
  // import must leave them in place.
  AddRow(chart, "Cn", Data_Value_Type::Number, L"");
  const std::string saved = SavedXml(*page);
  TestFolder folder;
  dialogs.path = folder.Write("Shares.CSV", "x,a,b,c\r\ny,1,2,3\r\n").string();
  EXPECT_TRUE(DoCmd(1002));
  // The row is looked up anew, as the chart reference is not relied on after a command that can be
  // undone.
  EXPECT_EQ(Row("Cn").Value.ResultDouble(), 3);
  ASSERT_EQ(Steps().GetUndoDepth(), 1);
  Steps().Undo(1);
  EXPECT_EQ(SavedXml(*page), saved);

  // The refused file must leave the page as the undo left it. Its name has to appear in the
  // message, and the command still counts as run.
  dialogs.path = folder.Write("old.xls", "not a workbook").string();
  EXPECT_TRUE(DoCmd(1002));
  ASSERT_EQ(dialogs.messages.size(), 1u) << "a binary workbook is refused with a message";
  EXPECT_NE(dialogs.messages[0].find("old.xls"), wxString::npos);
  EXPECT_EQ(SavedXml(*page), saved);
}

}  // namespace
