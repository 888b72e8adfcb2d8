/*
 * Builds three rows of slider, edit box and spin button, a recolour button and a reset button, and
 * passes their changes to the selection. Coming to the front copies the current item's picture
 * settings into m_format and fills the controls from that copy. A control's handler then changes
 * m_format where it has a value to store and calls ApplyImageFormat with a change code, which
 * hands on the copy and the code unless the page is held.
 */
#include "app/format/CPicturePage.h"

#include <wx/button.h>
#include <wx/clrpicker.h>
#include <wx/sizer.h>

#include "app/format/ColorPaletteButton.h"
#include "app/format/FormatControlIds.h"
#include "app/format/FormatPageApply.h"
#include "app/format/FormatPageValues.h"
#include "app/format/LinkedNumberControls.h"
#include "app/format/NumberFieldControls.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/picture/DGImage.h"

namespace {

namespace Ids = FormatControlIds;
namespace Texts = TextIds::Format;

// Read by index together with PictureFields::All() and kPictureFieldNames, so the three must keep
// one order.
constexpr LinkedNumberControls::Ids kPictureFieldIds[] = {
    {Ids::kPictureBrightnessSlider, Ids::kPictureBrightnessEdit, Ids::kPictureBrightnessSpin},
    {Ids::kPictureContrastSlider, Ids::kPictureContrastEdit, Ids::kPictureContrastSpin},
    {Ids::kPictureTransparencySlider, Ids::kPictureTransparencyEdit, Ids::kPictureTransparencySpin}};
constexpr unsigned kPictureFieldNames[] = {Texts::kBrightness, Texts::kContrast, Texts::kTransparency};
// The slider position that goes with the text for 0 percent.
constexpr int kMiddlePosition = 100;

}  // namespace

CPicturePage::CPicturePage(wxWindow* parent, FormatSheetState& sheet)
    : FormatPageBase(parent, sheet),
      m_recolor(MakeColorButton(Ids::kRecolor)),
      m_reset(new wxButton(this, Ids::kResetPicture, LoadResString(Texts::kResetPicture))) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  const auto& fields = PictureFields::All();
  for (size_t i = 0; i < fields.size(); ++i) {
    m_fields[i] = std::make_unique<LinkedNumberControls>(this, kPictureFieldIds[i], fields[i].sliderMinimum,
                                                         fields[i].sliderMaximum);
    column->Add(Labelled(kPictureFieldNames[i], m_fields[i]->MakeRow()), 0, wxEXPAND | wxALL, 4);
    // The row's handlers reach the settings through the lambda, so they work on the m_format of
    // the moment, also after OnSetActive has replaced its contents.
    WireNumberField<ImageFormat>(
        *m_fields[i], fields[i], [this]() -> ImageFormat& { return m_format; }, {m_loading, m_dragging},
        [this](unsigned code) { ApplyImageFormat(code); });
  }
  column->Add(Labelled(Texts::kRecolor, m_recolor), 0, wxEXPAND | wxALL, 4);
  column->Add(m_reset, 0, wxALL, 4);
  SetSizer(column);
  m_recolor->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent& event) {
    // GetRGB packs the colour as 0x00BBGGRR, the layout FromColorRef unpacks in OnSetActive: pure
    // red is stored as 255, pure blue as 16711680.
    m_format.m_recolor = static_cast<int>(event.GetColour().GetRGB());
    ShowMiddle();
    ApplyImageFormat(DGImage::kFormatRecolor);
  });
  // The model resets all four settings, whatever the page holds.
  m_reset->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    ShowMiddle();
    ApplyImageFormat(DGImage::kFormatReset);
  });
  m_loading = false;
}

CPicturePage::~CPicturePage() = default;

void CPicturePage::ApplyImageFormat(unsigned code) {
  if (IsHeld()) return;
  FormatPageApply::ApplyImageFormat(Sheet(), m_format, code);
}

void CPicturePage::ShowMiddle() {
  for (const PictureFields::Field field : {PictureFields::kBrightness, PictureFields::kContrast})
    m_fields[field]->Show(kMiddlePosition, FormatPageValues::PercentText(0));
}

void CPicturePage::OnSetActive() {
  const PageLoading loading(m_loading);
  DGItem* item = Sheet().GetCurrentItem();
  // With no item, or an item without picture settings, the controls are disabled and m_format
  // stays as it was.
  const ImageFormat* format = item ? item->GetImageFormat() : nullptr;
  EnableAllControls(format != nullptr);
  if (!format) return;
  m_format = *format;
  // kNoRecolor is a marker and not a colour, so it must not reach FromColorRef; the button then
  // keeps the colour it showed before.
  if (m_format.m_recolor != ImageFormat::kNoRecolor) {
    DGColor recolor;
    recolor.FromColorRef(static_cast<unsigned long>(m_format.m_recolor));
    m_recolor->SetColor(ShownColor(recolor));
  }
  const auto& fields = PictureFields::All();
  for (size_t i = 0; i < fields.size(); ++i) ShowNumberField(*m_fields[i], fields[i], m_format);
}
