// The shape-data definition dialog worked through its controls: a type
// picked for a row resets its format to the type's default with the
// controls that type shows, the decimals rewrite a number's format, a
// label loses its forbidden characters with one message, and rows are
// added and deleted with the current row following.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/shapedata/CCustomPropertiesDlg.h"
#include "app/view/shapedata/ShapeDataDefinition.h"
#include "model/document/format/DataFormat.h"

namespace {

// Dialogs are built in the test bodies and never shown modally; the tests send events to their
// controls and read the rows back. Being locals, they are gone before the fixture clears the
// language source.
class ShapeDataDialogTest : public ::testing::Test {
 protected:
  ShapeDataDialogTest() {
    // The language must be in place before a dialog is constructed, as the unit list is filled
    // from its data.
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
  }
  // Clears the static pointer while the language it points to still exists.
  ~ShapeDataDialogTest() override { CLanguageLibrary::SetResourceSource(nullptr); }

  static DGProperty Row(const std::wstring& label, Data_Value_Type type, const std::wstring& format) {
    DGProperty row;
    row.Label = label;
    row.Type = static_cast<int>(type);
    row.Format.SetResultString(format);
    return row;
  }
  template <class Control>
  static Control& Find(CCustomPropertiesDlg& dialog, int id) {
    auto* control = dynamic_cast<Control*>(dialog.FindWindow(id));
    EXPECT_NE(control, nullptr) << id;
    return *control;
  }
  // What the control shows, to be compared with the format held by the row: the two must agree
  // after each change.
  static std::wstring Format(CCustomPropertiesDlg& dialog) {
    return Find<wxTextCtrl>(dialog, CCustomPropertiesDlg::kFormatEdit).GetValue().ToStdWstring();
  }
  // Selecting an entry from code sends no event in wxWidgets, so the one a user's click would
  // cause is built here. The type's number serves as the index, so the list must keep the order of
  // Data_Value_Type, starting at 0.
  static void PickType(CCustomPropertiesDlg& dialog, Data_Value_Type type) {
    auto& list = Find<wxListBox>(dialog, CCustomPropertiesDlg::kTypeList);
    list.SetSelection(static_cast<int>(type));
    wxCommandEvent pick(wxEVT_LISTBOX, list.GetId());
    pick.SetEventObject(&list);
    pick.SetInt(static_cast<int>(type));
    list.ProcessWindowEvent(pick);
  }
  // Sent straight to the button, from where it travels up to the dialog. The button's enabled
  // state plays no part in this.
  static void Click(CCustomPropertiesDlg& dialog, int id) {
    wxWindow& button = Find<wxWindow>(dialog, id);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(&button);
    button.ProcessWindowEvent(click);
  }

