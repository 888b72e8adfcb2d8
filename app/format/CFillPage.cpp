/*
 * Edits a fill through radio buttons for its kind and a group of controls that changes with it.
 * The sheet keeps a preset fill per kind; a control usually changes the preset, which is then
 * copied into the working format and applied with a code naming what changed. The hatch's pattern
 * and colours are written to both places directly. m_kind steers which controls show and what the
 * colour button and the gradient editor act on. Activating the page goes through the same choice
 * of kind as a click does.
 */
#include "app/format/CFillPage.h"

#include <algorithm>
#include <iterator>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>

#include "app/format/CShadeTintDlg.h"
#include "app/format/ColorPaletteButton.h"
#include "app/format/DGStyleCombox.h"
#include "app/format/FormatControlIds.h"
#include "app/format/FormatPageApply.h"
#include "app/format/FormatPageValues.h"
#include "app/format/LinkedNumberControls.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/render/ThemeColor.h"
#include "model/render/gallery/TextureStrip.h"
#include "platform/core/Paths.h"

namespace {

namespace Ids = FormatControlIds;
namespace Texts = TextIds::Format;

// The kinds' radio buttons, in the order they show, with the Paint type
// each stands for.
struct FillKind {
  int id;
  int kind;
};
// The order ties three things together: entry i has the caption kNoFill + i and the radio button
// m_kinds[i], so a new kind needs its caption at the matching id.
constexpr FillKind kFillKinds[] = {
    {Ids::kNoPaint, Paint::ePaintNone},      {Ids::kSolid, Paint::ePaintSolid},
    {Ids::kGradient, Paint::ePaintGradient}, {Ids::kSingleGradient, Paint::ePaintSingleGradient},
    {Ids::kHatch, Paint::ePaintHatch},       {Ids::kTexture, Paint::ePaintTexture}};

// Change codes of the fill.
constexpr unsigned kWholeFill = 200;
constexpr unsigned kTextureFile = 202;
constexpr unsigned kTextureTransparency = 203;
constexpr unsigned kHatchStyle = 204;
constexpr unsigned kHatchForeground = 205;
constexpr unsigned kHatchBackground = 206;
constexpr unsigned kFillDirection = 209;
constexpr unsigned kFillGradientType = 210;
constexpr unsigned kFillStops = 211;
// A stop's index is added to its base code: the colour of stop 2 is 221 + 2 = 223, and the
// transparency of stop 1 is 241 + 1 = 242.
constexpr unsigned kFirstStopColor = 221;
constexpr unsigned kFirstStopPosition = 231;
constexpr unsigned kFirstStopTransparency = 241;
constexpr int kHatchStyleCount = 53;
constexpr int kNoTextureIndex = -1;
constexpr int kOpaque = 255;

constexpr CGradientEditor::ChangeCodes kFillGradientCodes{
    kWholeFill,      kFillDirection,     kFillGradientType,     kFillStops,
    kFirstStopColor, kFirstStopPosition, kFirstStopTransparency};

// Any type the page does not offer shows as a gradient.
int ShownKind(short type) {
  for (const FillKind& each : kFillKinds)
    if (each.kind == type) return type;
  return Paint::ePaintGradient;
}

}  // namespace

