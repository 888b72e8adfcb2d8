/*
 * Shows the path and name of a shape's attached file in two edits and offers to open the file,
 * copy it or clear it. The constructor builds the controls and fills the edits from the item
 * before it binds any handler. From then on the edits are the only state: the buttons work on the
 * path as it stands there, and the opener reads the result through GetPath and GetShownName. The
 * item itself is not written here.
 */
#include "app/view/shapedialogs/CEditAttachmentDlg.h"

#include <filesystem>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/OpenOnDesktop.h"
#include "app/view/shapedialogs/AttachmentNames.h"
#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/DGAttachment.h"
#include "platform/core/Paths.h"

CEditAttachmentDlg::CEditAttachmentDlg(wxWindow* parent, DGItem* item)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::View::kEditAttachmentDlgTitle)),
      m_path(new wxTextCtrl(this, kPathEdit, wxEmptyString, wxDefaultPosition, wxSize(FromDIP(320), -1))),
      m_name(new wxTextCtrl(this, kNameEdit, wxEmptyString)) {
  const int gap = FromDIP(8);
  auto* fields = new wxFlexGridSizer(3, gap, gap);
  fields->AddGrowableCol(1);
  fields->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::View::kPathLabel)), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(m_path, 1, wxEXPAND);
  fields->Add(new wxButton(this, kBrowseButton, LoadResString(TextIds::View::kEditAttachmentDlgBrowseText)));
  fields->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::Frame::kNameLabel)), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(m_name, 1, wxEXPAND);
  fields->AddSpacer(0);
  auto* actions = new wxBoxSizer(wxHORIZONTAL);
  actions->Add(new wxButton(this, kOpenButton, LoadResString(TextIds::View::kOpenText)));
  actions->Add(new wxButton(this, kRemoveButton, LoadResString(TextIds::View::kRemoveText)), 0, wxLEFT, gap);
  actions->Add(new wxButton(this, kSaveCopyButton, LoadResString(TextIds::View::kSaveCopyText)), 0, wxLEFT, gap);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(fields, 0, wxEXPAND | wxALL, gap);
  sizer->Add(actions, 0, wxLEFT | wxRIGHT, gap);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, gap);
  SetSizerAndFit(sizer);
  // A null item and an item without an attachment both leave the edits empty. ChangeValue sends no
  // text event, so the stored name is shown even where it differs from the path's file name.
  if (const DGAttachment* attachment = item ? item->GetAttachment() : nullptr) {
    m_path->ChangeValue(attachment->Path);
    m_name->ChangeValue(attachment->Name);
  }
  m_path->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { PathChanged(); });
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Browse(); }, kBrowseButton);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OpenFile(); }, kOpenButton);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        // Only the edits are emptied. The shape keeps its attachment until the opener applies the
        // empty path, so Cancel still undoes this.
        m_path->ChangeValue(wxEmptyString);
        m_name->ChangeValue(wxEmptyString);
      },
      kRemoveButton);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { SaveCopy(); }, kSaveCopyButton);
}

std::wstring CEditAttachmentDlg::GetPath() const { return m_path->GetValue().ToStdWstring(); }

std::wstring CEditAttachmentDlg::GetShownName() const { return m_name->GetValue().ToStdWstring(); }

void CEditAttachmentDlg::PathChanged() {
  const std::wstring path = GetPath();
  // A path with a separator replaces the name on each change, a hand-typed one included:
  // "docs/plan.txt" gives "plan.txt". Without a separator the name stays as it is.
  if (path.find_first_of(L"/\\") != std::wstring::npos) m_name->ChangeValue(AttachmentNames::FileNameOf(path));
}

void CEditAttachmentDlg::Browse() {
  wxFileDialog files(this, wxFileSelectorPromptStr, wxEmptyString, wxEmptyString, wxFileSelectorDefaultWildcardStr,
                     wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  // SetValue, unlike ChangeValue, sends wxEVT_TEXT, so PathChanged runs and names the file.
  if (files.ShowModal() == wxID_OK) m_path->SetValue(files.GetPath());
}

void CEditAttachmentDlg::OpenFile() {
  const std::wstring path = GetPath();
  if (path.empty()) return;
  std::error_code error;
  // With the error code the check returns false instead of throwing, so a missing file and a
  // folder both end in ShowFailure.
  if (!std::filesystem::is_regular_file(Platform::PathFromWide(path), error)) return ShowFailure();
  OpenOnDesktop(WCSToUTF8(path));
}

void CEditAttachmentDlg::SaveCopy() {
  const std::wstring path = GetPath();
  if (path.empty()) return;
  wxFileDialog files(this, wxFileSelectorPromptStr, wxEmptyString, GetShownName(), L"All Files (*.*)|*.*",
                     wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (files.ShowModal() != wxID_OK) return;
  // The copy may go to another name than the one picked: for an attached "plan.pdf", "copy.txt"
  // becomes "copy.txt.pdf".
  const std::wstring target = AttachmentNames::CopyTarget(files.GetPath().ToStdWstring(), path);
  if (!AttachmentNames::CopyAttachedFile(path, target)) ShowFailure();
}

void CEditAttachmentDlg::ShowFailure() {
  wxMessageBox(LoadResString(TextIds::View::kFileFailure), wxTheApp->GetAppDisplayName(), wxOK | wxICON_INFORMATION,
               this);
}
