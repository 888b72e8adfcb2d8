/*
 * Edits the stops, type, direction and angle of a gradient preset that belongs to the host. A
 * handler fetches the preset, changes it through GradientEditing or Paint, brings the dependent
 * controls up to date and then commits under a change code, which lets the host pass the preset
 * on. The stop selected in the list is the one that the position, colour, transparency and
 * brightness controls work on. LoadPreset has to run before editing, since it fills the stop list
 * and selects the type that several handlers require. The controls are written with calls that
 * raise no events, so showing a value does not start another edit.
 */
#include "app/format/CGradientEditor.h"

#include <string>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "app/format/ColorPaletteButton.h"
#include "app/format/FormatControlIds.h"
#include "app/format/FormatPageBase.h"
#include "app/format/FormatPageValues.h"
#include "app/format/GradientEditing.h"
#include "app/format/LinkedNumberControls.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

namespace {

namespace Ids = FormatControlIds;
namespace Texts = TextIds::Format;
using FormatPageValues::PercentOfSlider;
using FormatPageValues::PercentText;
using FormatPageValues::SliderOfPercent;

// Entry i of the type list is gradient type i + 1.
constexpr unsigned kTypeNames[] = {Texts::kGradientLinear, Texts::kGradientRadial, Texts::kGradientRectangular,
                                   Texts::kGradientPath};
constexpr int kAngleSpinStep = 10;
// The range only has to leave room for a step either way from 0, as the button is set back to 0
// after each press.
constexpr int kAngleSpinSpan = 1000000;

// Rounded, not cut off, so an offset stored a hair below 0.29 still reads 29.
int PositionPercent(float offset) { return static_cast<int>(std::lround(offset * 100)); }

// The alpha is left out because transparency has controls of its own.
wxColour Shown(const DGColor& color) { return wxColour(color.GetR(), color.GetG(), color.GetB()); }

}  // namespace

CGradientEditor::CGradientEditor(FormatPageBase* page, Host host, const ChangeCodes& codes, bool singleColourControls)
    : m_page(page),
      m_host(std::move(host)),
      m_codes(codes),
      m_predefined(new wxChoice(page, Ids::kPredefinedGradients)),
      m_type(new wxChoice(page, Ids::kGradientType)),
      m_direction(new wxChoice(page, Ids::kDirection)),
      m_stops(new wxChoice(page, Ids::kStops)),
      m_add(new wxButton(page, Ids::kAddStop, LoadResString(Texts::kAdd))),
      m_remove(new wxButton(page, Ids::kRemoveStop, LoadResString(Texts::kRemove))),
      m_stopColor(page->MakeColorButton(Ids::kStopColor)),
      m_angleEdit(new wxTextCtrl(page, Ids::kAngleEdit)),
      m_angleSpin(new wxSpinButton(page, Ids::kAngleSpin, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL)),
      m_position(std::make_unique<LinkedNumberControls>(
          page, LinkedNumberControls::Ids{Ids::kPositionSlider, Ids::kPositionEdit, Ids::kPositionSpin}, 0, 100)),
      m_transparency(std::make_unique<LinkedNumberControls>(
          page,
          LinkedNumberControls::Ids{Ids::kStopTransparencySlider, Ids::kStopTransparencyEdit,
                                    Ids::kStopTransparencySpin},
          0, 255)) {
  // m_brightness stays null without the single-colour controls, so each use of it is guarded by a
  // test. Its slider runs from 0 to 200 for a brightness of -100 to 100.
  if (singleColourControls)
    m_brightness = std::make_unique<LinkedNumberControls>(
        page, LinkedNumberControls::Ids{Ids::kBrightnessSlider, Ids::kBrightnessEdit, Ids::kBrightnessSpin}, 0, 200);
  for (const unsigned name : kTypeNames) m_type->Append(LoadResString(name));
  for (int i = 0; i < Paint::GetPredefinedGradientCount(); ++i) m_predefined->Append(std::to_wstring(i + 1));
  // Selecting in code sends no choice event, so the first entry is shown without its colours being
  // put into the preset.
  m_predefined->SetSelection(0);
  m_angleSpin->SetRange(-kAngleSpinSpan, kAngleSpinSpan);
  Bind();
}

CGradientEditor::~CGradientEditor() = default;

