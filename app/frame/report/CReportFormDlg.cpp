/*
 * Wraps the report's window in a resizable dialog, which as its parent also deletes it, and gives
 * it, through a sizer item of proportion 1, the whole client area but for a one-pixel margin.
 */
#include "app/frame/report/CReportFormDlg.h"

#include <wx/sizer.h>

#include "app/frame/report/CReportGridFrame.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

namespace {

constexpr int kFrameMargin = 1;

}  // namespace

CReportFormDlg::CReportFormDlg(wxWindow* parent, const DGDocument* document, Platform::Clipboard& clipboard,
                               CRegistryFile* layouts)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::Shell::kReportTitle), wxDefaultPosition, wxSize(800, 500),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX),
      m_frame(new CReportGridFrame(this, document, clipboard, layouts)) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_frame, 1, wxEXPAND | wxALL, kFrameMargin);
  SetSizer(sizer);
}
