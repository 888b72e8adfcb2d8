#pragma once
// Sets, opens, copies or removes the file attached to a shape. The path
// and the name it is shown by fill the two edits; typing a path names the
// file after it. After OK the opener stores the edits (AttachmentNames::
// Apply); the caption's close box cancels.
#include <string>

#include <wx/dialog.h>

class DGItem;
class wxTextCtrl;

class CEditAttachmentDlg : public wxDialog {
 public:
  static constexpr int kPathEdit = 8908;
  static constexpr int kOpenButton = 8909;
  static constexpr int kRemoveButton = 8910;
  static constexpr int kSaveCopyButton = 8911;
  static constexpr int kNameEdit = 1233;
  static constexpr int kBrowseButton = 8919;

  CEditAttachmentDlg(wxWindow* parent, DGItem* item);

  std::wstring GetPath() const;
  std::wstring GetShownName() const;

 private:
  void PathChanged();
  void Browse();
  void OpenFile();
  void SaveCopy();
  void ShowFailure();

  wxTextCtrl* m_path;
  wxTextCtrl* m_name;
};
