#pragma once
// The shape-sheet window's grid: the sections of an item as the grid model
// builds and draws them. A press makes the cell under it the current one, a
// drag of a column's border resizes the column, a double click or Enter on
// a cell that takes text opens the cell dialog, and a right click offers
// the section and row commands the current cell allows.
#include <wx/cursor.h>
#include <wx/scrolwin.h>

#include <memory>
#include <optional>

class DGItem;
class ShapeSheetManager;

class CShapeSheetView : public wxScrolledCanvas {
 public:
  explicit CShapeSheetView(wxWindow* parent);
  ~CShapeSheetView() override;

  // Builds the grid for the item (none for null), making the model the
  // first time.
  void ShowItemSheet(DGItem* item);
  // Builds the grid again for the item; nothing before the first
  // ShowItemSheet. The same item (by ID) keeps its current cell.
  void ReloadSheet(DGItem* item);
  // Empties the grid, keeping the model and its choices.
  void ClearSheet();
  // Null until the first ShowItemSheet.
  ShapeSheetManager* GetModel() const { return m_model.get(); }

  // The pane's own cursors: over nothing that takes a click of its own,
  // over a cell that takes text, over a column's border.
  enum class SheetCursor { kDefault, kEdit, kBorder };
  // The cursor set last; the default before any.
  SheetCursor GetCursorShown() const { return m_shownCursor.value_or(SheetCursor::kDefault); }
  const wxCursor& CursorOf(SheetCursor kind) const;
  // Opens the cell dialog over the current cell when it takes text; true
  // when the dialog closed with the cell changed.
  bool EditCurrentCell();

 private:
  // Where a cell sits: its block's kind and index, its row and column.
  struct CellPlace {
    unsigned type = 0;
    int index = 0;
    int row = 0;
    int column = 0;
  };
  // Makes the cell at the place the current one, when the grid has it.
  void PickAgain(const CellPlace& place);
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnRightDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnRightUp(wxMouseEvent& event);
  void OnLeftDClick(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);

  // The press in the grid's own pixels.
  wxPoint GridPoint(const wxMouseEvent& event) const;
  // Makes the cell under the point the current one.
  void Press(wxPoint at, bool exact);
  // Repaints the current cell, or its block while a border is held.
  void InvalidateSelection();
  void UpdateCursor(wxPoint at);
  // The commands that change the item's sections, then the grid's extent.
  bool RunStructureCommand(int command);
  // The drawing view shows the item as the grid left it.
  void RepaintDrawing() const;
  // The item selected anew, so that its handles suit its new behaviour.
  void SelectAgain() const;
  void FitScrollArea(int margin);

  std::unique_ptr<ShapeSheetManager> m_model;
  // The ID of the item shown; 0 for none.
  unsigned long m_shownID = 0;
  bool m_dragging = false;
  wxPoint m_lastPoint;
  wxCursor m_defaultCursor;
  wxCursor m_editCursor;
  wxCursor m_borderCursor;
  // None until the pointer first moves over the pane.
  std::optional<SheetCursor> m_shownCursor;
};
