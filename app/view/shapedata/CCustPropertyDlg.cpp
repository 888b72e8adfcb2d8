/*
 * Shows shape data rows as a form and writes them back to the shape. The dialog works on its own
 * copy of the rows: the controls are filled from it, and ApplyValues reads them back into it
 * before the shape is changed. m_values ties each control to its row by index, so it must not
 * outlive a replaced row list. Defining rows can also end the dialog with wxID_OK, so the caller
 * needs the reopen flag to tell that from applied values.
 */
#include "app/view/shapedata/CCustPropertyDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <utility>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ShowMessage.h"
#include "app/view/DayNumber.h"
#include "app/view/shapedata/CCustomPropertiesDlg.h"
#include "app/view/shapedata/ShapeDataApply.h"
#include "app/view/shapedata/ShapeDataValues.h"
#include "model/core/TextIds.h"
#include "model/tools/ShapeDataEdit.h"

namespace {

// Where the controls of a row stand, as x and width.
constexpr int kCaptionX = 10;
constexpr int kCaptionWidth = 120;
constexpr int kValueX = 140;
constexpr int kValueWidth = 380;
// The date edit ends at 140 + 340 = 480, which leaves 10 units before the picker.
constexpr int kDateEditWidth = 340;
constexpr int kPickerX = 490;
constexpr int kPickerWidth = 20;
constexpr int kLineHeight = 22;
constexpr int kPromptOffset = 28;

}  // namespace

CCustPropertyDlg::CCustPropertyDlg(wxWindow* parent, DGView& view, DGItem& shape, std::vector<DGProperty> rows,
                                   bool& reopen)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::Shell::kShapeDataPane)),
      m_view(view),
      m_shape(shape),
      m_rows(std::move(rows)),
      m_reopen(reopen) {
  // Cleared on entry, so it ends up true only if Define sets it.
  m_reopen = false;
  BuildRows();
  Bind(wxEVT_BUTTON, &CCustPropertyDlg::OnDefine, this, kDefineButton);
  Bind(wxEVT_BUTTON, &CCustPropertyDlg::OnOK, this, wxID_OK);
}

void CCustPropertyDlg::BuildRows() {
  const ShapeDataValues::FormLayout layout = ShapeDataValues::LayOutRows(m_rows);
  // Each place carries the index of its row, so the lookup does not depend on the loop's position.
  for (const ShapeDataValues::RowPlace& place : layout.rows) {
    const DGProperty& row = m_rows[place.row];
    new wxStaticText(this, kTextId, row.Label + L":", FromDIP(wxPoint(kCaptionX, place.top + 3)),
                     FromDIP(wxSize(kCaptionWidth, kLineHeight)));
    AddValueControl(place.row, place.top, place.valueId, place.pickerId);
    if (!row.Prompt.empty())
      new wxStaticText(this, kTextId, row.Prompt, FromDIP(wxPoint(kValueX, place.top + kPromptOffset)),
                       FromDIP(wxSize(kValueWidth, kLineHeight)));
  }
  PlaceButtons(layout.bottom);
}

// Each case sets either the list or the edit, never both. ApplyValues relies on this and reads the
// edit whenever there is no list.
void CCustPropertyDlg::AddValueControl(size_t index, int top, int valueId, int pickerId) {
  DGProperty& row = m_rows[index];
  ValueControl control{index};
  const wxPoint at = FromDIP(wxPoint(kValueX, top));
  const wxSize size = FromDIP(wxSize(kValueWidth, kLineHeight));
  switch (static_cast<Data_Value_Type>(row.Type)) {
    case Data_Value_Type::Date: {
      control.edit =
          new wxTextCtrl(this, valueId, row.GetValueString(true), at, FromDIP(wxSize(kDateEditWidth, kLineHeight)));
      auto* picker = new wxDatePickerCtrl(this, pickerId, DayNumber::DateOf(row.Value.ResultDouble()),
                                          FromDIP(wxPoint(kPickerX, top)), FromDIP(wxSize(kPickerWidth, kLineHeight)));
      // Taken before push_back, so it is the index this control is about to get. The handler keeps
      // an index because a pointer into m_values could dangle once the vector grows.
      const size_t controlIndex = m_values.size();
      picker->Bind(wxEVT_DATE_CHANGED, [this, controlIndex](wxDateEvent& event) { OnDatePicked(controlIndex, event); });
      break;
    }
    case Data_Value_Type::Boolean:
      control.list = new wxChoice(this, valueId, at, size);
      control.list->Append("TRUE");
      control.list->Append("FALSE");
      control.list->SetSelection(ShapeDataValues::ShowsTrue(row) ? 0 : 1);
      break;
    case Data_Value_Type::FixedList:
    case Data_Value_Type::VariableList: {
      control.list = new wxChoice(this, valueId, at, size);
      std::vector<std::wstring> choices;
      row.GetFormatValueList(choices);
      for (const std::wstring& choice : choices) control.list->Append(choice);
      control.list->SetSelection(ShapeDataValues::ChoiceIndex(row));
      break;
    }
    default:
      control.edit = new wxTextCtrl(this, valueId, row.GetValueString(true), at, size);
  }
  m_values.push_back(control);
}