  CLanguageLibrary language;
};

// One row is taken through several types in turn, so each pick also has to clear away what the
// previous type left behind.
TEST_F(ShapeDataDialogTest, APickedTypeResetsTheFormatAndShowsItsControls) {
  CCustomPropertiesDlg dialog(nullptr, {Row(L"Size", Data_Value_Type::String, L"@")});
  PickType(dialog, Data_Value_Type::Number);
  EXPECT_EQ(Find<wxSpinCtrl>(dialog, CCustomPropertiesDlg::kDecimalsEdit).GetValue(), 2);
  EXPECT_TRUE(Find<wxCheckBox>(dialog, CCustomPropertiesDlg::kThousandsCheck).GetValue());
  EXPECT_TRUE(Find<wxCheckBox>(dialog, CCustomPropertiesDlg::kThousandsCheck).IsShown());
  const auto& units = Find<wxChoice>(dialog, CCustomPropertiesDlg::kUnitList);
  ASSERT_GT(units.GetCount(), 0u) << "the units of the language's data file";
  EXPECT_EQ(units.GetSelection(), 0);
  const std::wstring number = Format(dialog);
  EXPECT_NE(number.find(L"0.00"), std::wstring::npos) << number;
  // The row changes with the pick itself, before any CommitRows.
  EXPECT_EQ(dialog.GetRows()[0].Format.ResultString(), number) << "the row takes the format";

  // The expected code is worked out from the same unit names the dialog loads, so the test does
  // not depend on how the data file words them.
  std::vector<std::wstring> durationUnits;
  DataFormat::LoadLocalFormats(DataFormat::s_wsDefaultLang, durationUnits, DataFormat::Read_Local_Type::DurationUnits);
  const std::vector<ShapeDataDefinition::SampleCode> durations = ShapeDataDefinition::DurationCodes(durationUnits);
  PickType(dialog, Data_Value_Type::Duration);
  EXPECT_EQ(Format(dialog), durations[ShapeDataDefinition::DefaultDurationCode(durations)].code);
  EXPECT_FALSE(Find<wxTextCtrl>(dialog, CCustomPropertiesDlg::kValueEdit).IsShown()) << "the parts edit the value";

  // These types have no format, so the row's must become empty and not keep the duration code
  // picked before.
  for (const Data_Value_Type type : {Data_Value_Type::Boolean, Data_Value_Type::Color, Data_Value_Type::Image}) {
    PickType(dialog, type);
    EXPECT_EQ(Format(dialog), L"") << static_cast<int>(type);
    EXPECT_EQ(dialog.GetRows()[0].Format.ResultString(), L"");
  }
  PickType(dialog, Data_Value_Type::String);
  EXPECT_EQ(Format(dialog), L"@");
}

// A shape can carry a type number the list does not have. Opening the dialog must then select
// nothing and leave the format alone, and the row must still pass the check, or the other rows
// could not be saved.
TEST_F(ShapeDataDialogTest, ARowOfATypeNotOfferedKeepsItsFormat) {
  for (const int type : {static_cast<int>(Data_Value_Type::Custom), -3, 99}) {
    DGProperty row = Row(L"Odd", Data_Value_Type::String, L"0.0 \"x\"");
    // Set after the row is built, since -3 and 99 are no members of the enum.
    row.Type = type;
    CCustomPropertiesDlg dialog(nullptr, {row});
    EXPECT_EQ(dialog.GetRows()[0].Format.ResultString(), L"0.0 \"x\"") << type;
    EXPECT_EQ(Find<wxListBox>(dialog, CCustomPropertiesDlg::kTypeList).GetSelection(), wxNOT_FOUND) << type;
    EXPECT_TRUE(dialog.CommitRows()) << type;
  }
}

TEST_F(ShapeDataDialogTest, TheDecimalsRewriteANumbersFormat) {
  CCustomPropertiesDlg dialog(nullptr, {Row(L"Weight", Data_Value_Type::Number, L"#,###0.00 \"kg\"")});
  auto& decimals = Find<wxSpinCtrl>(dialog, CCustomPropertiesDlg::kDecimalsEdit);
  EXPECT_EQ(decimals.GetValue(), 2) << "read from the format";
  // SetValue on a spin control sends no event either, so the change is announced by hand below.
  decimals.SetValue(3);
  wxSpinEvent changed(wxEVT_SPINCTRL, decimals.GetId());
  changed.SetEventObject(&decimals);
  changed.SetPosition(3);
  decimals.ProcessWindowEvent(changed);
  // The third decimal is added inside the number part; the grouping and the quoted unit are kept.
  EXPECT_EQ(Format(dialog), L"#,###0.000 \"kg\"");
  EXPECT_EQ(dialog.GetRows()[0].Format.ResultString(), L"#,###0.000 \"kg\"");
}

TEST_F(ShapeDataDialogTest, ALabelLosesItsForbiddenCharactersWithOneMessage) {
  // Must exist before the label is changed: the message box is modal and would otherwise wait for
  // a user.
  QuilloGuiTest::ScriptedDialogs messages;
  messages.AnswerMessages();
  CCustomPropertiesDlg dialog(nullptr, {Row(L"Size", Data_Value_Type::String, L"@")});
  // Unlike the spin control, a text control sends its change event from SetValue, so the dialog
  // reacts at once. Its own correction to "Cost" changes the text again and must not bring a
  // second message.
  Find<wxTextCtrl>(dialog, CCustomPropertiesDlg::kLabelEdit).SetValue("Cost#1");
  EXPECT_EQ(dialog.GetRows()[0].Label, L"Cost");
  EXPECT_EQ(Find<wxTextCtrl>(dialog, CCustomPropertiesDlg::kLabelEdit).GetValue(), "Cost");
  EXPECT_EQ(messages.messages.size(), 1u);
}

TEST_F(ShapeDataDialogTest, RowsAreAddedAtTheEndAndDeletingMovesTheCurrentRow) {
  CCustomPropertiesDlg empty(nullptr, {});
  ASSERT_EQ(empty.GetRows().size(), 1u) << "a shape without data starts with one row";
  EXPECT_EQ(empty.GetRows()[0].Label, L"Shape Data1");

  // Neither label is a numbered one, so the row added below gets number 1, at index 2.
  CCustomPropertiesDlg dialog(nullptr,
                              {Row(L"A", Data_Value_Type::String, L"@"), Row(L"B", Data_Value_Type::Number, L"0.00")});
  Click(dialog, CCustomPropertiesDlg::kAddButton);
  EXPECT_EQ(dialog.GetCurrentRow(), 2);
  EXPECT_EQ(dialog.GetRows()[2].Label, L"Shape Data1");
  Click(dialog, CCustomPropertiesDlg::kDeleteButton);
  EXPECT_EQ(dialog.GetCurrentRow(), 0) << "past the end the first row becomes current";
  EXPECT_EQ(Find<wxTextCtrl>(dialog, CCustomPropertiesDlg::kLabelEdit).GetValue(), "A");
  // From here A goes first, which leaves B as the only row, and then B.
  Click(dialog, CCustomPropertiesDlg::kDeleteButton);
  Click(dialog, CCustomPropertiesDlg::kDeleteButton);
  EXPECT_EQ(dialog.GetCurrentRow(), -1);
  EXPECT_TRUE(dialog.GetRows().empty());
  // With no current row the controls must not go on showing the deleted one: the label is emptied
  // and the type list returns to its first entry.
  EXPECT_EQ(Find<wxTextCtrl>(dialog, CCustomPropertiesDlg::kLabelEdit).GetValue(), "");
  EXPECT_EQ(Find<wxListBox>(dialog, CCustomPropertiesDlg::kTypeList).GetSelection(), 0);
  EXPECT_TRUE(dialog.CommitRows()) << "no rows to check";
}

}  // namespace
