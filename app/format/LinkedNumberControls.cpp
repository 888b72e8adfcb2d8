/*
 * Turns the events of a slider, an edit box and a spin button into four callbacks for the owner,
 * any of which may be left empty. Nothing is copied from one control to another here: the owner
 * decides on the value and calls Show to bring slider and text into line. The event handlers hold
 * `this`, so the object must stay at one address while its controls can send events.
 */
#include "app/format/LinkedNumberControls.h"

#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "app/format/FormatPageValues.h"

namespace {

constexpr int kSliderWidth = 140;
constexpr int kEditWidth = 70;
// The spin button only reports direction; its own value stays mid-range.
constexpr int kSpinSpan = 1000000;

}  // namespace

LinkedNumberControls::LinkedNumberControls(wxWindow* parent, Ids ids, int minimum, int maximum)
    : slider(new wxSlider(parent, ids.slider, minimum, minimum, maximum, wxDefaultPosition, wxSize(kSliderWidth, -1))),
      edit(new wxTextCtrl(parent, ids.edit, wxEmptyString, wxDefaultPosition, wxSize(kEditWidth, -1))),
      spin(new wxSpinButton(parent, ids.spin, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL)) {
  spin->SetRange(-kSpinSpan, kSpinSpan);
  slider->Bind(wxEVT_SCROLL_THUMBTRACK, [this](wxScrollEvent& event) {
    if (onMoved) onMoved(event.GetPosition());
  });
  slider->Bind(wxEVT_SCROLL_THUMBRELEASE, [this](wxScrollEvent& event) {
    if (onReleased) onReleased(event.GetPosition());
  });
  // Keyboard and page steps have no thumb release of their own to wait for, so each one calls both
  // callbacks, the move first. An owner that applies on release thus applies these steps too.
  for (const wxEventTypeTag<wxScrollEvent>& step : {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,
                                                    wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM})
    slider->Bind(step, [this](wxScrollEvent& event) {
      if (onMoved) onMoved(event.GetPosition());
      if (onReleased) onReleased(event.GetPosition());
    });
  edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    if (onTyped) onTyped(EditValue());
  });
  // Resetting to 0 keeps the button from ever reaching an end of its range, where it would stop
  // reporting. The new number comes from the edit: with 40 shown and a step of 5, up reports 45
  // and down 35. The result is not clamped here.
  const auto spun = [this](int direction) {
    spin->SetValue(0);
    if (onSpun) onSpun(EditValue() + direction * m_step);
  };
  spin->Bind(wxEVT_SPIN_UP, [spun](wxSpinEvent&) { spun(1); });
  spin->Bind(wxEVT_SPIN_DOWN, [spun](wxSpinEvent&) { spun(-1); });
}

// The slider takes the spare width. The sizer only arranges the controls, which belong to their
// parent window.
wxSizer* LinkedNumberControls::MakeRow() const {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(slider, 1, wxALIGN_CENTER_VERTICAL);
  row->Add(edit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  row->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
  return row;
}

void LinkedNumberControls::Show(int position, const std::wstring& text) {
  slider->SetValue(position);
  // ChangeValue sends no wxEVT_TEXT, unlike SetValue. With SetValue, an owner calling Show from
  // onTyped would trigger onTyped again.
  edit->ChangeValue(text);
}

void LinkedNumberControls::SetRange(int minimum, int maximum) { slider->SetRange(minimum, maximum); }

// Works on whatever text stands in the edit, so a unit after the number does not matter.
int LinkedNumberControls::EditValue() const {
  return FormatPageValues::LeadingInteger(edit->GetValue().ToStdWstring());
}

void LinkedNumberControls::Enable(bool on) {
  slider->Enable(on);
  edit->Enable(on);
  spin->Enable(on);
}

void LinkedNumberControls::ShowControls(bool on) {
  slider->Show(on);
  edit->Show(on);
  spin->Show(on);
}
