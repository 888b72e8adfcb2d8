#pragma once
// The shape-data pane: the caption of the active drawing view's active
// item above a property list of its fields, one row per field typed by the
// field's value type, and of its geometry (position, angle and size in the
// page's unit). Each edit of a row changes the item as one undo step; a
// text that does not parse leaves the item as it was and the row shows its
// value again. The list is grouped or in alphabetical order as the user
// last chose, and follows changes made anywhere else (undo, other views,
// formulas) once they are done.
#include <wx/panel.h>

class DGItem;
class wxChoice;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxPropertyGridManager;
class wxToolBar;
class wxUpdateUIEvent;
struct ShapeDataRow;

class CPropertyPane : public wxPanel {
 public:
  explicit CPropertyPane(wxWindow* parent);

  // Shows the item's caption, fields and geometry; a null item or one on no
  // page changes nothing.
  void UpdateProperties(DGItem* item);
  // Empties the list and says that no shape is shown.
  void ClearProperties();
  // Shows the active view's active item again once the current event is
  // handled; several asks in a row show it once.
  void RefreshSoon();

  wxPropertyGrid* GetGrid() const;
  wxString GetCaption() const;
  bool IsAlphabetical() const;
  // The item shown; the pane does not own it.
  DGItem* GetShownItem() const { return m_pCurItem; }

 private:
  void AddRow(wxPGProperty* group, const ShapeDataRow& row);
  void ShowCaption(const wxString& caption);
  void OnPropertyChanged(wxPropertyGridEvent& event);
  void OnOrderCommand(wxCommandEvent& event);
  void OnUpdateOrderCommand(wxUpdateUIEvent& event);
  // The active item's shape data edited in the definition dialog and
  // applied as one undo step.
  void OnDefineShapeData(wxCommandEvent& event);
  void OnUpdateDefineShapeData(wxUpdateUIEvent& event);
  // The report form over the active document, or an empty one.
  void OnReport(wxCommandEvent& event);
  void SetAlphabetical(bool alphabetical);
  // The row as the item's field is now; after a refused edit.
  void ShowFieldAgain(DGItem& item, wxPGProperty& property);

  wxChoice* m_caption = nullptr;
  wxToolBar* m_toolbar = nullptr;
  wxPropertyGridManager* m_list = nullptr;
  wxPGProperty* m_geometryGroup = nullptr;
  DGItem* m_pCurItem = nullptr;
  bool m_refreshAsked = false;
};
