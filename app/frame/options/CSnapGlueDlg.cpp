/*
 * Shows the snapping switches as boxes and turns them back into one mask on Apply. A box's
 * position ties together its id, its label and its bit, so kBoxes, kSnapBits and the run of label
 * texts must keep the same order and length.
 */
#include "app/frame/options/CSnapGlueDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "app/frame/options/OptionsValues.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/document/settings/Config.h"

CSnapGlueDlg::CSnapGlueDlg(wxWindow* parent) : wxPanel(parent) {
  const unsigned flags = GetGlobalConfig().SnapFlags;
  auto* column = new wxBoxSizer(wxVERTICAL);
  for (size_t i = 0; i < OptionsValues::kSnapBits.size(); ++i) {
    m_boxes[i] =
        new wxCheckBox(this, kBoxes[i], LoadResString(TextIds::Frame::kFirstSnapText + static_cast<unsigned>(i)));
    m_boxes[i]->SetValue((flags & OptionsValues::kSnapBits[i]) != 0);
    column->Add(m_boxes[i], 0, wxALL, 4);
  }
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, kCheckAll, LoadResString(TextIds::Frame::kCheckAllText)), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, kClearAll, LoadResString(TextIds::Frame::kClearAllText)));
  column->Add(buttons, 0, wxALL, 6);
  SetSizerAndFit(column);
  Bind(wxEVT_BUTTON, &CSnapGlueDlg::OnAll, this, kCheckAll);
  Bind(wxEVT_BUTTON, &CSnapGlueDlg::OnAll, this, kClearAll);
}

// Serves both buttons: the id of the sender decides the value. Only the boxes change here; the
// settings wait for Apply.
void CSnapGlueDlg::OnAll(wxCommandEvent& event) {
  for (wxCheckBox* box : m_boxes) box->SetValue(event.GetId() == kCheckAll);
}

void CSnapGlueDlg::Apply() {
  unsigned checked = 0;
  // With the first and the last box checked the mask is 0x1 | 0x100 = 0x101.
  for (size_t i = 0; i < OptionsValues::kSnapBits.size(); ++i)
    if (m_boxes[i]->GetValue()) checked |= OptionsValues::kSnapBits[i];
  unsigned& flags = GetGlobalConfig().SnapFlags;
  flags = OptionsValues::AppliedSnapFlags(flags, checked);
}
