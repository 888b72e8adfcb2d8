/*
 * Lets the user shade or tint one colour and previews the result. The slider, edit box and spin
 * button all lead to SetPercent, which clamps the percentage, computes m_color afresh from the
 * fixed m_base, brings the three controls in step and repaints the preview. ShadeTintBaseOf finds
 * the base colour to hand to the constructor for a colour that may already be tinted.
 */
#include "app/format/CShadeTintDlg.h"

#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "app/format/FormatControlIds.h"
#include "app/format/FormatPageValues.h"
#include "app/format/LinkedNumberControls.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/render/ThemeColor.h"

namespace {

namespace Ids = FormatControlIds;
constexpr int kPreviewWidth = 160;
constexpr int kPreviewHeight = 40;

wxColour Opaque(Gdiplus::Color color) { return wxColour(color.GetR(), color.GetG(), color.GetB()); }

}  // namespace

// The slider runs from 0 to 200 and stands 100 above the percentage: a tint of -30 shows at
// position 70.
CShadeTintDlg::CShadeTintDlg(const DGColor& color, Gdiplus::Color base, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::Format::kShadeTintTitle)),
      m_color(color),
      m_base(base),
      m_original(color.ToColor()),
      m_percent(std::make_unique<LinkedNumberControls>(
          this, LinkedNumberControls::Ids{Ids::kShadeTintSlider, Ids::kShadeTintEdit, Ids::kShadeTintSpin}, 0, 200)),
      m_preview(new wxPanel(this, Ids::kShadeTintPreview, wxDefaultPosition, wxSize(kPreviewWidth, kPreviewHeight))) {
  const int tint = color.GetTint();
  m_percent->Show(tint + 100, FormatPageValues::PercentText(tint));
  // The slider reports positions, so 100 comes off; typed and spun values are percentages already.
  m_percent->onMoved = [this](int position) { SetPercent(position - 100); };
  m_percent->onReleased = m_percent->onMoved;
  m_percent->onTyped = [this](int typed) { SetPercent(typed); };
  m_percent->onSpun = m_percent->onTyped;
  m_preview->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintPreview(); });
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::Format::kPercent)), 0,
           wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  row->Add(m_percent->MakeRow(), 1);
  column->Add(row, 0, wxEXPAND | wxALL, 8);
  column->Add(m_preview, 0, wxALIGN_CENTER | wxALL, 8);
  column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(column);
}

CShadeTintDlg::~CShadeTintDlg() = default;

// An input of 150 is held at 100 and puts the slider at 200. Since the colour is worked out from
// m_base and not from the last result, moving back and forth does not add up.
void CShadeTintDlg::SetPercent(int percent) {
  percent = FormatPageValues::ClampTint(percent);
  m_color = FormatPageValues::ShadeTintColor(m_base, percent, m_color.ColorIndex());
  m_percent->Show(percent + 100, FormatPageValues::PercentText(percent));
  m_preview->Refresh();
}

// The colour it started with on the left, the current one on the right.
void CShadeTintDlg::PaintPreview() {
  wxPaintDC dc(m_preview);
  const wxSize size = m_preview->GetClientSize();
  dc.SetPen(*wxTRANSPARENT_PEN);
  // The white underlay shows as a one-pixel frame. At a width of 160 the left half fills pixels 1
  // to 79 and the right half 80 to 158; subtracting the halved width from the whole gives an odd
  // pixel to the right half.
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(0, 0, size.x, size.y);
  dc.SetBrush(wxBrush(Opaque(m_original)));
  dc.DrawRectangle(1, 1, size.x / 2 - 1, size.y - 2);
  dc.SetBrush(wxBrush(Opaque(m_color.ToColor())));
  dc.DrawRectangle(size.x / 2, 1, size.x - size.x / 2 - 1, size.y - 2);
}

Gdiplus::Color ShadeTintBaseOf(const DGColor& color, const ThemeColor* colors) {
  // Theme slots count from 1 here and positions in the set from 0, so slot 3 reads position 2.
  // Without a set, a slot colour is returned as it stands.
  const int slot = color.ColorIndex();
  if (slot > 0) return colors ? colors->GetColorByPos(slot - 1, 0).ToColor() : color.ToColor();
  if (color.GetTint() != 0) return color.GetRefColor();
  return color.ToColor();
}
