/*
 * Does the shared work of the figure size dialogs: builds a row for each listed field and moves
 * values between the settings, the fields and the text boxes. The fields' value members are the
 * working copy: Build fills them, WriteFields shows them, and ReadFields and AcceptEntries take
 * typed text back. Only the end of AcceptEntries writes the settings, once all checks have passed.
 * Lengths are held in the page's unit meanwhile, so m_factor divides them on the way in and
 * multiplies them on the way out. A derived constructor must list its fields before calling Build.
 */
#include "app/view/CDMShapesDialog.h"

#include <algorithm>
#include <cmath>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/LabelledGridRow.h"
#include "app/shell/ShowMessage.h"
#include "base/StringConversions.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/settings/FigureSettings.h"
#include "model/document/support/DGUnits.h"
#include "model/document/support/TextChecks.h"
#include "model/render/DGView.h"
#include "platform/core/Numbers.h"

namespace {

// Decimals of a length shown in its box.
constexpr int kLengthDecimals = 4;

// Widens byte by byte, which is right for the ASCII text of formatted numbers.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

std::wstring Decimal(double value) { return Wide(Platform::FormatGeneral(value, 8)); }

// A number typed into a box, read with a decimal point whatever the
// process locale; nothing for a text that is no number.
std::optional<double> ReadNumber(const wxString& text) {
  const std::string narrow = text.ToStdString();
  size_t used = 0;
  const std::optional<double> value = Platform::ParseDouble(narrow, &used);
  if (!value) return std::nullopt;
  // Only blanks may follow the number: "12 " reads as 12, while "12x" is refused.
  for (size_t i = used; i < narrow.size(); ++i)
    if (narrow[i] != ' ' && narrow[i] != '\t') return std::nullopt;
  return value;
}

}  // namespace

CDMShapesDialog::CDMShapesDialog(DGView* view, unsigned caption)
    : wxDialog(nullptr, wxID_ANY, LoadResString(caption)), m_view(view) {
  TakeUnit();
}

bool CDMShapesDialog::HasPage() const { return m_view && m_view->GetActivePage(); }

void CDMShapesDialog::TakeUnit() {
  const DGPage* page = m_view ? m_view->GetActivePage() : nullptr;
  const int unit = page ? page->GetPageUnit() : DGUnit_PIXEL;
  int space = 1;
  float step = 0;
  // The zoom is fixed at 1, so the factor does not depend on how far the view is zoomed.
  GetUnitSpaceInZoom(unit, 1.0f, space, step);
  // Lengths are divided by the factor, so a space of zero or less must not get through.
  m_factor = space > 0 ? static_cast<float>(space) : 1;
  m_unitName = ::GetUnitName(unit);
}

std::wstring CDMShapesDialog::LengthText(float value) const {
  return Wide(Platform::FormatFixed(value, kLengthDecimals)) + L" " + m_unitName;
}

// Gives null when the id has no control or the control is no text box; WriteFields skips such a
// field.
wxTextCtrl* CDMShapesDialog::Edit(int id) const { return dynamic_cast<wxTextCtrl*>(FindWindow(id)); }

