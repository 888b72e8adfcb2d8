#pragma once
// The modal size and position dialog of the selected item: its centre,
// angle, width and height in the page's unit, the sizes also as
// percentages of what they were at opening, and a lock that keeps their
// proportions. Apply changes the item (or every member of a multiple
// selection) as one undo step and keeps the dialog open; OK applies what
// is pending and closes. A text that gives no usable length is refused and
// the field shows its previous value again.
#include <wx/dialog.h>

#include "model/tools/ShapeLengthFormat.h"

class DGItem;
class wxButton;
class wxCheckBox;
class wxTextCtrl;

class CGeometry : public wxDialog {
 public:
  CGeometry(wxWindow* parent, DGItem& item);

  // True when the item was changed (or found as typed); false when it has
  // no page, document or view.
  bool ApplyGeometry();
  wxTextCtrl* GetEdit(int id) const;

 private:
  void BuildLayout();
  void ShowValues();
  // A typed width or height (or percentage) carries the other side along
  // while the lock is on.
  void OnSizeTyped(int id);
  void OnOK(wxCommandEvent& event);
  void SetModified();
  // The length the edit holds, in model units, or the previous value when
  // the text gives none; the edit then shows that value again.
  float ReadLength(int id, float previous, bool side);
  float PaperLimit() const;

  DGItem& m_item;
  ShapeLengthFormat m_format;
  float m_openWidth;
  float m_openHeight;
  bool m_modified = false;
  wxCheckBox* m_lock;
  wxButton* m_apply;
};
