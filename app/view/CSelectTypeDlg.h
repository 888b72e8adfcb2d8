#pragma once
// Selects, on the active layer of the view's active page, every top-level
// item of the kinds the user checks. All boxes start clear; OK with none
// checked, or with nothing of those kinds, leaves the selection as it was.
#include <wx/dialog.h>

#include "app/view/SelectByType.h"

class CEditorView;
class wxCheckBox;

class CSelectTypeDlg : public wxDialog {
 public:
  // The boxes' ids, whose labels are texts of their own.
  static constexpr int kGroupsBox = 8605;
  static constexpr int kShapesBox = 8604;
  static constexpr int kConnectorsBox = 8562;
  static constexpr int kPicturesBox = 8606;
  static constexpr int kOleObjectsBox = 8607;
  static constexpr int kGuideLinesBox = 4168;

  CSelectTypeDlg(wxWindow* parent, CEditorView& view);

  // The kinds the boxes show now.
  SelectByType::Kinds GetKinds() const;
  // What OK does: the active tool selects the items of the checked kinds,
  // when there are any. False, with nothing done, without an active page
  // or layer; the dialog then stays open.
  bool SelectChosenItems();

 private:
  void OnOk(wxCommandEvent& event);
  wxCheckBox* AddBox(int id, unsigned label);

  CEditorView& m_view;
  wxCheckBox* m_groups = nullptr;
  wxCheckBox* m_shapes = nullptr;
  wxCheckBox* m_connectors = nullptr;
  wxCheckBox* m_pictures = nullptr;
  wxCheckBox* m_oleObjects = nullptr;
  wxCheckBox* m_guideLines = nullptr;
};
