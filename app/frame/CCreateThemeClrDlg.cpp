/*
 * Edits a private copy of a set's twelve colours and its name, so that Cancel leaves the caller's
 * set as it was. The constructor copies the colours, and each picker writes its choice straight
 * into that copy. The name stays in its text box until GetSetName reads it.
 */
#include "app/frame/CCreateThemeClrDlg.h"

#include <wx/clrpicker.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/render/ThemeColor.h"

CCreateThemeClrDlg::CCreateThemeClrDlg(wxWindow* parent, const ThemeColor& set, ThemeColorSetEdit::Mode mode)
    : wxDialog(parent, wxID_ANY,
               LoadResString(mode == ThemeColorSetEdit::kCreateCopy ? TextIds::Frame::kCreateTitle
                                                                    : TextIds::Frame::kEditTitle)),
      m_colors(set.GetColors()),
      m_name(new wxTextCtrl(this, kNameEdit, set.GetName())) {
  const int gap = FromDIP(6);
  auto* grid = new wxFlexGridSizer(2, gap, gap * 2);
  grid->AddGrowableCol(1);
  for (size_t i = 0; i < m_colors.size(); ++i) {
    const Gdiplus::Color color = m_colors[i];
    auto* button = new wxColourPickerCtrl(this, kColorButtons[i], wxColour(color.GetR(), color.GetG(), color.GetB()));
    // The index is captured by value, so each picker keeps its own after the loop: the third one,
    // i = 2, writes m_colors[2].
    button->Bind(wxEVT_COLOURPICKER_CHANGED, [this, i](wxColourPickerEvent& event) {
      const wxColour picked = event.GetColour();
      m_colors[i] = ThemeColorSetEdit::Opaque(Gdiplus::Color(picked.Red(), picked.Green(), picked.Blue()));
    });
    // Label ids must be consecutive and in colour order: colour 3 takes kFirstColorLabel + 3.
    grid->Add(
        new wxStaticText(this, wxID_ANY, LoadResString(TextIds::Frame::kFirstColorLabel + static_cast<unsigned>(i))), 0,
        wxALIGN_CENTER_VERTICAL);
    grid->Add(button, 0, wxEXPAND);
  }
  grid->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::Frame::kNameLabel)), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_name, 0, wxEXPAND);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 1, wxEXPAND | wxALL, gap * 2);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, gap * 2);
  SetSizerAndFit(sizer);
}

// Reads the live control, so call it before the dialog is destroyed; the name may be empty.
std::wstring CCreateThemeClrDlg::GetSetName() const { return m_name->GetValue().ToStdWstring(); }