CFillPage::CFillPage(wxWindow* parent, FormatSheetState& sheet, std::filesystem::path textureFolder)
    : FormatPageBase(parent, sheet),
      m_textureFolder(std::move(textureFolder)),
      m_solidColor(MakeColorButton(Ids::kSolidColor)),
      m_solidTransparency(MakeTransparencyControls(Ids::kSolidTransparencySlider, Ids::kSolidTransparencyEdit,
                                                   Ids::kSolidTransparencySpin)),
      m_hatchStyles(new DGStyleCombox(this, Ids::kHatchStyles)),
      m_foreColor(MakeColorButton(Ids::kHatchForeground)),
      m_backColor(MakeColorButton(Ids::kHatchBackground)),
      m_foreTransparency(MakeTransparencyControls(Ids::kForeTransparencySlider, Ids::kForeTransparencyEdit,
                                                  Ids::kForeTransparencySpin)),
      m_backTransparency(MakeTransparencyControls(Ids::kBackTransparencySlider, Ids::kBackTransparencyEdit,
                                                  Ids::kBackTransparencySpin)),
      m_textures(new wxChoice(this, Ids::kTextures)),
      m_browse(new wxButton(this, Ids::kBrowseTexture, LoadResString(Texts::kBrowse))),
      m_textureTransparency(MakeTransparencyControls(Ids::kTextureTransparencySlider, Ids::kTextureTransparencyEdit,
                                                     Ids::kTextureTransparencySpin)),
      m_shadeTint(new wxButton(this, Ids::kFillShadeTint, LoadResString(Texts::kShadeTintButton))),
      m_backShadeTint(new wxButton(this, Ids::kBackShadeTint, LoadResString(Texts::kShadeTintButton))) {
  // Only the first button carries wxRB_GROUP; the flag on another one would start a second group
  // and allow two kinds at once.
  for (int i = 0; i < static_cast<int>(std::size(kFillKinds)); ++i)
    m_kinds.push_back(new wxRadioButton(this, kFillKinds[i].id,
                                        LoadResString(Texts::kNoFill + static_cast<unsigned>(i)), wxDefaultPosition,
                                        wxDefaultSize, i == 0 ? wxRB_GROUP : 0));
  // The editor reaches the page through these calls. It gets a preset only while a gradient kind
  // is chosen and null otherwise, so that it cannot change the preset of another kind.
  m_gradient = std::make_unique<CGradientEditor>(
      this,
      CGradientEditor::Host{
          [this]() -> Paint* {
            return m_kind == Paint::ePaintSingleGradient || m_kind == Paint::ePaintGradient ? &Preset() : nullptr;
          },
          [this](unsigned code) { CommitPreset(code); }, [this](bool dragging) { m_dragging = dragging; },
          [this](const wxColour& picked) { return PickedColor(picked); },
          [this] { return m_kind == Paint::ePaintSingleGradient; }},
      kFillGradientCodes, true);
  // The layout asks the gradient editor for its sizer, so the editor has to exist by now.
  BuildLayout();
  BindKinds();
  BindColors();
  BindTransparencies();
  LoadTextureList();
  m_loading = false;
}

CFillPage::~CFillPage() = default;

void CFillPage::BuildLayout() {
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* kinds = new wxBoxSizer(wxVERTICAL);
  for (wxRadioButton* kind : m_kinds) kinds->Add(kind, 0, wxBOTTOM, 2);
  column->Add(kinds, 0, wxALL, 6);
  m_solidRow = new wxBoxSizer(wxVERTICAL);
  m_solidRow->Add(Labelled(Texts::kColor, m_solidColor), 0, wxEXPAND | wxBOTTOM, 4);
  m_solidRow->Add(Labelled(Texts::kTransparency, m_solidTransparency->MakeRow()), 0, wxEXPAND);
  column->Add(m_solidRow, 0, wxEXPAND | wxALL, 6);
  m_gradientGroup = m_gradient->MakeLayout(*this);
  column->Add(m_gradientGroup, 0, wxEXPAND | wxALL, 6);
  m_hatchGroup = new wxBoxSizer(wxVERTICAL);
  m_hatchGroup->Add(Labelled(Texts::kPattern, m_hatchStyles), 0, wxEXPAND | wxBOTTOM, 4);
  m_hatchGroup->Add(Labelled(Texts::kForeground, m_foreColor), 0, wxEXPAND | wxBOTTOM, 4);
  m_hatchGroup->Add(Labelled(Texts::kTransparency, m_foreTransparency->MakeRow()), 0, wxEXPAND | wxBOTTOM, 4);
  m_hatchGroup->Add(Labelled(Texts::kBackground, m_backColor), 0, wxEXPAND | wxBOTTOM, 4);
  m_hatchGroup->Add(Labelled(Texts::kTransparency, m_backTransparency->MakeRow()), 0, wxEXPAND);
  column->Add(m_hatchGroup, 0, wxEXPAND | wxALL, 6);
  m_textureGroup = new wxBoxSizer(wxVERTICAL);
  auto* textures = new wxBoxSizer(wxHORIZONTAL);
  textures->Add(m_textures, 1);
  textures->Add(m_browse, 0, wxLEFT, 4);
  m_textureGroup->Add(Labelled(Texts::kTextureLabel, textures), 0, wxEXPAND | wxBOTTOM, 4);
  m_textureGroup->Add(Labelled(Texts::kTransparency, m_textureTransparency->MakeRow()), 0, wxEXPAND);
  column->Add(m_textureGroup, 0, wxEXPAND | wxALL, 6);
  auto* shadeTint = new wxBoxSizer(wxHORIZONTAL);
  shadeTint->Add(m_shadeTint);
  shadeTint->Add(m_backShadeTint, 0, wxLEFT, 6);
  column->Add(shadeTint, 0, wxALL, 6);
  SetSizer(column);
  UpdateKindControls();
}

