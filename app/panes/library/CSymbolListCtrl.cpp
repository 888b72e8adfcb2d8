/*
 * Shows a symbol library as a grid inside a row-based list box and edits that library in place.
 * Each list row paints as many cells as the width holds, so a symbol's index is its row times the
 * column count plus its column. Symbols and icons are parallel vectors; adding, removing and
 * swapping treat both at the same index, then ShowSymbols rebuilds what is derived from them.
 * Placing goes through the program-wide pending shape: a press arms it for a later click, while a
 * drag fills it again, steers the view under the pointer and clears it at the end.
 */
#include "app/panes/library/CSymbolListCtrl.h"

#include <wx/dc.h>
#include <wx/filedlg.h>
#include <wx/settings.h>

#include <algorithm>
#include <utility>

#include "app/frame/ribbon/CRibbonTooltipCtrl.h"
#include "app/panes/library/CLibraryModifyDlg.h"
#include "app/panes/library/SymbolCell.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CEditorView.h"
#include "app/view/ContextMenu.h"
#include "app/view/PendingLibraryShape.h"
#include "model/core/TextIds.h"
#include "model/library/LibraryFile.h"
#include "model/library/RedrawnSymbolIcons.h"
#include "model/library/SymbolDimensions.h"
#include "model/library/SymbolFile.h"
#include "model/library/SymbolPictureIcon.h"
#include "platform/core/MouseKeys.h"

namespace {

constexpr int kHoverPause = 500;
// The symbol menus among the language library's library menus.
constexpr unsigned kSymbolMenu = 443;
constexpr size_t kSymbolPopup = 1;
constexpr size_t kEmptyAreaPopup = 2;

// The drawing view that holds the window, if any.
CEditorView* EditorViewOf(wxWindow* window) {
  // The window found under the pointer may be a child of the view, so the search climbs through
  // the parents. A null window gives null.
  for (; window; window = window->GetParent())
    if (auto* view = dynamic_cast<CEditorView*>(window)) return view;
  return nullptr;
}

}  // namespace

CSymbolListCtrl::CSymbolListCtrl(wxWindow* parent, std::unique_ptr<SymbolLibrary> library)
    : wxVListBox(parent, wxID_ANY), m_library(std::move(library)), m_hoverTimer(this) {
  // Reads the library at once, so the constructor needs one that is not null.
  ShowSymbols();
  Bind(wxEVT_SIZE, &CSymbolListCtrl::OnSize, this);
  Bind(wxEVT_LEFT_DOWN, &CSymbolListCtrl::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CSymbolListCtrl::OnLeftUp, this);
  Bind(wxEVT_MOTION, &CSymbolListCtrl::OnMotion, this);
  Bind(wxEVT_LEAVE_WINDOW, &CSymbolListCtrl::OnLeave, this);
  Bind(wxEVT_TIMER, &CSymbolListCtrl::OnHoverTimer, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CSymbolListCtrl::OnCaptureLost, this);
  Bind(wxEVT_CONTEXT_MENU, &CSymbolListCtrl::OnContextMenu, this);
}

// Image n has to stand for icon n, because cells and tips look images up by symbol index. A
// missing icon therefore still takes a place with a bitmap of its own. When the library has fewer
// icons than symbols, there are fewer images too.
void CSymbolListCtrl::FillImages() {
  m_images.RemoveAll();
  for (const auto& icon : m_library->icons)
    m_images.Add(icon ? SymbolIconBitmap(*icon) : wxBitmap(kSymbolIconSize, kSymbolIconSize));
}

// A list narrower than one cell still counts one column; RowCount, SymbolRect and others divide by
// this value.
int CSymbolListCtrl::Columns() const { return std::max(1, GetClientSize().x / SymbolCell::kWidth); }

size_t CSymbolListCtrl::RowCount() const {
  const auto columns = static_cast<size_t>(Columns());
  // Rounds up so that a partly filled last row counts: 7 symbols in 3 columns give (7 + 2) / 3 = 3
  // rows.
  return (m_library->symbols.size() + columns - 1) / columns;
}