// Only arranges controls that the constructor has already made; placing the returned sizer is up
// to the caller.
wxSizer* CGradientEditor::MakeLayout(FormatPageBase& page) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  const auto add = [column](wxSizer* row) { column->Add(row, 0, wxEXPAND | wxBOTTOM, 4); };
  add(page.Labelled(Texts::kPresetColors, m_predefined));
  add(page.Labelled(Texts::kType, m_type));
  add(page.Labelled(Texts::kDirection, m_direction));
  auto* angle = new wxBoxSizer(wxHORIZONTAL);
  angle->Add(m_angleEdit, 1);
  angle->Add(m_angleSpin);
  add(page.Labelled(Texts::kAngle, angle));
  auto* stops = new wxBoxSizer(wxHORIZONTAL);
  stops->Add(m_stops, 1);
  stops->Add(m_add, 0, wxLEFT, 4);
  stops->Add(m_remove, 0, wxLEFT, 4);
  add(page.Labelled(Texts::kGradientStops, stops));
  add(page.Labelled(Texts::kStopPosition, m_position->MakeRow()));
  add(page.Labelled(Texts::kColor, m_stopColor));
  add(page.Labelled(Texts::kTransparency, m_transparency->MakeRow()));
  if (m_brightness) add(page.Labelled(Texts::kBrightness, m_brightness->MakeRow()));
  return column;
}

void CGradientEditor::Bind() {
  m_type->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnType(); });
  m_direction->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnDirection(); });
  m_predefined->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPredefined(); });
  m_stops->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ShowStop(); });
  m_add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddStop(); });
  m_remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRemoveStop(); });
  m_stopColor->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent&) { OnStopColor(); });
  // Each keystroke reaches OnAngle. It rewrites the text with ChangeValue, which sends no text
  // event and so does not lead back here.
  m_angleEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    OnAngle(FormatPageValues::LeadingInteger(m_angleEdit->GetValue().ToStdWstring()));
  });
  const auto spun = [this](int direction) {
    // The button serves only as a pair of arrows: its own value returns to 0, so it cannot run
    // into the end of its range, and the step is added to the number in the field. With 45 there,
    // up gives 55 and down 35.
    m_angleSpin->SetValue(0);
    const int degrees = FormatPageValues::LeadingInteger(m_angleEdit->GetValue().ToStdWstring());
    OnAngle(degrees + direction * kAngleSpinStep);
  };
  m_angleSpin->Bind(wxEVT_SPIN_UP, [spun](wxSpinEvent&) { spun(1); });
  m_angleSpin->Bind(wxEVT_SPIN_DOWN, [spun](wxSpinEvent&) { spun(-1); });
  // Sliders: a drag changes the preset and applies at its release.
  const auto wire = [this](LinkedNumberControls& controls, auto change, auto toValue) {
    // While the slider moves, the preset and the shown number change but nothing is committed. The
    // release ends the dragging state first and then makes the same change once more with the
    // commit.
    controls.onMoved = [this, change, toValue](int position) {
      m_host.setDragging(true);
      (this->*change)(toValue(position), false);
    };
    controls.onReleased = [this, change, toValue](int position) {
      m_host.setDragging(false);
      (this->*change)(toValue(position), true);
    };
    // Typed and spun numbers are already in the unit the handler expects, so they skip toValue,
    // which converts slider positions only.
    controls.onTyped = [this, change](int value) { (this->*change)(value, true); };
    controls.onSpun = [this, change](int value) { (this->*change)(value, true); };
  };
  wire(*m_position, &CGradientEditor::OnPosition, [](int position) { return position; });
  wire(*m_transparency, &CGradientEditor::OnTransparency, [](int position) { return PercentOfSlider(position); });
  // Slider position 130 stands for brightness 30, and position 70 for -30.
  if (m_brightness) wire(*m_brightness, &CGradientEditor::OnBrightness, [](int position) { return position - 100; });
}

void CGradientEditor::ShowControls(bool on, bool singleKind) {
  for (wxWindow* control :
       std::initializer_list<wxWindow*>{m_type, m_direction, m_stops, m_add, m_remove, m_angleEdit, m_angleSpin})
    control->Show(on);
  // A single-colour gradient takes its stops from one base colour, so brightness replaces the
  // predefined sets and the stop's colour button.
  m_predefined->Show(on && !singleKind);
  m_stopColor->Show(on && !singleKind);
  m_position->ShowControls(on);
  m_transparency->ShowControls(on);
  if (m_brightness) m_brightness->ShowControls(on && singleKind);
}

// Gives wxNOT_FOUND, which is -1, when no stop is selected; the callers test for a value below 0.
int CGradientEditor::SelectedStop() const { return m_stops->GetSelection(); }

unsigned CGradientEditor::ChangeCodes::Of(Change change, int stop) const {
  // The codes for colour, position and transparency form a run with one code per stop: the third
  // stop, index 2, changes its colour under firstColor + 2. The ranges must be far enough apart
  // for the largest number of stops.
  const auto offset = static_cast<unsigned>(stop);
  switch (change) {
    case Change::kKind:
      return kind;
    case Change::kDirection:
      return direction;
    case Change::kType:
      return type;
    case Change::kStops:
      return stops;
    case Change::kStopColor:
      return firstColor + offset;
    case Change::kStopPosition:
      return firstPosition + offset;
    case Change::kStopTransparency:
      return firstTransparency + offset;
  }
  return kind;
}

