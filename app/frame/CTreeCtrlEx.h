#pragma once
// A tree whose labels are edited in place, also started by F2 on the
// selected item, and kept to kMaxLabelLength characters: the editor takes
// no more, and a longer label that reaches the tree otherwise is cut. The
// start of an edit is also told to the parent; its end is the tree's own.
#include <wx/treectrl.h>

#include <cstddef>

class CTreeCtrlEx : public wxTreeCtrl {
 public:
  static constexpr size_t kMaxLabelLength = 50;

  CTreeCtrlEx(wxWindow* parent, wxWindowID id, long style);

  // While a label is being edited.
  bool IsEditing() const { return m_editing; }

 private:
  void OnKeyDown(wxTreeEvent& event);
  void OnBeginLabelEdit(wxTreeEvent& event);
  void OnEndLabelEdit(wxTreeEvent& event);

  bool m_editing = false;
};