int CSymbolListCtrl::SymbolAt(wxPoint client) const {
  const int row = VirtualHitTest(client.y);
  const int column = client.x / SymbolCell::kWidth;
  // A small negative x would round to column 0, so it is tested on its own. The column test leaves
  // out the strip at the right that is too narrow for another cell.
  if (row < 0 || client.x < 0 || column >= Columns()) return -1;
  const int index = row * Columns() + column;
  // The last row may have free places: with 7 symbols in 3 columns, row 2 and column 1 give index
  // 7, which is no symbol.
  return IsSymbol(index) ? index : -1;
}

wxRect CSymbolListCtrl::SymbolRect(int index) const {
  if (!IsSymbol(index)) return {};
  const wxRect row = GetItemRect(static_cast<size_t>(index / Columns()));
  // The list box gives an empty rectangle for a row that is not visible.
  if (row.IsEmpty()) return {};
  return {row.x + index % Columns() * SymbolCell::kWidth, row.y, SymbolCell::kWidth, row.height};
}

void CSymbolListCtrl::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
  const int columns = Columns();
  for (int column = 0; column < columns; ++column) {
    const int index = static_cast<int>(n) * columns + column;
    // Indexes only grow along the row, so the first one past the end finishes the last row.
    if (!IsSymbol(index)) return;
    // Hovering wins over selection when both fall on the same symbol.
    const SymbolCell::Look look = index == m_hoverItem      ? SymbolCell::Look::kHovered
                                  : index == m_selectedItem ? SymbolCell::Look::kSelected
                                                            : SymbolCell::Look::kPlain;
    SymbolCell::Paint(dc, {rect.x + column * SymbolCell::kWidth, rect.y}, m_images, index,
                      wxString::FromUTF8(m_library->symbols[static_cast<size_t>(index)].name), look);
  }
}

// The cells show their own selection; a row has none.
void CSymbolListCtrl::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t /*n*/) const {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(GetBackgroundColour()));
  dc.DrawRectangle(rect);
}

wxCoord CSymbolListCtrl::OnMeasureItem(size_t /*n*/) const { return SymbolCell::kHeight; }

void CSymbolListCtrl::OnSize(wxSizeEvent& event) {
  // A new width can change the number of columns and with it the rows. The event is passed on for
  // the base list's own size handling.
  SetItemCount(RowCount());
  Refresh();
  event.Skip();
}

void CSymbolListCtrl::RenameLibrary(const std::string& name) {
  // The comparison has to come before the shown name is overwritten, or the two could no longer be
  // told to have matched.
  if (m_library->nameU == m_library->name) m_library->nameU = name;
  m_library->name = name;
}

// Copies the symbol's texts into the pending shape, so later changes to the library do not reach
// it. An index outside the list leaves whatever was pending as it is.
bool CSymbolListCtrl::ArmForClick(int index) const {
  if (!IsSymbol(index)) return false;
  const SymbolRecord& symbol = m_library->symbols[static_cast<size_t>(index)];
  PendingLibraryShape& pending = PendingLibraryShape::Program();
  pending.xml = symbol.xml;
  pending.name = symbol.name;
  pending.clickToPlace = true;
  return true;
}

bool CSymbolListCtrl::AddSymbol(int position, SymbolEdit edit) {
  if (edit.name.empty() || edit.xml.empty() || !edit.picture) return false;
  const size_t count = m_library->symbols.size();
  // With 5 symbols, positions -1 and 9 both become 5, the end; 0 to 4 insert before the symbol now
  // there.
  const size_t at = position < 0 || static_cast<size_t>(position) > count ? count : static_cast<size_t>(position);
  m_library->symbols.insert(m_library->symbols.begin() + static_cast<std::ptrdiff_t>(at),
                            {edit.name, edit.name, edit.prompt, edit.prompt, std::move(edit.xml)});
  // A library may hold fewer icons than symbols; the new icon goes with its symbol.
  if (m_library->icons.size() < at) m_library->icons.resize(at);
  // With 2 icons and position 5, three empty places were added first, so the new icon lands at
  // index 5 beside its symbol. With enough icons, the later ones move up as their symbols did.
  m_library->icons.insert(m_library->icons.begin() + static_cast<std::ptrdiff_t>(at), MakeSymbolIcon(*edit.picture));
  ShowSymbols();
  SetModified(true);
  return true;
}