void CFillPage::BindKinds() {
  for (const FillKind& each : kFillKinds)
    Bind(
        wxEVT_RADIOBUTTON, [this, kind = each.kind](wxCommandEvent&) { ChooseKind(kind); }, each.id);
  m_hatchStyles->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
    const int style = m_hatchStyles->GetSelection();
    if (style < 0) return;
    // Only the pattern number is written, to the preset and the working fill alike, where
    // CommitPreset would copy the whole preset. A list position is also the pattern number, since
    // ShowHatch adds the patterns in order from 0.
    Sheet().GetPresetFill(Paint::ePaintHatch).SetHatchIdx(style);
    Sheet().GetWorkingFormat().m_fill.SetHatchIdx(style);
    ApplyFill(kHatchStyle);
  });
  m_textures->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { TakeTexture(); });
  m_browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { BrowseTexture(); });
  m_shadeTint->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShadeTint(false); });
  m_backShadeTint->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShadeTint(true); });
}

void CFillPage::BindColors() {
  m_solidColor->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent& event) {
    const DGColor picked = PickedColor(event.GetColour());
    // The button serves two kinds: it holds the solid colour or the base colour of the
    // single-colour gradient. An event under another kind is dropped.
    if (m_kind == Paint::ePaintSingleGradient) return PickBaseColor(picked);
    if (m_kind != Paint::ePaintSolid) return;
    Preset().SetColorAt2(0, picked);
    CommitPreset(kFirstStopColor);
  });
  const auto hatchColor = [this](ColorPaletteButton* button, int stop, unsigned code) {
    button->Bind(wxEVT_COLOURPICKER_CHANGED, [this, stop, code](wxColourPickerEvent& event) {
      Sheet().GetPresetFill(Paint::ePaintHatch).SetColorAt2(stop, PickedColor(event.GetColour()));
      Sheet().GetWorkingFormat().m_fill.SetColorAt2(stop, PickedColor(event.GetColour()));
      ApplyFill(code);
    });
  };
  hatchColor(m_foreColor, 0, kHatchForeground);
  hatchColor(m_backColor, 1, kHatchBackground);
}

void CFillPage::BindTransparencies() {
  // Makes a setter bound to a kind and a stop. It changes the preset only; the working fill
  // follows when the commit given beside it runs.
  const auto stopAlpha = [this](int kind, int stop) {
    return [this, kind, stop](unsigned char alpha) { Sheet().GetPresetFill(kind).SetColorAlpha(stop, alpha); };
  };
  WireTransparency(*m_solidTransparency, stopAlpha(Paint::ePaintSolid, 0),
                   [this] { CommitPreset(kFirstStopTransparency); });
  WireTransparency(*m_foreTransparency, stopAlpha(Paint::ePaintHatch, 0),
                   [this] { CommitPreset(kFirstStopTransparency); });
  WireTransparency(*m_backTransparency, stopAlpha(Paint::ePaintHatch, 1),
                   [this] { CommitPreset(kFirstStopTransparency + 1); });
  WireTransparency(
      *m_textureTransparency,
      [this](unsigned char alpha) { Sheet().GetPresetFill(Paint::ePaintTexture).SetTextureAlpha(alpha); },
      [this] { CommitPreset(kTextureTransparency); });
}

void CFillPage::LoadTextureList() {
  m_textureNames = gallery::ListTextureFiles(m_textureFolder);
  m_textures->Clear();
  for (const std::wstring& name : m_textureNames) m_textures->Append(name);
  // Selecting from code sends no event, so nothing is applied here; the entry is what TakeTexture
  // loads when the texture kind is chosen with no texture yet.
  if (!m_textureNames.empty()) m_textures->SetSelection(0);
}

void CFillPage::ApplyFill(unsigned code) {
  // A held page skips only the application: callers have changed the working fill before they come
  // here.
  if (IsHeld()) return;
  FormatPageApply::ApplyFill(Sheet(), code);
}

void CFillPage::CommitPreset(unsigned code) {
  // The whole fill is replaced, its type included, so this also switches the working format to the
  // chosen kind.
  Sheet().GetWorkingFormat().m_fill = Preset();
  ApplyFill(code);
}

