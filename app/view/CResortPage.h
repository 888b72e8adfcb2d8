#pragma once
// Puts the pages of a document in a new order: the list shows the page tabs
// in their order, the buttons move the selected line up and down, and the
// order of the list is applied as one undo step, its selected line's page
// becoming the active page. On request every page is also renamed after
// its new position, in the same step.
#include <string>
#include <vector>

#include <wx/dialog.h>

class CPageTabCtrl;
class DGDocument;
class wxButton;
class wxCheckBox;
class wxListBox;

class CResortPage : public wxDialog {
 public:
  // The controls' ids, whose labels are texts of the same ids.
  static constexpr int kPageList = 1001;
  static constexpr int kMoveUp = 2316;
  static constexpr int kMoveDown = 2317;
  static constexpr int kRenameByPosition = 2318;

  // The list starts with the tabs' texts, the active tab's line selected.
  CResortPage(wxWindow* parent, CPageTabCtrl& tabs, DGDocument& document);

  // What the dialog was closed with OK for: the document's undo manager runs
  // the reorder, with the renaming when that was asked.
  void Apply();

 private:
  void OnMove(wxCommandEvent& event);
  // The selected line goes one line up (-1) or down (1), and stays selected.
  void Move(int step);
  // Up is possible below the first line, down above the last.
  void UpdateButtons();
  // The name of each position: the page word, "-" and the position from 1.
  std::vector<std::wstring> NamesByPosition() const;

  DGDocument& m_document;
  wxListBox* m_list = nullptr;
  wxButton* m_moveUp = nullptr;
  wxButton* m_moveDown = nullptr;
  wxCheckBox* m_renameByPosition = nullptr;
  // Line i shows the page that stood at position m_order[i] when the dialog opened.
  std::vector<int> m_order;
};