// An empty text or a null picture means no change, so a prompt can be replaced here but not
// emptied.
bool CSymbolListCtrl::ChangeSymbol(int index, SymbolEdit edit) {
  if (!IsSymbol(index)) return false;
  const auto at = static_cast<size_t>(index);
  SymbolRecord& symbol = m_library->symbols[at];
  // The library's name table gives local texts by universal name when the
  // library is read again; a text the user gave has no universal one, or
  // the table would bring the old text back.
  if (!edit.name.empty()) {
    symbol.name = std::move(edit.name);
    symbol.nameU.clear();
  }
  if (!edit.prompt.empty()) {
    symbol.prompt = std::move(edit.prompt);
    symbol.promptU.clear();
  }
  if (!edit.xml.empty()) symbol.xml = std::move(edit.xml);
  if (edit.picture) {
    if (m_library->icons.size() <= at) m_library->icons.resize(at + 1);
    m_library->icons[at] = MakeSymbolIcon(*edit.picture);
  }
  ShowSymbols();
  SetModified(true);
  return true;
}

bool CSymbolListCtrl::RemoveSymbol(int index) {
  if (!IsSymbol(index)) return false;
  m_library->symbols.erase(m_library->symbols.begin() + index);
  // A symbol beyond the end of the icon vector has no icon to remove, and the icons before it keep
  // their places.
  if (static_cast<size_t>(index) < m_library->icons.size()) m_library->icons.erase(m_library->icons.begin() + index);
  ShowSymbols();
  SetModified(true);
  return true;
}

bool CSymbolListCtrl::SwapSymbols(int a, int b) {
  if (!IsSymbol(a) || !IsSymbol(b)) return false;
  const auto first = static_cast<size_t>(a);
  const auto second = static_cast<size_t>(b);
  std::swap(m_library->symbols[first], m_library->symbols[second]);
  // Both indexes must exist in the icon vector before the swap: for symbols 1 and 4 it grows to at
  // least 5. A null icon then moves with its symbol like a real one.
  if (m_library->icons.size() <= std::max(first, second)) m_library->icons.resize(std::max(first, second) + 1);
  std::swap(m_library->icons[first], m_library->icons[second]);
  ShowSymbols();
  SetModified(true);
  return true;
}

// The grid is rebuilt even when drawing stopped early, as some icons may be new by then. Neither
// this nor AddFloorPlanDimensions raises the modified mark; a caller that wants it uses
// SetModified.
bool CSymbolListCtrl::RedrawIcons(DGPage& page) {
  const size_t drawn = RedrawSymbolIcons(page, *m_library);
  ShowSymbols();
  return drawn == m_library->symbols.size();
}

bool CSymbolListCtrl::AddFloorPlanDimensions(DGPage& page) {
  return AddSymbolDimensions(page, *m_library) == m_library->symbols.size();
}

// Has to run after each change to the symbol or icon vectors, since the image numbers and the row
// count are both derived from them.
void CSymbolListCtrl::ShowSymbols() {
  FillImages();
  SetItemCount(RowCount());
  Refresh();
}

bool CSymbolListCtrl::ExportSymbol(int index, const std::wstring& path, std::string& error) const {
  if (!IsSymbol(index)) return false;
  const auto position = static_cast<size_t>(index);
  // Takes the place of a missing icon. The pointer below only borrows, either from the library or
  // from this bitmap, which therefore has to live until the file is written.
  Gdiplus::Bitmap blank(kSymbolIconSize, kSymbolIconSize);
  Gdiplus::Bitmap* icon =
      position < m_library->icons.size() && m_library->icons[position] ? m_library->icons[position].get() : &blank;
  return WriteSymbolFile(path, m_library->symbols[position], *icon, error);
}

// Only the modified mark is cleared by a save; edit mode stays as it was.
bool CSymbolListCtrl::SaveAs(const std::wstring& path, std::string& error) {
  if (!WriteLibraryFile(path, *m_library, error)) return false;
  m_library->path = path;
  SetModified(false);
  return true;
}