void CFillPage::OnSetActive() {
  const PageLoading loading(m_loading);
  if (!EnableForSelection()) return;
  const int kind = ShownKind(Sheet().GetWorkingFormat().m_fill.GetType());
  // SetValue sends no radio event, so ChooseKind is called below to bring the controls in line.
  for (size_t i = 0; i < m_kinds.size(); ++i) m_kinds[i]->SetValue(kFillKinds[i].kind == kind);
  ChooseKind(kind);
}

void CFillPage::ChooseKind(int kind) {
  // This has to come first, because UpdateKindControls and the gradient editor's request for its
  // preset both read m_kind.
  m_kind = kind;
  UpdateKindControls();
  switch (kind) {
    case Paint::ePaintNone:
      // Clears the working fill directly and leaves the presets alone, so a kind chosen next still
      // has its settings.
      Sheet().GetWorkingFormat().m_fill.SetNone();
      ApplyFill(kWholeFill);
      return;
    case Paint::ePaintSolid:
      CommitPreset(kWholeFill);
      return ShowSolid();
    case Paint::ePaintHatch:
      CommitPreset(kWholeFill);
      return ShowHatch();
    case Paint::ePaintTexture:
      return ShowTexture();
    default:
      // The base colour below is read after the editor has loaded the preset, or the button could
      // show that of an earlier one.
      m_gradient->LoadPreset();
      if (kind == Paint::ePaintSingleGradient)
        m_solidColor->SetColor(wxColour(m_gradient->GetBaseColor().GetR(), m_gradient->GetBaseColor().GetG(),
                                        m_gradient->GetBaseColor().GetB()));
      return;
  }
}

void CFillPage::UpdateKindControls() {
  const bool single = m_kind == Paint::ePaintSingleGradient;
  m_solidRow->ShowItems(m_kind == Paint::ePaintSolid || single);
  // ShowItems has just shown the whole row, so the transparency controls are hidden after it: the
  // single-colour gradient uses the row for its base colour alone.
  if (single) m_solidTransparency->ShowControls(false);
  m_gradient->ShowControls(m_kind == Paint::ePaintGradient || single, single);
  m_hatchGroup->ShowItems(m_kind == Paint::ePaintHatch);
  m_textureGroup->ShowItems(m_kind == Paint::ePaintTexture);
  // The kinds listed are those ShadeTint handles; it returns at once for the others.
  m_shadeTint->Show(m_kind == Paint::ePaintSolid || m_kind == Paint::ePaintGradient || m_kind == Paint::ePaintHatch);
  m_backShadeTint->Show(m_kind == Paint::ePaintHatch);
  Layout();
}

void CFillPage::ShowSolid() {
  const DGColor color = Preset().GetColorAt(0);
  m_solidColor->SetColor(ShownColor(color));
  ShowTransparency(*m_solidTransparency, color.GetAlpha());
}

// The pattern list shows each pattern in the preset's colours.
void CFillPage::ShowHatch() {
  const Paint& hatch = Preset();
  m_hatchStyles->ResetContent();
  Paint sample;
  // Patterns are added under their own number, which lets the selection below use the hatch index
  // as the list position.
  for (int style = 0; style < kHatchStyleCount; ++style) {
    sample.SetHatch(style, hatch.GetColorAt(0), hatch.GetColorAt(1));
    m_hatchStyles->AddPaintItem(style, sample, wxEmptyString);
  }
  m_hatchStyles->SetSelection(hatch.GetType() == Paint::ePaintHatch ? hatch.GetHatchIdx() : wxNOT_FOUND);
  m_foreColor->SetColor(ShownColor(hatch.GetColorAt(0)));
  m_backColor->SetColor(ShownColor(hatch.GetColorAt(1)));
  ShowTransparency(*m_foreTransparency, hatch.GetColorAt(0).GetAlpha());
  ShowTransparency(*m_backTransparency, hatch.GetColorAt(1).GetAlpha());
}

// The controls show the texture's own opacity, which a picked texture
// keeps.
void CFillPage::ShowTexture() {
  const Paint& texture = Preset();
  const int opacity = texture.GetType() == Paint::ePaintTexture ? texture.GetTextureAlpha() : kOpaque;
  // The slider has to be set before TakeTexture runs, since that reads the new texture's opacity
  // from it. A preset without a texture starts at 255, opaque.
  ShowTransparency(*m_textureTransparency, static_cast<unsigned char>(opacity));
  // A texture that already has its picture is used again; otherwise the one selected in the list
  // is loaded.
  if (texture.GetType() == Paint::ePaintTexture && texture.GetTextureBitmap()) return CommitPreset(kWholeFill);
  TakeTexture();
}

