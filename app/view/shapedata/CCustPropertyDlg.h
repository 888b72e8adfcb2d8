#pragma once
// The form in which the user fills in a shape's shape-data values: for each
// visible row a caption, a control suited to its type (an edit, a list of
// its choices or of TRUE and FALSE, a date edit with its picker) and its
// prompt, the form sized to fit. OK gives the shape the values; Define
// opens the definition dialog on the rows, after which the opener shows a
// new form for the rows as defined.
#include <wx/dialog.h>

#include <vector>

#include "model/formula/sheet/DGProperty.h"

class DGItem;
class DGView;
class wxChoice;
class wxDateEvent;
class wxTextCtrl;

class CCustPropertyDlg : public wxDialog {
 public:
  static constexpr int kDefineButton = 4116;
  static constexpr int kTextId = 1000;  // captions and prompts

  // Works on a copy of the rows; clears `reopen`, which Define sets.
  CCustPropertyDlg(wxWindow* parent, DGView& view, DGItem& shape, std::vector<DGProperty> rows, bool& reopen);

  const std::vector<DGProperty>& GetRows() const { return m_rows; }
  // What OK does before the dialog ends: every visible row takes its
  // control's value, then the shape takes the rows. False, with the shape
  // untouched, at the first value that does not fit (a typed date is told).
  bool ApplyValues();
  // What Define does: the definition dialog on the rows. True when the form
  // is to end: the rows were redefined (the opener shows a new form, or,
  // with no row left, the shape lost its shape data).
  bool Define();

 private:
  // The controls of one visible row.
  struct ValueControl {
    size_t row = 0;
    wxTextCtrl* edit = nullptr;  // every type but the lists and yes or no
    wxChoice* list = nullptr;    // lists and yes or no
  };

  void BuildRows();
  void AddValueControl(size_t row, int top, int valueId, int pickerId);
  void PlaceButtons(int bottom);
  void OnDatePicked(size_t control, wxDateEvent& event);
  void OnDefine(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);

  DGView& m_view;
  DGItem& m_shape;
  std::vector<DGProperty> m_rows;
  bool& m_reopen;
  std::vector<ValueControl> m_values;
};