// Called from the derived constructors and not from this class's own, because there the field
// lists would still be empty and AddOwnControls would not reach the derived override.
void CDMShapesDialog::Build() {
  const Config& settings = GetGlobalConfig();
  // With a factor of 4, a setting of 100 pixels is held and shown as 25.
  for (LengthField& field : m_lengths) field.value = settings.*field.setting / m_factor;
  for (CountField& field : m_counts) field.value = settings.*field.setting;
  for (NumberField& field : m_numbers)
    field.value = field.percent ? settings.*field.setting * 100 : settings.*field.setting;
  auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(8, 6)));
  grid->AddGrowableCol(1);
  const auto addRow = [this, grid](int id, unsigned label) {
    auto* edit = new wxTextCtrl(this, id, wxEmptyString);
    AddLabelledGridRow(*grid, this, label, edit);
    return edit;
  };
  for (const LengthField& field : m_lengths) addRow(field.id, field.label);
  for (const NumberField& field : m_numbers) addRow(field.id, field.label);
  for (const CountField& field : m_counts) {
    addRow(field.id, field.label);
    if (field.spinId == 0) continue;
    auto* spin = new wxSpinButton(this, field.spinId, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    // The button's own position is not used, as OnSpin steps the field's value. The wide range
    // only keeps the button from stopping at an end of its own.
    spin->SetRange(-1000000, 1000000);
    // Fills the label column, so the button lands under its edit.
    grid->Add(new wxStaticText(this, wxID_ANY, wxEmptyString));
    grid->Add(spin, 0, wxALIGN_LEFT);
    const int spinId = field.spinId;
    Bind(
        wxEVT_SPIN_UP, [this](wxSpinEvent& event) { OnSpin(event, 1); }, spinId);
    Bind(
        wxEVT_SPIN_DOWN, [this](wxSpinEvent& event) { OnSpin(event, -1); }, spinId);
  }
  AddOwnControls(*grid);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 1, wxEXPAND | wxALL, FromDIP(10));
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
  SetSizerAndFit(sizer);
  Bind(wxEVT_BUTTON, &CDMShapesDialog::OnOK, this, wxID_OK);
  // Comes last, since the boxes must exist before they can be filled.
  WriteFields();
}

// ChangeValue sends no text event, unlike SetValue, so a handler for typed text may call this
// without being called again.
void CDMShapesDialog::WriteFields() {
  for (const LengthField& field : m_lengths)
    if (wxTextCtrl* edit = Edit(field.id)) edit->ChangeValue(LengthText(field.value));
  for (const CountField& field : m_counts)
    if (wxTextCtrl* edit = Edit(field.id)) edit->ChangeValue(std::to_wstring(field.value));
  for (const NumberField& field : m_numbers)
    if (wxTextCtrl* edit = Edit(field.id)) edit->ChangeValue(Decimal(field.value));
}

// Reads counts, numbers and the derived class's own controls. Lengths are left to AcceptEntries,
// which has to take the unit's name off first.
void CDMShapesDialog::ReadFields() {
  for (CountField& field : m_counts) {
    const std::optional<double> value = ReadNumber(Edit(field.id)->GetValue());
    // The bound keeps the cast within the range of int, and the floor test refuses fractions: 7 is
    // taken, 7.5 is not. A NaN fails the comparison as well.
    if (value && std::fabs(*value) < 1e9 && *value == std::floor(*value))
      field.value = static_cast<int>(*value);
    else
      Refuse(TextIds::View::kNotANumber, {});
  }
  for (NumberField& field : m_numbers) {
    const std::optional<double> value = ReadNumber(Edit(field.id)->GetValue());
    if (value && std::isfinite(*value))
      field.value = static_cast<float>(*value);
    else
      Refuse(TextIds::View::kNotANumber, {});
  }
  ReadOwnControls();
}

void CDMShapesDialog::Refuse(unsigned id, const std::vector<std::wstring>& arguments) const {
  ShowMessage(FormatResString(id, arguments), wxOK | wxICON_WARNING);
}

// Steps from the value the field holds. At a limit the value stays and a message names the range:
// with a least of 3, a step down from 3 would give 2 and is refused.
void CDMShapesDialog::OnSpin(wxSpinEvent& event, int step) {
  for (CountField& field : m_counts) {
    if (field.spinId != event.GetId()) continue;
    const int next = field.value + step;
    if (next < field.least || next > field.most)
      Refuse(TextIds::View::kCountOutOfRange, {std::to_wstring(field.least), std::to_wstring(field.most)});
    else
      field.value = next;
  }
  WriteFields();
}

