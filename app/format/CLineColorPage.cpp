/*
 * Turns a choice among the paint radio buttons into a paint for the selection's line. A click and
 * a page activation both run through ChooseKind, which sets m_kind, shows the matching controls
 * and then loads them from the preset of that kind. Edits are made on the preset first;
 * CommitPreset copies it into the working format and hands it on with a change code. Preset()
 * follows m_kind, so m_kind must be set before a preset is read or committed. Gradient edits come
 * back from the gradient editor through the callbacks given to it in the constructor.
 */
#include "app/format/CLineColorPage.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/clrpicker.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "app/format/CShadeTintDlg.h"
#include "app/format/ColorPaletteButton.h"
#include "app/format/FormatControlIds.h"
#include "app/format/FormatPageApply.h"
#include "app/format/LinkedNumberControls.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

namespace {

namespace Ids = FormatControlIds;
namespace Texts = TextIds::Format;

// Runs parallel to kLineKinds: one index picks a button's id, its paint kind and its caption, so
// both arrays must keep the same order and length.
constexpr int kLineKindIds[] = {Ids::kNoPaint, Ids::kSolid, Ids::kGradient};
constexpr int kLineKinds[] = {Paint::ePaintNone, Paint::ePaintSolid, Paint::ePaintGradient};

// Change codes of the line's paint.
constexpr unsigned kWholeLinePaint = 110;
constexpr unsigned kLineDirection = 115;
constexpr unsigned kLineGradientType = 116;
constexpr unsigned kLineStops = 117;
constexpr unsigned kLineFirstStopColor = 131;
constexpr unsigned kLineFirstStopPosition = 141;
constexpr unsigned kLineFirstStopTransparency = 151;

// The values must stand in the field order of ChangeCodes. Stop codes are the first code plus the
// stop's index: stop 2 has colour code 133, and an index of 10 would reach 141, the first position
// code.
constexpr CGradientEditor::ChangeCodes kLineGradientCodes{
    kWholeLinePaint,     kLineDirection,         kLineGradientType,         kLineStops,
    kLineFirstStopColor, kLineFirstStopPosition, kLineFirstStopTransparency};

// Folds every type other than none and solid into the one gradient kind, so the result matches an
// entry of kLineKinds.
int KindOf(short type) {
  if (type == Paint::ePaintNone || type == Paint::ePaintSolid) return type;
  return Paint::ePaintGradient;
}

}  // namespace

CLineColorPage::CLineColorPage(wxWindow* parent, FormatSheetState& sheet)
    : FormatPageBase(parent, sheet),
      m_solidColor(MakeColorButton(Ids::kSolidColor)),
      m_solidTransparency(MakeTransparencyControls(Ids::kLineTransparencySlider, Ids::kSolidTransparencyEdit,
                                                   Ids::kSolidTransparencySpin)),
      m_shadeTint(new wxButton(this, Ids::kLineShadeTint, LoadResString(Texts::kShadeTintButton))) {
  for (int i = 0; i < 3; ++i)
    m_kinds.push_back(new wxRadioButton(this, kLineKindIds[i], LoadResString(Texts::kNoLine + static_cast<unsigned>(i)),
                                        wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0));
  // The callbacks read m_kind when they are called, so the editor gets the current kind's preset,
  // and null while no line or a solid line is chosen.
  m_gradient = std::make_unique<CGradientEditor>(
      this,
      CGradientEditor::Host{[this]() -> Paint* { return m_kind >= Paint::ePaintSingleGradient ? &Preset() : nullptr; },
                            [this](unsigned code) { CommitPreset(code); },
                            [this](bool dragging) { m_dragging = dragging; },
                            [this](const wxColour& picked) { return PickedColor(picked); }, [] { return false; }},
      kLineGradientCodes, false);
  auto* column = new wxBoxSizer(wxVERTICAL);
  for (wxRadioButton* kind : m_kinds) column->Add(kind, 0, wxLEFT | wxTOP, 6);
  m_solidGroup = new wxBoxSizer(wxVERTICAL);
  m_solidGroup->Add(Labelled(Texts::kColor, m_solidColor), 0, wxEXPAND | wxBOTTOM, 4);
  m_solidGroup->Add(Labelled(Texts::kTransparency, m_solidTransparency->MakeRow()), 0, wxEXPAND);
  column->Add(m_solidGroup, 0, wxEXPAND | wxALL, 6);
  column->Add(m_gradient->MakeLayout(*this), 0, wxEXPAND | wxALL, 6);
  column->Add(m_shadeTint, 0, wxALL, 6);
  SetSizer(column);

  for (int i = 0; i < 3; ++i)
    Bind(
        wxEVT_RADIOBUTTON, [this, kind = kLineKinds[i]](wxCommandEvent&) { ChooseKind(kind); }, kLineKindIds[i]);
  // Preset() depends on the kind, so without this check a late event could write the colour into
  // another kind's preset.
  m_solidColor->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent& event) {
    if (m_kind != Paint::ePaintSolid) return;
    Preset().SetColorAt2(0, PickedColor(event.GetColour()));
    CommitPreset(kLineFirstStopColor);
  });
  // The alpha goes to the solid preset by name, while the commit copies the current kind's preset;
  // they are the same one as long as the solid controls are in use.
  WireTransparency(
      *m_solidTransparency,
      [this](unsigned char alpha) { Sheet().GetPresetLine(Paint::ePaintSolid).SetColorAlpha(0, alpha); },
      [this] { CommitPreset(kLineFirstStopTransparency); });
  m_shadeTint->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShadeTint(); });
  UpdateKindControls();
  m_loading = false;
}

