#include "app/frame/CTreeCtrlEx.h"

#include <wx/textctrl.h>

CTreeCtrlEx::CTreeCtrlEx(wxWindow* parent, wxWindowID id, long style)
    : wxTreeCtrl(parent, id, wxDefaultPosition, wxDefaultSize, style | wxTR_EDIT_LABELS) {
  Bind(wxEVT_TREE_KEY_DOWN, &CTreeCtrlEx::OnKeyDown, this);
  Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &CTreeCtrlEx::OnBeginLabelEdit, this);
  Bind(wxEVT_TREE_END_LABEL_EDIT, &CTreeCtrlEx::OnEndLabelEdit, this);
}

void CTreeCtrlEx::OnKeyDown(wxTreeEvent& event) {
  const wxTreeItemId selected = GetSelection();
  if (event.GetKeyCode() != WXK_F2 || m_editing || !selected.IsOk()) {
    event.Skip();
    return;
  }
  EditLabel(selected);
}

// The tree makes its editor after telling that editing begins.
void CTreeCtrlEx::OnBeginLabelEdit(wxTreeEvent& event) {
  m_editing = true;
  CallAfter([this] {
    if (wxTextCtrl* editor = GetEditControl()) editor->SetMaxLength(kMaxLabelLength);
  });
  event.Skip();
}

// A confirmed label longer than the limit (pasted past the editor's
// limit) is cut to it; a cancelled edit keeps the label.
void CTreeCtrlEx::OnEndLabelEdit(wxTreeEvent& event) {
  m_editing = false;
  if (event.IsEditCancelled() || event.GetLabel().length() <= kMaxLabelLength) return;
  event.Veto();
  SetItemText(event.GetItem(), event.GetLabel().Left(kMaxLabelLength));
}