// A texture file that cannot be read is told and applies nothing.
void CFillPage::TakeTexture() {
  const int entry = m_textures->GetSelection();
  if (entry < 0 || static_cast<size_t>(entry) >= m_textureNames.size()) return;
  const std::filesystem::path file =
      m_textureFolder / Platform::PathFromWide(m_textureNames[static_cast<size_t>(entry)]);
  Paint texture;
  // The slider counts transparency and the texture takes opacity: a slider at 55 gives 255 - 55 =
  // 200.
  texture.SetTexture(Platform::WideFromPath(file), kOpaque - m_textureTransparency->slider->GetValue(),
                     kNoTextureIndex);
  if (!texture.GetTextureBitmap()) {
    // While the page loads, an unreadable file is passed over without a message box.
    if (!m_loading)
      wxMessageBox(FormatResString(Texts::kTextureUnreadable, {Platform::WideFromPath(file)}),
                   wxTheApp->GetAppDisplayName(), wxOK | wxICON_WARNING, this);
    return;
  }
  // The preset is replaced only after the picture was read, so a bad file leaves it as it was.
  Preset() = texture;
  CommitPreset(kWholeFill);
}

void CFillPage::BrowseTexture() {
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString, LoadResString(TextIds::Shell::kPictureFilter),
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return;
  // Works on a copy, so an unreadable file leaves the preset as it was; a preset that is no
  // texture yet is first made one at full opacity.
  Paint texture = Preset();
  if (texture.GetType() != Paint::ePaintTexture) texture.SetTexture(L"", kOpaque, kNoTextureIndex);
  texture.ChangeTexture(dialog.GetPath().ToStdWstring(), kNoTextureIndex);
  if (!texture.GetTextureBitmap()) {
    wxMessageBox(FormatResString(Texts::kTextureUnreadable, {dialog.GetPath().ToStdWstring()}),
                 wxTheApp->GetAppDisplayName(), wxOK | wxICON_WARNING, this);
    return;
  }
  Preset() = texture;
  CommitPreset(kTextureFile);
}

// A new base colour of the single-colour gradient: a theme colour becomes
// its slot's untinted colour, and every stop follows it with its own tint.
void CFillPage::PickBaseColor(const DGColor& picked) {
  Gdiplus::Color base = picked.ToColor();
  DGColor reference(base);
  // Theme colour numbers start at 1 and the set's positions at 0, so number 3 is looked up at
  // position 2. With number 0 or without a theme the picked colour itself is the base.
  if (const ThemeColor* colors = Sheet().GetThemeColorSet(); colors && picked.ColorIndex() > 0) {
    base = colors->GetColorByPos(picked.ColorIndex() - 1, 0).ToColor();
    reference.SetTintColor(base, 0, picked.ColorIndex());
  }
  m_gradient->SetBaseColor(base);
  m_solidColor->SetColor(wxColour(base.GetR(), base.GetG(), base.GetB()));
  Preset().SetSingleRefColor(reference);
  CommitPreset(kFillStops);
}

void CFillPage::ShadeTint(bool background) {
  // The defaults fit a solid fill, whose colour is stop 0. A gradient uses the selected stop, so
  // stop 2 reports 223, and a hatch reports its own colour codes, 205 or 206.
  int stop = 0;
  unsigned code = kFirstStopColor;
  if (m_kind == Paint::ePaintGradient) {
    // A negative index from the editor falls back to stop 0.
    stop = std::max(m_gradient->SelectedStop(), 0);
    code += static_cast<unsigned>(stop);
  } else if (m_kind == Paint::ePaintHatch) {
    stop = background ? 1 : 0;
    code = background ? kHatchBackground : kHatchForeground;
  } else if (m_kind != Paint::ePaintSolid) {
    return;
  }
  const DGColor color = Preset().GetColorAt(stop);
  CShadeTintDlg dialog(color, ShadeTintBaseOf(color, Sheet().GetThemeColorSet()), this);
  // An unchanged tint counts like a cancel: the fill is not applied again.
  if (dialog.ShowModal() != wxID_OK || dialog.GetColorDialogColor().GetTint() == color.GetTint()) return;
  Preset().SetColorAt2(stop, dialog.GetColorDialogColor());
  CommitPreset(code);
}
