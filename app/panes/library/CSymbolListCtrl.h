#pragma once
// One library shown as a grid of symbols, as many across as the width
// holds: 64 x 64 icons with their names below them, in the library's order
// (symbol n and icon n belong together). A click arms the symbol for click-to-place; a
// drag carries it into the drawing view under the pointer, where the shape
// follows the pointer and drops as the pointer tool drops shapes (snapped,
// glued, one undo step), and released anywhere else it places nothing. A
// pause over a symbol shows its prompt beside its picture; the button at a
// framed symbol's right edge opens its menu. The context menu adds symbols and
// changes, moves, removes or exports one; the first change of a library
// that is not in edit mode asks before it and puts the library in edit
// mode. Changes mark the library modified until it is saved.
#include <wx/imaglist.h>
#include <wx/timer.h>
#include <wx/vlbox.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>
#include <string>

#include "app/panes/library/SymbolEdit.h"
#include "app/shell/SymbolIcon.h"
#include "model/library/SymbolLibrary.h"

class CEditorView;
class CRibbonTooltipCtrl;
class DGPage;

class CSymbolListCtrl : public wxVListBox {
 public:
  // The symbol menu's commands.
  static constexpr int kRemoveSymbol = 32910;
  static constexpr int kExportSymbol = 32911;
  static constexpr int kMoveSymbolUp = 32912;
  static constexpr int kMoveSymbolDown = 32913;
  static constexpr int kAddSymbol = 32923;
  static constexpr int kChangeSymbol = 32924;
  // The selected shapes of the active drawing view, or every shape of its
  // active layer, give way to the symbol.
  static constexpr int kReplaceSelectedShapes = 2387;
  static constexpr int kReplaceLayerShapes = 2388;

  CSymbolListCtrl(wxWindow* parent, std::unique_ptr<SymbolLibrary> library);

  const SymbolLibrary& Library() const { return *m_library; }
  // The symbol at the client point; -1 for none.
  int SymbolAt(wxPoint client) const;
  // The symbol's cell in client coordinates; empty when it is scrolled out
  // of sight or outside the list.
  wxRect SymbolRect(int index) const;
  // Shows the symbol's tip with its prompt and picture below its cell, as a
  // pause over it does; false outside the list.
  bool ShowSymbolTip(int index);
  const CRibbonTooltipCtrl* GetSymbolTip() const { return m_tip; }
  bool IsModified() const { return m_modified; }
  // Marks the library as holding changes that are not saved, or clears the
  // mark.
  void SetModified(bool modified);
  // Edit mode: the library may hold changes. The symbol menu's first
  // change asks for it; closing a library in edit mode asks first.
  bool IsEditing() const { return m_editing; }
  void SetEditing(bool editing) { m_editing = editing; }

  // The library's shown name becomes `name`; its universal name follows
  // when it was the same as the shown one.
  void RenameLibrary(const std::string& name);

  // Fills the program's pending shape with the symbol for the next click
  // in a drawing view; false for an index outside the list.
  bool ArmForClick(int index) const;
  // A new symbol of the edit's name, prompt, shape and picture at the
  // position (at the end for -1 or beyond); false when one of the name, the
  // shape or the picture is missing.
  bool AddSymbol(int position, SymbolEdit edit);
  // The symbol takes what the edit gives and keeps the rest; false outside
  // the list.
  bool ChangeSymbol(int index, SymbolEdit edit);
  bool RemoveSymbol(int index);
  // Exchanges two symbols with their icons; false when either is outside
  // the list.
  bool SwapSymbols(int a, int b);
  // Draws the icons anew from the symbols' shapes (see RedrawSymbolIcons);
  // false when a symbol without a usable shape stopped it early.
  bool RedrawIcons(DGPage& page);
  // Gives every symbol's shape floor-plan dimension texts (see
  // AddSymbolDimensions); false when a symbol without a usable shape
  // stopped it early.
  bool AddFloorPlanDimensions(DGPage& page);
  // Runs a command of the symbol menu on the symbol at the index (-1: the
  // empty area, where only adding works). Commands that change the library
  // ask first outside edit mode. Replacing shapes from the symbol's own
  // menu button names the new shapes after the symbol; from the context
  // menu they keep the names their shape text gives. False when the
  // command did not complete.
  bool RunSymbolCommand(int index, int command, bool fromMenuButton = false);
  // Where the list finds the active drawing view for the replace commands;
  // without one they do nothing.
  void SetActiveViewSource(std::function<CEditorView*()> source) { m_activeView = std::move(source); }
  // Writes the symbol as a symbol file with its icon; false, with the
  // reason, when it cannot be written.
  bool ExportSymbol(int index, const std::wstring& path, std::string& error) const;
  // Writes the library to the file, which becomes its own; the modified
  // mark goes only when that succeeded. False, with the file and the
  // reason, otherwise: the library keeps its file and its mark.
  bool SaveAs(const std::wstring& path, std::string& error);

  // Called after the modified mark changed, for the pane's tab strip.
  void SetModifiedListener(std::function<void()> listener) { m_modifiedListener = std::move(listener); }

 private:
  void FillImages();
  int Columns() const;
  // The list's rows: as many as the columns need for all symbols.
  size_t RowCount() const;
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
  void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
  wxCoord OnMeasureItem(size_t n) const override;
  void OnSize(wxSizeEvent& event);
  void HideSymbolTip();
  void ShowSymbolMenu(int index, wxPoint at, bool fromMenuButton);
  // The replace commands on the active drawing view; false without a view
  // or when nothing was replaced.
  bool ReplaceShapesBySymbol(int index, bool wholeLayer, bool fromMenuButton) const;
  bool IsSymbol(int index) const { return index >= 0 && index < static_cast<int>(m_library->symbols.size()); }

  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);
  void OnHoverTimer(wxTimerEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  // Fills the program's pending shape with the dragged symbol for the view's drag.
  void PendForDrag() const;
  // The dragged shape follows the pointer over the view the drag entered.
  void DragOverView();
  // The dragged symbol drops in that view when released over it; released
  // anywhere else the drag ends with nothing placed.
  void DropOnView();
  void EndDrag();
  CEditorView* DragView() const;
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  // Whether the library may change: outside edit mode the user is asked,
  // and a yes puts the library in edit mode.
  bool ConfirmChange();
  // Opens the symbol dialog for the position; false when it is cancelled.
  bool EditInDialog(int position, bool adding);
  bool ExportWithDialog(int index);
  void ShowSymbols();

  std::unique_ptr<SymbolLibrary> m_library;
  // The toolkit draws from an image list through a non-const call.
  mutable wxImageList m_images{kSymbolIconSize, kSymbolIconSize, false};
  bool m_modified = false;
  bool m_editing = false;
  std::function<void()> m_modifiedListener;
  std::function<CEditorView*()> m_activeView;
  // The symbol under the pointer (-1: none), the pause before its tip and
  // the tip; the selected symbol, the one last pressed.
  int m_hoverItem = -1;
  wxTimer m_hoverTimer;
  CRibbonTooltipCtrl* m_tip = nullptr;
  int m_selectedItem = -1;
  // The press a drag may start from, and the symbol being dragged.
  wxPoint m_pressPoint;
  int m_pressedItem = -1;
  int m_draggedItem = -1;
  // The view the dragged shape entered; it carries the drag to the release.
  // Held as a window so the weak reference needs no view header here.
  wxWeakRef<wxWindow> m_dragView;
};