// Everything is placed from the rows' bottom: at 100, the line stands at 170 and the buttons run
// from 180 to 204.
void CCustPropertyDlg::PlaceButtons(int bottom) {
  new wxStaticLine(this, wxID_ANY, FromDIP(wxPoint(15, bottom + 70)), FromDIP(wxSize(515, 1)));
  const wxSize button = FromDIP(wxSize(80, 24));
  new wxButton(this, kDefineButton, LoadResString(TextIds::ShapeData::kDefineCaption),
               FromDIP(wxPoint(220, bottom + 80)), button);
  // With a stock id, an empty label lets the toolkit supply the caption.
  new wxButton(this, wxID_OK, wxEmptyString, FromDIP(wxPoint(320, bottom + 80)), button);
  new wxButton(this, wxID_CANCEL, wxEmptyString, FromDIP(wxPoint(420, bottom + 80)), button);
  SetClientSize(FromDIP(wxSize(ShapeDataValues::kFormWidth, bottom + ShapeDataValues::kFormFoot)));
  // Centring depends on the final size, so it comes last.
  CentreOnParent();
}

// The date goes into the row first and the text is made from the row, so it follows the row's own
// format. ChangeValue sets it without sending a text event.
void CCustPropertyDlg::OnDatePicked(size_t control, wxDateEvent& event) {
  const ValueControl& value = m_values[control];
  DGProperty& row = m_rows[value.row];
  row.Value.SetResultDoubleForce(DayNumber::DaysOf(event.GetDate()));
  if (value.edit) value.edit->ChangeValue(row.GetValueString(true));
}

// Values are read in form order, and the first refused one takes the focus and stops the loop.
// Rows before it already hold their new values in the copy, but the shape is reached only after
// every value has passed.
bool CCustPropertyDlg::ApplyValues() {
  for (const ValueControl& control : m_values) {
    DGProperty& row = m_rows[control.row];
    if (control.list) {
      const int selected = control.list->GetSelection();
      // A list showing no choice keeps the value it had.
      if (selected == wxNOT_FOUND) continue;
      if (row.Type == static_cast<int>(Data_Value_Type::Boolean))
        row.Value.SetResultBool(selected == 0);
      else
        row.Value.SetResultString(control.list->GetString(static_cast<unsigned>(selected)).ToStdWstring());
      continue;
    }
    const ShapeDataValues::Applied applied =
        ShapeDataValues::ApplyValueText(row, control.edit->GetValue().ToStdWstring());
    // Only a refused date brings a message here; any other refusal just moves the focus.
    if (applied == ShapeDataValues::Applied::kDateRefused)
      ShowMessage(LoadResString(TextIds::ShapeData::kDateTypedMessage), wxOK | wxICON_WARNING);
    if (applied != ShapeDataValues::Applied::kDone) {
      control.edit->SetFocus();
      return false;
    }
  }
  // Run from an action row, the change joins the action's step, which
  // holds the shape already; otherwise it is a step of its own.
  ApplyShapeDataRows(m_view, m_shape, m_rows, ShapeData::StepPending());
  return true;
}

bool CCustPropertyDlg::Define() {
  CCustomPropertiesDlg definition(this, m_rows);
  // Cancelling the definition leaves the rows, controls and flag as they are, and the form stays
  // open.
  if (definition.ShowModal() != wxID_OK) return false;
  m_rows = definition.GetRows();
  // The controls show the rows as they were; none of them counts now.
  m_values.clear();
  // Every row deleted: the shape loses its shape data, and no form is left
  // to show.
  if (m_rows.empty()) return ApplyValues();
  m_reopen = true;
  return true;
}

void CCustPropertyDlg::OnDefine(wxCommandEvent& /*event*/) {
  if (Define()) EndModal(wxID_OK);
}

void CCustPropertyDlg::OnOK(wxCommandEvent& /*event*/) {
  // The event is not skipped, so the toolkit's own OK handling cannot close the form when a value
  // is refused.
  if (ApplyValues()) EndModal(wxID_OK);
}