// Defined here, where LinkedNumberControls is a complete type, because the header only declares it
// and its unique_ptr needs the full type for deletion.
CLineColorPage::~CLineColorPage() = default;

void CLineColorPage::ApplyLinePaint(const Paint& paint, unsigned code) {
  if (IsHeld()) return;
  FormatPageApply::ApplyLinePaint(Sheet(), paint, code);
}

// The working format is updated before the hold check in ApplyLinePaint, so it follows the preset
// even when nothing is sent to the selection.
void CLineColorPage::CommitPreset(unsigned code) {
  Sheet().GetWorkingFormat().m_line.m_paint = Preset();
  ApplyLinePaint(Preset(), code);
}

void CLineColorPage::OnSetActive() {
  const PageLoading loading(m_loading);
  if (!EnableForSelection()) return;
  const int kind = KindOf(Sheet().GetWorkingFormat().m_line.m_paint.GetType());
  // SetValue sends no radio button event, so ChooseKind has to be called by hand below.
  for (size_t i = 0; i < m_kinds.size(); ++i) m_kinds[i]->SetValue(kLineKinds[i] == kind);
  ChooseKind(kind);
}

void CLineColorPage::ChooseKind(int kind) {
  m_kind = kind;
  UpdateKindControls();
  if (kind == Paint::ePaintNone) {
    Sheet().GetWorkingFormat().m_line.m_paint.SetNone();
    ApplyLinePaint(Paint(), kWholeLinePaint);
    return;
  }
  if (kind == Paint::ePaintSolid) {
    CommitPreset(kWholeLinePaint);
    const DGColor color = Preset().GetColorAt(0);
    m_solidColor->SetColor(ShownColor(color));
    ShowTransparency(*m_solidTransparency, color.GetAlpha());
    return;
  }
  // A line's single-colour gradient is shown and edited as a gradient.
  Preset().SwithSingleGradient(false);
  m_gradient->LoadPreset();
}

void CLineColorPage::UpdateKindControls() {
  m_solidGroup->ShowItems(m_kind == Paint::ePaintSolid);
  m_gradient->ShowControls(m_kind >= Paint::ePaintSingleGradient, false);
  m_shadeTint->Show(m_kind != Paint::ePaintNone);
  Layout();
}

void CLineColorPage::ShadeTint() {
  if (m_kind == Paint::ePaintNone) return;
  // The selected stop may be negative when none is chosen; it then falls back to stop 0, which is
  // also the solid paint's only colour used here.
  const int stop = m_kind == Paint::ePaintSolid ? 0 : std::max(m_gradient->SelectedStop(), 0);
  const DGColor color = Preset().GetColorAt(stop);
  CShadeTintDlg dialog(color, ShadeTintBaseOf(color, Sheet().GetThemeColorSet()), this);
  // Only the tint is compared, so confirming the dialog with the same tint applies nothing.
  if (dialog.ShowModal() != wxID_OK || dialog.GetColorDialogColor().GetTint() == color.GetTint()) return;
  Preset().SetColorAt2(stop, dialog.GetColorDialogColor());
  CommitPreset(kLineFirstStopColor + static_cast<unsigned>(stop));
}