void CSymbolListCtrl::SetModified(bool modified) {
  // The listener hears only real changes of the mark, so a run of edits tells it once. The new
  // value is stored first, for a listener that reads IsModified.
  if (m_modified == modified) return;
  m_modified = modified;
  if (m_modifiedListener) m_modifiedListener();
}

void CSymbolListCtrl::OnLeftDown(wxMouseEvent& event) {
  HideSymbolTip();
  m_pressPoint = event.GetPosition();
  m_pressedItem = SymbolAt(m_pressPoint);
  // A press on the empty area gives -1 and so clears the selection.
  if (m_pressedItem != m_selectedItem) {
    m_selectedItem = m_pressedItem;
    Refresh();
  }
  const wxRect cell = SymbolRect(m_pressedItem);
  if (!cell.IsEmpty() && SymbolCell::MenuButtonRect(cell.GetPosition()).Contains(m_pressPoint)) {
    const wxRect icon = SymbolCell::IconRect(cell.GetPosition());
    // The pressed symbol is forgotten before the menu opens; otherwise a move with the button down
    // could still start a drag from this press.
    ShowSymbolMenu(std::exchange(m_pressedItem, -1), {icon.x + 1, icon.GetBottom() + 2}, true);
    return;
  }
  // Every press on a cell outside its menu button arms the symbol. If the press turns into a drag,
  // PendForDrag fills the pending shape again.
  ArmForClick(m_pressedItem);
  event.Skip();
}

void CSymbolListCtrl::OnMotion(wxMouseEvent& event) {
  // While a drag runs, moves serve only the view under the pointer; hovering and tips wait until
  // it is over.
  if (m_draggedItem >= 0) {
    DragOverView();
    return;
  }
  if (event.LeftIsDown() && m_pressedItem >= 0) {
    const wxPoint moved = event.GetPosition() - m_pressPoint;
    // The move has to exceed the system's drag distance in one direction: with a distance of 4,
    // moving 4 pixels is still a click and 5 starts the drag.
    if (std::abs(moved.x) > wxSystemSettings::GetMetric(wxSYS_DRAG_X) ||
        std::abs(moved.y) > wxSystemSettings::GetMetric(wxSYS_DRAG_Y)) {
      m_draggedItem = m_pressedItem;
      // Reads m_draggedItem, so that has to be set first.
      PendForDrag();
      // With the mouse captured, the moves and the release still arrive here when the pointer is
      // over a drawing view.
      if (!HasCapture()) CaptureMouse();
      SetCursor(wxCursor(wxCURSOR_HAND));
    }
    return;
  }
  const int item = SymbolAt(event.GetPosition());
  if (item != m_hoverItem) {
    m_hoverItem = item;
    // This stops the timer, so it has to come before the new pause starts. Moves within the same
    // cell do not restart the pause.
    HideSymbolTip();
    Refresh();
    if (item >= 0) m_hoverTimer.StartOnce(kHoverPause);
  }
  event.Skip();
}

void CSymbolListCtrl::OnLeave(wxMouseEvent& event) {
  m_hoverItem = -1;
  HideSymbolTip();
  Refresh();
  event.Skip();
}

void CSymbolListCtrl::OnHoverTimer(wxTimerEvent& /*event*/) { ShowSymbolTip(m_hoverItem); }

bool CSymbolListCtrl::ShowSymbolTip(int index) {
  if (!IsSymbol(index)) return false;
  const SymbolRecord& symbol = m_library->symbols[static_cast<size_t>(index)];
  // Made at the first tip and then kept; HideSymbolTip only hides it.
  if (!m_tip) m_tip = new CRibbonTooltipCtrl(this);
  const wxRect cell = SymbolRect(index);
  // A symbol without an image, possible when the library has fewer icons than symbols, gets a tip
  // without a picture.
  const wxBitmap picture = index < m_images.GetImageCount() ? m_images.GetBitmap(index) : wxNullBitmap;
  // A symbol without a prompt shows its name instead. If its cell is scrolled out of sight, the
  // tip opens at the list's top left corner.
  m_tip->ShowText(wxString::FromUTF8(symbol.prompt.empty() ? symbol.name : symbol.prompt),
                  LoadResString(TextIds::Shell::kSymbolTipDescription), picture,
                  ClientToScreen(cell.IsEmpty() ? wxPoint() : cell.GetBottomLeft() + wxPoint(0, 2)));
  return true;
}