void CGradientEditor::Commit(Change change, int stop) { m_host.commit(m_codes.Of(change, stop)); }

void CGradientEditor::LoadPreset() {
  Paint* preset = m_host.preset();
  if (!preset) return;
  // The preset is committed under the kind code before the controls are filled, so choosing the
  // kind reaches the host as a change of its own.
  Commit(Change::kKind);
  if (preset->GetType() == Paint::ePaintSingleGradient) {
    const Gdiplus::Color reference = preset->GetRefColor();
    // The base colour is kept opaque; OnBrightness passes it on each time as the colour to start
    // from, not the stop's present colour.
    m_base = Gdiplus::Color(255, reference.GetR(), reference.GetG(), reference.GetB());
  }
  FillStopList(preset->StopsInUse(), 0);
  const int type = preset->GetGradientType();
  // List entries start at 0 and gradient types at 1, so type 3 selects entry 2. A type outside 1
  // to 4 shows the first entry.
  m_type->SetSelection(type >= 1 && type <= 4 ? type - 1 : 0);
  RefreshDirectionList();
}

// The selected index must be below count. The list is rebuilt whenever the number of stops may
// have changed, and ShowStop is called directly because selecting in code raises no event.
void CGradientEditor::FillStopList(int count, int selected) {
  m_stops->Clear();
  for (int i = 0; i < count; ++i) m_stops->Append(FormatResString(Texts::kStopName, {std::to_wstring(i + 1)}));
  if (count > 0) m_stops->SetSelection(selected);
  ShowStop();
}

void CGradientEditor::ShowStop() {
  const Paint* preset = m_host.preset();
  const int stop = SelectedStop();
  // Comes before the early return so that the button is also right when the list is empty.
  UpdateRemoveButton();
  if (!preset || stop < 0) return;
  const DGColor color = preset->GetColorAt(stop);
  // The slider shows the opposite of alpha: alpha 204 gives position 51, and an opaque colour
  // gives 0.
  const int transparency = 255 - color.GetAlpha();
  m_transparency->Show(transparency, PercentText(PercentOfSlider(transparency)));
  const int position = PositionPercent(preset->GetOffsetAt(stop));
  m_position->Show(position, PercentText(position));
  m_stopColor->SetColor(Shown(color));
  // The tint is moved up by 100 to fit the slider, so -30 sits at 70, while the text shows the
  // tint itself.
  if (m_brightness) m_brightness->Show(color.GetTint() + 100, PercentText(color.GetTint()));
}

// A gradient keeps at least two stops, so removal is offered from three upwards.
void CGradientEditor::UpdateRemoveButton() { m_remove->Enable(m_stops->GetCount() > 2); }

void CGradientEditor::RefreshDirectionList() {
  const Paint* preset = m_host.preset();
  // Until a type has been selected there is nothing to base the directions on.
  if (!preset || m_type->GetSelection() < 0) return;
  const int type = preset->GetGradientType();
  const bool linear = type == Paint::eGradientLinear;
  // For a linear gradient the entries are angles in equal steps; for radial and rectangular ones
  // they are numbered centre presets. A path gradient has no directions, so its list keeps the old
  // entries and is disabled below.
  if (linear || type == Paint::eGradientRadial || type == Paint::eGradientRectangular) {
    m_direction->Clear();
    const int count = linear ? GradientEditing::kLinearDirections : GradientEditing::kCentrePresets;
    for (int i = 0; i < count; ++i)
      m_direction->Append(linear ? FormatPageValues::DegreeText(i * GradientEditing::kDirectionStep)
                                 : std::to_wstring(i + 1));
    m_direction->SetSelection(linear ? GradientEditing::DirectionEntryOfAngle(preset->GetLinearAngle())
                                     : GradientEditing::CentreEntry(preset->GetRadialIdx()));
  }
  if (linear)
    m_angleEdit->ChangeValue(FormatPageValues::DegreeText(static_cast<int>(std::lround(preset->GetLinearAngle()))));
  m_direction->Enable(type != Paint::eGradientPath);
  m_angleEdit->Enable(linear);
  m_angleSpin->Enable(linear);
}

void CGradientEditor::OnType() {
  Paint* preset = m_host.preset();
  const int entry = m_type->GetSelection();
  if (!preset || entry < 0) return;
  // Entry i stands for type i + 1. The host says whether this is the single-colour kind, as
  // SetShape needs to know it.
  GradientEditing::SetShape(*preset, static_cast<Paint::GradientType>(entry + 1), m_host.singleKind());
  RefreshDirectionList();
  // While m_refreshing is set, the preset and the direction list still change but nothing is
  // committed.
  if (!m_refreshing) Commit(Change::kType);
}

