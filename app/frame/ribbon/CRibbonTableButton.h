#pragma once
// The ribbon's table-size picker: a button that opens a 10 × 8 grid whose
// hovered cell gives the size of the table to insert, with the entries of
// the picker's menu in the language library under it (the table dialog).
// The picked size lives from one highlight to the next and is reset
// whenever the grid opens.
#include <wx/button.h>

#include <vector>

#include "app/frame/ribbon/RibbonSubItems.h"

class TableSizeGrid;
class wxPopupTransientWindow;

class CRibbonTableButton : public wxButton {
 public:
  // Rows and columns picked; 0 when nothing is.
  static inline int s_nRows = 0;
  static inline int s_nColumns = 0;

  CRibbonTableButton(wxWindow* parent, const wxString& label);
  ~CRibbonTableButton() override;

  // Resets the picked size and shows the grid under the button.
  void OpenPicker();
  // The grid while the picker is open, else null.
  TableSizeGrid* GetGrid() const { return m_grid; }
  // The entries under the grid.
  const std::vector<RibbonSubItem>& GetSubItems() const { return m_subItems; }

 private:
  void OnPickerCommand(wxCommandEvent& event);

  wxPopupTransientWindow* m_popup = nullptr;
  TableSizeGrid* m_grid = nullptr;
  std::vector<RibbonSubItem> m_subItems;
};