void CSymbolListCtrl::HideSymbolTip() {
  // A pending pause ends too: a press before it is over must not bring the tip back afterwards.
  m_hoverTimer.Stop();
  if (m_tip) m_tip->Hide();
}

void CSymbolListCtrl::OnLeftUp(wxMouseEvent& event) {
  m_pressedItem = -1;
  // No drag took place, so the shape armed by the press stays pending for a click in a drawing
  // view.
  if (m_draggedItem < 0) {
    event.Skip();
    return;
  }
  if (HasCapture()) ReleaseMouse();
  SetCursor(wxNullCursor);
  // The drop needs both the view and the pending shape, and EndDrag clears them, so it has to come
  // second.
  DropOnView();
  EndDrag();
}

void CSymbolListCtrl::PendForDrag() const {
  if (!IsSymbol(m_draggedItem)) return;
  const SymbolRecord& symbol = m_library->symbols[static_cast<size_t>(m_draggedItem)];
  PendingLibraryShape& pending = PendingLibraryShape::Program();
  pending.xml = symbol.xml;
  pending.name = symbol.name;
  // Takes back the click-to-place mark that the press set through ArmForClick.
  pending.clickToPlace = false;
}

// The cast holds because DragOverView stores nothing but editor views here. The weak reference
// turns null if the view is destroyed during the drag.
CEditorView* CSymbolListCtrl::DragView() const { return static_cast<CEditorView*>(m_dragView.get()); }

void CSymbolListCtrl::DragOverView() {
  // The list's own mouse events carry list coordinates, so the pointer is read in screen
  // coordinates and converted for the view found there.
  const wxPoint screen = wxGetMousePosition();
  CEditorView* view = EditorViewOf(wxFindWindowAtPoint(screen));
  // The shape stays in the view it entered until the release.
  if (!view || (DragView() && view != DragView())) return;
  const wxPoint client = view->ScreenToClient(screen);
  // The view is remembered only once it has accepted the shape; until then another view may still
  // take the drag.
  if (view->DragPendingShape({client.x, client.y}, MK_LBUTTON)) m_dragView = view;
}

void CSymbolListCtrl::DropOnView() {
  // The release may come before any move over the view reached it.
  DragOverView();
  CEditorView* view = DragView();
  if (!view) return;
  const wxPoint screen = wxGetMousePosition();
  // The pointer may have left the view after the shape entered it; then the view's drag is
  // cancelled and nothing is placed.
  if (EditorViewOf(wxFindWindowAtPoint(screen)) == view) {
    const wxPoint client = view->ScreenToClient(screen);
    view->DropViewDrag({client.x, client.y});
  } else {
    view->CancelViewDrag();
  }
}

// Comes after the view has dropped or cancelled the shape, since it forgets the view.
void CSymbolListCtrl::EndDrag() {
  m_draggedItem = -1;
  m_dragView = nullptr;
  // A symbol dropped beside the drawing, or already dropped, is no longer wanted.
  PendingLibraryShape::Program() = {};
}

void CSymbolListCtrl::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/) {
  // Another window took the mouse: the drag ends without a drop.
  if (CEditorView* view = DragView()) view->CancelViewDrag();
  // The capture is already gone, so unlike OnLeftUp nothing is released here.
  m_pressedItem = -1;
  EndDrag();
  SetCursor(wxNullCursor);
}

void CSymbolListCtrl::OnContextMenu(wxContextMenuEvent& event) {
  // A menu opened from the keyboard has no position; it then acts on the point (0, 0), which means
  // the symbol shown in the top left corner.
  const wxPoint at = event.GetPosition() == wxDefaultPosition ? wxPoint() : ScreenToClient(event.GetPosition());
  ShowSymbolMenu(SymbolAt(at), at, false);
}

void CSymbolListCtrl::ShowSymbolMenu(int index, wxPoint at, bool fromMenuButton) {
  HideSymbolTip();
  // The menu of a symbol, or of the empty area, where only adding works.
  ContextMenu menu(kSymbolMenu, index >= 0 ? kSymbolPopup : kEmptyAreaPopup);
  const int command = menu.Choose(*this, at);
  if (command) RunSymbolCommand(index, command, fromMenuButton);
}