void CGradientEditor::OnDirection() {
  Paint* preset = m_host.preset();
  const int entry = m_direction->GetSelection();
  if (!preset || entry < 0 || m_type->GetSelection() < 0) return;
  GradientEditing::SetDirection(*preset, entry);
  // Entry 2 puts twice kDirectionStep into the angle field, which keeps the list and the field in
  // agreement.
  if (preset->GetGradientType() == Paint::eGradientLinear)
    m_angleEdit->ChangeValue(FormatPageValues::DegreeText(entry * GradientEditing::kDirectionStep));
  Commit(Change::kDirection);
}

void CGradientEditor::OnAngle(int degrees) {
  Paint* preset = m_host.preset();
  // A refused angle leaves preset, list and text as they were.
  if (!preset || !GradientEditing::SetAngle(*preset, degrees)) return;
  m_angleEdit->ChangeValue(FormatPageValues::DegreeText(degrees));
  // The direction list holds angles only for a linear gradient, so other types stop before the
  // list and the commit.
  if (preset->GetGradientType() != Paint::eGradientLinear) return;
  m_direction->SetSelection(GradientEditing::DirectionEntryOfAngle(static_cast<float>(degrees)));
  Commit(Change::kDirection);
}

void CGradientEditor::OnPredefined() {
  Paint* preset = m_host.preset();
  const int entry = m_predefined->GetSelection();
  // An entry without a stop list, including no selection, is ignored.
  if (!preset || !Paint::GetPredefinedGradientStopList(entry)) return;
  // The predefined stops keep the preset's type and direction.
  preset->SetPredefinedColors(entry);
  // The new set may have another number of stops, so the list is rebuilt with the first one
  // selected.
  FillStopList(preset->StopsInUse(), 0);
  RefreshDirectionList();
  Commit(Change::kStops);
}

void CGradientEditor::OnAddStop() {
  Paint* preset = m_host.preset();
  if (!preset) return;
  // The new stop goes where the position slider stands: 40 becomes offset 0.4.
  const float position = static_cast<float>(m_position->slider->GetValue()) / 100;
  const int added = GradientEditing::AddStop(*preset, SelectedStop(), position);
  if (added < 0) return;
  // The added stop is selected at once, so the controls show it and the next edit applies to it.
  FillStopList(preset->StopsInUse(), added);
  Commit(Change::kStops);
}

void CGradientEditor::OnRemoveStop() {
  Paint* preset = m_host.preset();
  if (!preset) return;
  // The result is the stop to select next, or a negative number when nothing was removed.
  const int selected = GradientEditing::RemoveStop(*preset, SelectedStop());
  if (selected < 0) return;
  FillStopList(preset->StopsInUse(), selected);
  Commit(Change::kStops);
}

void CGradientEditor::OnStopColor() {
  Paint* preset = m_host.preset();
  const int stop = SelectedStop();
  if (!preset || stop < 0) return;
  // The host turns the button's colour into the one to be stored.
  preset->SetColorAt2(stop, m_host.picked(m_stopColor->GetColor()));
  RefreshDirectionList();
  Commit(Change::kStopColor, stop);
}

void CGradientEditor::OnPosition(int percent, bool apply) {
  Paint* preset = m_host.preset();
  const int stop = SelectedStop();
  // A refused position leaves the controls alone and commits nothing.
  if (!preset || stop < 0 || !GradientEditing::SetStopPosition(*preset, stop, percent)) return;
  m_position->Show(percent, PercentText(percent));
  if (apply) Commit(Change::kStopPosition, stop);
}

void CGradientEditor::OnTransparency(int percent, bool apply) {
  Paint* preset = m_host.preset();
  const int stop = SelectedStop();
  // The percentage is checked before it is converted, so the alpha below stays within a byte.
  if (!preset || stop < 0 || !FormatPageValues::IsPercent(percent)) return;
  const int position = SliderOfPercent(percent);
  // Position 51 is stored as alpha 204, the reverse of what ShowStop does.
  preset->SetColorAlpha(stop, static_cast<unsigned char>(255 - position));
  m_transparency->Show(position, PercentText(percent));
  if (apply) Commit(Change::kStopTransparency, stop);
}

void CGradientEditor::OnBrightness(int brightness, bool apply) {
  Paint* preset = m_host.preset();
  const int stop = SelectedStop();
  if (!preset || stop < 0) return;
  // The value returned is the one in force, so the slider and the text follow it and not the
  // number asked for.
  brightness = GradientEditing::SetStopBrightness(*preset, stop, m_base, brightness);
  if (m_brightness) m_brightness->Show(brightness + 100, PercentText(brightness));
  // Brightness changes the stop's colour, so it shares the colour's change code with OnStopColor.
  if (apply) Commit(Change::kStopColor, stop);
}
