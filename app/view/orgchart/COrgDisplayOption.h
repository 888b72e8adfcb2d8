#pragma once
// The display options of a document's organisational charts: which fields
// show on the chart shapes and in which order, whether the photo shows,
// and the photo's size in the active page's unit. OK writes them into the
// document's field display; Cancel leaves it untouched. Applying them to
// the shapes, and the undo step, belong to the command that opens it.
#include <wx/dialog.h>

class DGDocument;
class wxButton;
class wxCheckBox;
class wxCheckListBox;
class wxTextCtrl;

class COrgDisplayOption : public wxDialog {
 public:
  COrgDisplayOption(wxWindow* parent, DGDocument& document);

  wxCheckListBox& GetFieldList() const { return *m_lstFields; }
  wxCheckBox& GetShowPhotoBox() const { return *m_showPhoto; }
  wxTextCtrl& GetWidthBox() const { return *m_width; }
  wxTextCtrl& GetHeightBox() const { return *m_height; }
  wxButton& GetUpButton() const { return *m_up; }
  wxButton& GetDownButton() const { return *m_down; }

 private:
  void Fill();
  void OnOK(wxCommandEvent& event);
  void AcceptFields();
  void AcceptPhotoSize();

  DGDocument& m_document;
  wxCheckListBox* m_lstFields;
  wxButton* m_up;
  wxButton* m_down;
  wxCheckBox* m_showPhoto;
  wxTextCtrl* m_width;
  wxTextCtrl* m_height;
};