bool CSymbolListCtrl::RunSymbolCommand(int index, int command, bool fromMenuButton) {
  // Exporting and replacing shapes leave the library as it is, so they run before the question
  // about edit mode.
  if (command == kExportSymbol) return ExportWithDialog(index);
  if (command == kReplaceSelectedShapes || command == kReplaceLayerShapes)
    return ReplaceShapesBySymbol(index, command == kReplaceLayerShapes, fromMenuButton);
  const bool known = command == kAddSymbol || command == kChangeSymbol || command == kMoveSymbolUp ||
                     command == kMoveSymbolDown || command == kRemoveSymbol;
  // The order matters: an unknown command or an index outside the list fails before the user is
  // asked. Adding is exempt from the index test because -1 means the end.
  if (!known || (command != kAddSymbol && !IsSymbol(index)) || !ConfirmChange()) return false;
  switch (command) {
    case kAddSymbol:
      return EditInDialog(index, true);
    case kChangeSymbol:
      return EditInDialog(index, false);
    case kMoveSymbolUp:
    case kMoveSymbolDown: {
      // The first symbol stays first and the last last; the library counts
      // as changed all the same.
      const int other = command == kMoveSymbolUp ? index - 1 : index + 1;
      // Moving symbol 0 up gives -1, and moving the last one down gives the symbol count; neither
      // is a symbol, so nothing is swapped.
      if (IsSymbol(other)) return SwapSymbols(index, other);
      SetModified(true);
      return true;
    }
    // Only kRemoveSymbol can get here, as the test above has turned away unknown commands. A new
    // command has to be added both there and here.
    default:
      return RemoveSymbol(index);
  }
}

bool CSymbolListCtrl::ReplaceShapesBySymbol(int index, bool wholeLayer, bool fromMenuButton) const {
  CEditorView* view = m_activeView ? m_activeView() : nullptr;
  if (!view || !IsSymbol(index)) return false;
  const SymbolRecord& symbol = m_library->symbols[static_cast<size_t>(index)];
  // Every shape of the layer takes the symbol's name; the selection only
  // from the symbol's own button.
  const bool named = wholeLayer || fromMenuButton;
  return view->ReplaceShapes(symbol.xml, named ? symbol.name : std::string(), wholeLayer);
}

bool CSymbolListCtrl::ConfirmChange() {
  if (m_editing) return true;
  if (ShowMessage(LoadResString(TextIds::Shell::kLibraryAskChange), wxYES_NO | wxICON_QUESTION) != wxYES) return false;
  // Set before the listener runs, so that it can read the new state. The question does not come
  // again until SetEditing turns edit mode off.
  m_editing = true;
  if (m_modifiedListener) m_modifiedListener();
  return true;
}

bool CSymbolListCtrl::EditInDialog(int position, bool adding) {
  CLibraryModifyDlg dialog(this, *this, position, adding);
  if (dialog.ShowModal() != wxID_OK) return false;
  // The edit is taken once, after OK, because the picture moves out of the dialog with it. The
  // result is also false when AddSymbol or ChangeSymbol refuses the edit.
  return adding ? AddSymbol(position, dialog.TakeEdit()) : ChangeSymbol(position, dialog.TakeEdit());
}

bool CSymbolListCtrl::ExportWithDialog(int index) {
  if (!IsSymbol(index)) return false;
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString,
                      wxString::FromUTF8(m_library->symbols[static_cast<size_t>(index)].name) + ".dge",
                      LoadResString(TextIds::Shell::kSymbolFileFilter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  // Cancelling returns false without a message; only a failed write tells the user why.
  if (dialog.ShowModal() != wxID_OK) return false;
  std::string error;
  if (ExportSymbol(index, dialog.GetPath().ToStdWstring(), error)) return true;
  ShowMessage(FormatResString(TextIds::Shell::kSymbolExportFailed, {wxString::FromUTF8(error).ToStdWstring()}),
              wxOK | wxICON_WARNING);
  return false;
}
