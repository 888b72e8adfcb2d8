#pragma once
// The shape-data pane: the fields of the active drawing view's active item
// in a property list, one row per field typed by the field's value type.
// Each edit of a row changes the item as one undo step; a text that does
// not parse leaves the item as it was and the row shows its value again.
#include <wx/panel.h>

class DGItem;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxPropertyGridManager;
struct ShapeDataRow;

class CPropertyPane : public wxPanel {
 public:
  explicit CPropertyPane(wxWindow* parent);

  // Shows the item's fields; a null item or one on no page changes nothing.
  void UpdateProperties(DGItem* item);
  // Empties the list.
  void ClearProperties();

  wxPropertyGrid* GetGrid() const;
  // The item shown; the pane does not own it.
  DGItem* GetShownItem() const { return m_pCurItem; }

 private:
  void AddRow(const ShapeDataRow& row);
  void OnPropertyChanged(wxPropertyGridEvent& event);
  // The row as the item's field is now; after a refused edit.
  void ShowFieldAgain(DGItem& item, wxPGProperty& property);

  wxPropertyGridManager* m_list = nullptr;
  DGItem* m_pCurItem = nullptr;
};
