/*
 * Tracks for each number edit whether the user has typed since its text was last taken or shown,
 * and passes the text on once. Enter, loss of focus and CommitEdits all lead to Take, which does
 * nothing for an unchanged edit. m_filling starts out true, so typing is not recorded until a
 * derived page clears it.
 */
#include "app/format/chart/ChartPageBase.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"

namespace {

constexpr int kChartLabelWidth = 150;

}  // namespace

struct ChartPageBase::NumberEdit {
  wxTextCtrl* edit;
  std::function<void(const std::wstring&)> take;
  bool changed = false;
};

ChartPageBase::ChartPageBase(wxWindow* parent, ChartSource chart) : wxPanel(parent), m_chart(std::move(chart)) {}

ChartPageBase::~ChartPageBase() = default;

void ChartPageBase::CommitEdits() {
  for (auto& edit : m_edits) Take(*edit);
}

void ChartPageBase::Take(NumberEdit& edit) {
  if (!edit.changed || m_filling) return;
  // Cleared before the call, so a focus loss or a refill set off by the callback cannot take the
  // same text twice.
  edit.changed = false;
  edit.take(edit.edit->GetValue().ToStdWstring());
}

wxTextCtrl* ChartPageBase::MakeNumberEdit(int id, std::function<void(const std::wstring&)> take) {
  // Without wxTE_PROCESS_ENTER the control would not send wxEVT_TEXT_ENTER.
  auto* control = new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
  // Held by pointer because the handlers below capture the entry's address, which must survive
  // growth of the vector.
  m_edits.push_back(std::make_unique<NumberEdit>(NumberEdit{control, std::move(take)}));
  NumberEdit* edit = m_edits.back().get();
  control->Bind(wxEVT_TEXT, [this, edit](wxCommandEvent&) {
    if (!m_filling) edit->changed = true;
  });
  control->Bind(wxEVT_TEXT_ENTER, [this, edit](wxCommandEvent&) { Take(*edit); });
  control->Bind(wxEVT_KILL_FOCUS, [this, edit](wxFocusEvent& event) {
    event.Skip();
    Take(*edit);
  });
  return control;
}

void ChartPageBase::ShowText(wxTextCtrl* edit, const std::wstring& text) {
  ChartPageFilling filling(m_filling);
  // ChangeValue sends no text event. Clearing the mark afterwards also drops typed text that was
  // still waiting to be taken.
  edit->ChangeValue(text);
  for (auto& entry : m_edits)
    if (entry->edit == edit) entry->changed = false;
}

wxChoice* ChartPageBase::MakeChoice(int id, const unsigned* textIds, size_t count) {
  auto* choice = new wxChoice(this, id);
  // Entries keep the order of the ids, so a selection index is also an index into textIds.
  for (size_t i = 0; i < count; ++i) choice->Append(LoadResString(textIds[i]));
  return choice;
}

wxSizer* ChartPageBase::LabelRow(unsigned textId) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // The fixed width lines up the controls of successive rows; the height of -1 leaves the default.
  row->Add(new wxStaticText(this, wxID_ANY, LoadResString(textId), wxDefaultPosition, wxSize(kChartLabelWidth, -1)), 0,
           wxALIGN_CENTER_VERTICAL);
  return row;
}

wxSizer* ChartPageBase::Labelled(unsigned textId, wxWindow* control) {
  wxSizer* row = LabelRow(textId);
  row->Add(control, 1, wxALIGN_CENTER_VERTICAL);
  return row;
}

wxSizer* ChartPageBase::Labelled(unsigned textId, wxSizer* controls) {
  wxSizer* row = LabelRow(textId);
  row->Add(controls, 1, wxALIGN_CENTER_VERTICAL);
  return row;
}
