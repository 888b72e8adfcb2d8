/*
 * Builds the general page from the settings and, on Apply, reads it back into them. Edits and
 * boxes are made in loops over parallel tables, so a control's position is all that ties it to its
 * value. Apply first collects every count in a local array, and only when all are valid does it
 * change the settings, repaint the view and write the file.
 */
#include "app/frame/options/COptionsGeneral.h"

#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <optional>
#include <string>

#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/document/settings/Config.h"
#include "model/document/support/TempFileManager.h"
#include "model/render/DGView.h"

namespace {

// Language-library labels of the edits and boxes, and the range message.
constexpr unsigned kGeneralEditTexts[4] = {65535, 65536, 65537, 65538};
constexpr unsigned kGeneralCheckTexts[3] = {65539, 65540, 65541};
// The labels, the ranges, the constructor's counts and the reading in Apply follow this same
// order; moving an entry in one place alone would put a number into another setting.
constexpr int kGeneralEditIds[4] = {COptionsGeneral::kUndoLevel, COptionsGeneral::kRecentFiles,
                                    COptionsGeneral::kRecentTemplates, COptionsGeneral::kAutoSave};
// These ids go with the labels and with the order of the boxes' values in the constructor and in
// Apply.
constexpr int kGeneralCheckIds[3] = {COptionsGeneral::kAntiAlias, COptionsGeneral::kTextAntiAlias,
                                     COptionsGeneral::kCheckForUpdates};
constexpr OptionsValues::Range kGeneralRanges[4] = {OptionsValues::kUndoLevels, OptionsValues::kRecentCounts,
                                                    OptionsValues::kRecentCounts, OptionsValues::kAutoSaveMinutes};

}  // namespace

COptionsGeneral::COptionsGeneral(wxWindow* parent) : wxPanel(parent) {
  const OptionsValues::GeneralPage shown = OptionsValues::ShownGeneral(GetGlobalConfig());
  const int counts[4] = {shown.undoLevel, shown.recentFiles, shown.recentTemplates, shown.autoSaveMinutes};
  const bool checks[3] = {shown.antiAlias, shown.textAntiAlias, shown.checkForUpdates};
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  for (size_t i = 0; i < 4; ++i) {
    grid->Add(new wxStaticText(this, wxID_ANY, LoadResString(kGeneralEditTexts[i])), 0, wxALIGN_CENTER_VERTICAL);
    m_edits[i] = new wxTextCtrl(this, kGeneralEditIds[i], std::to_wstring(counts[i]));
    grid->Add(m_edits[i], 0, wxEXPAND);
  }
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 0, wxALL, 8);
  for (size_t i = 0; i < 3; ++i) {
    m_checks[i] = new wxCheckBox(this, kGeneralCheckIds[i], LoadResString(kGeneralCheckTexts[i]));
    m_checks[i]->SetValue(checks[i]);
    column->Add(m_checks[i], 0, wxALL, 6);
  }
  SetSizerAndFit(column);
}

bool COptionsGeneral::Apply(DGView* activeView) {
  int counts[4] = {};
  for (size_t i = 0; i < 4; ++i) {
    // For the undo edit " 60 " gives 60, while "257", "6.5" or an empty edit gives nothing and
    // brings up the message with 0 and 256.
    const std::optional<int> count =
        OptionsValues::RangedWhole(m_edits[i]->GetValue().ToStdWstring(), kGeneralRanges[i]);
    if (!count) {
      wxMessageBox(FormatResString(TextIds::Frame::kOutOfRange,
                                   {std::to_wstring(kGeneralRanges[i].low), std::to_wstring(kGeneralRanges[i].high)}),
                   wxGetTopLevelParent(this)->GetLabel(), wxOK | wxICON_EXCLAMATION, this);
      // The refused edit gets the focus for correction. Edits accepted before it were stored only
      // in the local array, so leaving here changes no setting.
      m_edits[i]->SetFocus();
      return false;
    }
    counts[i] = *count;
  }
  OptionsValues::GeneralPage page;
  page.undoLevel = counts[0];
  page.recentFiles = counts[1];
  page.recentTemplates = counts[2];
  page.autoSaveMinutes = counts[3];
  page.antiAlias = m_checks[0]->GetValue();
  page.textAntiAlias = m_checks[1]->GetValue();
  page.checkForUpdates = m_checks[2]->GetValue();
  // The settings take the page before the file is written, since Save writes what they hold at
  // that moment.
  OptionsValues::ApplyGeneral(page, GetGlobalConfig());
  if (activeView) activeView->ViewInvalidateClient(DGView::kRepaintPage, false, false);
  // A settings file that cannot be written is written again at exit.
  GetGlobalConfig().Save(TempFileManager::GetProgramSettingPathName());
  return true;
}