// Every check runs before the dialog decides, so that each refused field
// shows its message in the member's order.
bool CDMShapesDialog::AcceptEntries() {
  // Copied before anything is read, so that a refused entry can go back to the value its field
  // held.
  std::vector<float> previous;
  for (const LengthField& field : m_lengths) previous.push_back(field.value);
  std::vector<int> previousCounts;
  for (const CountField& field : m_counts) previousCounts.push_back(field.value);
  std::vector<float> previousNumbers;
  for (const NumberField& field : m_numbers) previousNumbers.push_back(field.value);
  ReadFields();
  // Taken again so that the limits and the storing below use the unit the active page has now.
  TakeUnit();
  for (LengthField& field : m_lengths) {
    std::wstring text = Edit(field.id)->GetValue().ToStdWstring();
    // LengthText writes the unit's name after the number, so the name has to go before the text
    // can pass as numeric.
    RemoveUnit(text, nullptr);
    if (!IsNumeric(text)) {
      Refuse(TextIds::View::kNotANumber, {});
      // Leaves at the first such length without rewriting the boxes, so the typed text stays there
      // to be corrected.
      return false;
    }
    const std::optional<double> value = ReadNumber(text);
    field.value = value ? static_cast<float>(*value) : 0;
  }
  bool failed = false;
  for (size_t i = 0; i < m_counts.size(); ++i) {
    CountField& field = m_counts[i];
    if (field.value >= field.least && field.value <= field.most) continue;
    Refuse(TextIds::View::kCountOutOfRange, {std::to_wstring(field.least), std::to_wstring(field.most)});
    field.value = previousCounts[i];
    failed = true;
  }
  // The limit is kept in pixels and is brought into the page's unit to compare with the entries.
  const float longest = FigureSettings::kLongestLength / m_factor;
  for (size_t i = 0; i < m_lengths.size(); ++i) {
    LengthField& field = m_lengths[i];
    // Corners wait for the last loop, as their limit depends on sides that this loop may still
    // restore.
    if (field.corner) continue;
    if (field.value >= 0 && field.value <= longest) continue;
    Refuse(TextIds::View::kLengthOutOfRange, {Decimal(0), m_unitName, Decimal(longest), m_unitName});
    field.value = previous[i];
    failed = true;
  }
  for (size_t i = 0; i < m_numbers.size(); ++i) {
    NumberField& field = m_numbers[i];
    // Only percentages have a range here; a plain number has already passed as finite in
    // ReadFields.
    if (!field.percent || (field.value >= field.least && field.value <= field.most)) continue;
    Refuse(TextIds::View::kCountOutOfRange, {Decimal(field.least), Decimal(field.most)});
    field.value = previousNumbers[i];
    failed = true;
  }
  for (size_t i = 0; i < m_lengths.size(); ++i) {
    LengthField& field = m_lengths[i];
    if (!field.corner || m_lengths.size() < 3) continue;
    // Sides of 40 and 30 allow a corner of up to 15. The first two lengths must therefore be the
    // sides.
    const float half = std::min(m_lengths[0].value, m_lengths[1].value) / 2;
    if (field.value >= 0 && field.value <= half) continue;
    Refuse(TextIds::View::kCornerTooLarge, {});
    field.value = previous[i];
    failed = true;
  }
  if (failed) {
    // Shows the restored values, and the accepted ones in their normal form.
    WriteFields();
    return false;
  }
  // Without an active page OK still closes the dialog, but nothing is stored.
  if (!HasPage()) return true;
  Config& settings = GetGlobalConfig();
  for (const LengthField& field : m_lengths) settings.*field.setting = field.value * m_factor;
  for (const CountField& field : m_counts) settings.*field.setting = field.value;
  // Undoes the scaling in Build: a shown 25 percent is stored as 0.25.
  for (const NumberField& field : m_numbers)
    settings.*field.setting = field.percent ? field.value * 0.01f : field.value;
  StoreOwnControls(settings);
  return true;
}

void CDMShapesDialog::OnOK(wxCommandEvent& /*event*/) {
  // The event is not skipped, so the default handling of OK does not close the dialog after a
  // refusal.
  if (AcceptEntries()) EndModal(wxID_OK);
}
