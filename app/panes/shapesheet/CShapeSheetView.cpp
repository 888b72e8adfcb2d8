/*
 * Shows an item's shape sheet as a scrollable grid and turns mouse, keyboard and menu input into
 * calls on the sheet model. The model holds the current cell: a press picks it, and the edit
 * dialog, column dragging and structure commands then act on it. Grid positions are unscrolled, so
 * pointer positions are converted on the way in and repaint areas on the way out. The model is
 * created when an item is first shown, so the event handlers cope without one. After a change to
 * the item the drawing view is repainted as well as the grid.
 */
#include "app/panes/shapesheet/CShapeSheetView.h"

#include <cstdlib>

#include "app/panes/shapesheet/CSSEditValueDlg.h"
#include "app/panes/shapesheet/CSSInsertContext.h"
#include "app/panes/shapesheet/CSSModifyGeometryType.h"
#include "app/panes/shapesheet/SheetContextFlags.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ResCursor.h"
#include "app/view/ContextMenu.h"
#include "app/view/ruler/RulerBackground.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/shapesheet/ShapeSheetManager.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "platform/gdiplus/drawing/Graphics.h"

namespace {

// Room beyond the grid, so that a widened column has somewhere to go, and
// the area before any grid was built.
constexpr int kScrollMargin = 800;
const wxSize kFirstScrollArea(800, 1200);
constexpr int kScrollStep = 10;
// Selection repaints reach past the cell by the current-cell frame.
constexpr int kFrameReach = 4;
// A column border follows the pointer once it moved this far.
constexpr int kDragThreshold = 1;

// The drawing view's active tool, which holds the selection; null without
// a view or tool.
DGTool* ActiveToolOf(DGView& view) {
  DGToolSet* tools = view.GetToolSet();
  return tools ? tools->GetActiveTool() : nullptr;
}

// The drawing view that shows the item; null without one.
DGView* ViewShowing(const DGItem* item) {
  const DGPage* page = item ? item->GetPage() : nullptr;
  return page ? page->GetView() : nullptr;
}

}  // namespace

// wxWANTS_CHARS lets Return reach OnKeyDown even when a parent uses that key for dialog
// navigation.
CShapeSheetView::CShapeSheetView(wxWindow* parent)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS),
      m_defaultCursor(LoadResCursor(TextIds::Shell::kSheetDefaultCursor, wxCURSOR_ARROW)),
      m_editCursor(LoadResCursor(TextIds::Shell::kSheetEditCursor, wxCURSOR_IBEAM)),
      m_borderCursor(LoadResCursor(TextIds::Shell::kSheetBorderCursor, wxCURSOR_SIZEWE)) {
  // OnPaint fills the whole area itself, so the system need not erase it first, which would
  // flicker.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetScrollRate(kScrollStep, kScrollStep);
  SetVirtualSize(kFirstScrollArea);
  Bind(wxEVT_PAINT, &CShapeSheetView::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CShapeSheetView::OnLeftDown, this);
  Bind(wxEVT_RIGHT_DOWN, &CShapeSheetView::OnRightDown, this);
  Bind(wxEVT_MOTION, &CShapeSheetView::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &CShapeSheetView::OnLeftUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CShapeSheetView::OnCaptureLost, this);
  Bind(wxEVT_RIGHT_UP, &CShapeSheetView::OnRightUp, this);
  Bind(wxEVT_LEFT_DCLICK, &CShapeSheetView::OnLeftDClick, this);
  Bind(wxEVT_KEY_DOWN, &CShapeSheetView::OnKeyDown, this);
  // One handler serves the whole ID range, so a sheet command has to be numbered between these two
  // ends to arrive here.
  Bind(wxEVT_MENU, &CShapeSheetView::OnCommand, this, CommandIds::kSheetShowValues, CommandIds::kSheetActionsFromData);
  Bind(wxEVT_UPDATE_UI, &CShapeSheetView::OnUpdateCommand, this, CommandIds::kSheetShowValues,
       CommandIds::kSheetActionsFromData);
}

CShapeSheetView::~CShapeSheetView() = default;

// The old blocks are cleared before the new item is read. No item is stored as ID 0, which
// ReloadSheet takes as nothing to return to.
void CShapeSheetView::ShowItemSheet(DGItem* item) {
  if (!m_model) m_model = std::make_unique<ShapeSheetManager>();
  m_model->ClearSheetBlock();
  m_model->InitSheet(item);
  m_shownID = item ? item->GetID() : 0;
  FitScrollArea(kScrollMargin);
  Refresh(false);
}

// The item read anew after an edit or an undo keeps the cell the user was
// on, found by its place in the grid; the item may be another object with
// the same ID by now, so the old one is never read.
void CShapeSheetView::ReloadSheet(DGItem* item) {
  if (!m_model) return;
  // The place is noted as plain numbers before ShowItemSheet clears the blocks; the block pointer
  // in this copy must not be used after that.
  const SelectedItem current = *m_model->GetActiveSheetItem();
  const bool sameItem = item && m_shownID != 0 && item->GetID() == m_shownID;
  const CellPlace place = current.block && sameItem ? CellPlace{current.block->GetBlockType(),
                                                                current.block->GetIndex(), current.row, current.column}
                                                    : CellPlace{};
  ShowItemSheet(item);
  if (place.type) PickAgain(place);
}

// Selects a cell by hitting its centre, as a click there would. When the block, row or column is
// gone, nothing is picked.
void CShapeSheetView::PickAgain(const CellPlace& place) {
  for (int i = 0; i < m_model->GetBlockNum(); ++i) {
    const SheetBlock& block = *m_model->GetBlockAt(i);
    if (block.GetBlockType() != place.type || block.GetIndex() != place.index) continue;
    const SheetRow* row = block.GetAt(place.row);
    if (!row || place.column >= row->GetColumnNum()) return;
    // For a block at 10 with columns 100 and 80 wide, column 1 is hit at 10 + 100 + 40 = 150.
    int x = block.GetLeft();
    for (int c = 0; c < place.column; ++c) x += row->GetAt(c)->GetWidth();
    x += row->GetAt(place.column)->GetWidth() / 2;
    m_model->GetSheetItemAt(x, block.GetTop() + place.row * SheetBlock::kRowHeight + SheetBlock::kRowHeight / 2, true);
    return;
  }
}

void CShapeSheetView::ClearSheet() {
  if (m_model) m_model->ClearSheetBlock();
  Refresh(false);
}

// Needs a model. A newly shown sheet gets the extra margin; after a structure command the area is
// cut to the grid itself.
void CShapeSheetView::FitScrollArea(int margin) {
  SetVirtualSize(m_model->GetWidth() + margin, m_model->GetHeight() + margin);
}

void CShapeSheetView::OnPaint(wxPaintEvent& /*event*/) {
  // The grid position at the window's top left. Scrolled down by 30 it is (0, 30), and shifting by
  // -30 puts grid row 30 at the top edge.
  const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
  PaintThroughDrawingLayer(*this, [&](Gdiplus::Graphics& graphics) {
    graphics.Clear(Gdiplus::Color(0xFFFFFFFF));
    if (!m_model) return;
    graphics.TranslateTransform(static_cast<Gdiplus::REAL>(-origin.x), static_cast<Gdiplus::REAL>(-origin.y));
    m_model->DrawSheet(graphics);
  });
}

wxPoint CShapeSheetView::GridPoint(const wxMouseEvent& event) const {
  return CalcUnscrolledPosition(event.GetPosition());
}

// The selection is invalidated on both sides of the hit test: first where the old frame must
// vanish, then where the new one appears.
void CShapeSheetView::Press(wxPoint at, bool exact) {
  InvalidateSelection();
  m_model->GetSheetItemAt(at.x, at.y, exact);
  InvalidateSelection();
}

void CShapeSheetView::InvalidateSelection() {
  const SelectedItem& current = *m_model->GetActiveSheetItem();
  if (!current.block) return;
  wxRect area;
  // A held column border repaints the whole block, since a new width shifts the cells to its
  // right; a plain cell needs its own rectangle only.
  if (current.sizable || !current.cell)
    area = wxRect(current.block->GetLeft(), current.block->GetTop(), current.block->GetWidth(),
                  current.block->GetHeight());
  else
    area = wxRect(current.left, current.top, current.cell->GetWidth(), SheetBlock::kRowHeight);
  area.Inflate(kFrameReach);
  // Only the position is converted, as scrolling moves the area without changing its size.
  area.SetPosition(CalcScrolledPosition(area.GetPosition()));
  RefreshRect(area, false);
}

void CShapeSheetView::OnLeftDown(wxMouseEvent& event) {
  SetFocus();
  // Held until the release, wherever it happens, so that a border dragged
  // out of the pane stops following the pointer when the button goes up.
  if (!HasCapture()) CaptureMouse();
  m_dragging = true;
  // The starting point from which OnMotion measures the first drag step.
  m_lastPoint = GridPoint(event);
  if (m_model) Press(m_lastPoint, false);
  event.Skip();
}

void CShapeSheetView::OnRightDown(wxMouseEvent& event) {
  SetFocus();
  if (m_model) Press(GridPoint(event), true);
  event.Skip();
}

void CShapeSheetView::OnMotion(wxMouseEvent& event) {
  const wxPoint at = GridPoint(event);
  if (!m_model || !m_dragging) {
    UpdateCursor(at);
    return;
  }
  const int moved = at.x - m_lastPoint.x;
  // The last point stays put here, so slow movement adds up: after a first pixel is ignored, the
  // second makes a move of 2, which is applied in full.
  if (std::abs(moved) <= kDragThreshold) return;
  const SelectedItem& current = *m_model->GetActiveSheetItem();
  if (current.block && current.sizable) {
    // Repainted at the old width and again at the new one, so that a narrowed block leaves no
    // remains behind.
    InvalidateSelection();
    m_model->ResizeItemColumn(moved);
    InvalidateSelection();
  }
  m_lastPoint = at;
}

void CShapeSheetView::OnLeftUp(wxMouseEvent& event) {
  m_dragging = false;
  if (HasCapture()) ReleaseMouse();
  event.Skip();
}

// No button release may follow when the capture is taken away, so the drag ends here. wxWidgets
// expects a window that captures the mouse to handle this event.
void CShapeSheetView::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/) { m_dragging = false; }

// Without a model, and over an empty grid, the default cursor: a cursor
// left from cells that are gone would promise a click they no longer take.
void CShapeSheetView::UpdateCursor(wxPoint at) {
  SelectedItem hit;
  if (m_model) m_model->GetSheetItemAt(at.x, at.y, hit);
  // Where a hit is both editable and sizable, the edit cursor wins.
  const SheetCursor cursor = hit.IsEditable() ? SheetCursor::kEdit
                             : hit.sizable    ? SheetCursor::kBorder
                                              : SheetCursor::kDefault;
  if (cursor == m_shownCursor) return;
  SetCursor(CursorOf(cursor));
  m_shownCursor = cursor;
}

const wxCursor& CShapeSheetView::CursorOf(SheetCursor kind) const {
  switch (kind) {
    case SheetCursor::kEdit:
      return m_editCursor;
    case SheetCursor::kBorder:
      return m_borderCursor;
    case SheetCursor::kDefault:
      break;
  }
  return m_defaultCursor;
}

// The press that came before has already moved the current cell under the pointer, so the menu's
// states and the chosen command apply to that cell.
void CShapeSheetView::OnRightUp(wxMouseEvent& event) {
  event.Skip();
  if (!m_model || m_model->IsSheetEmpty()) return;
  ContextMenu menu(TextIds::Shell::kShapeSheetMenu, 0, {CommandIds::kSheetShowValues, CommandIds::kSheetShowFormulas});
  menu.UpdateStates(*this);
  const int command = menu.Choose(*this, event.GetPosition());
  if (command == 0) return;
  // The choice is sent as an ordinary menu event and so reaches OnCommand by the same route as
  // other menu commands with these IDs.
  wxCommandEvent run(wxEVT_MENU, command);
  run.SetEventObject(this);
  ProcessWindowEvent(run);
}

void CShapeSheetView::OnLeftDClick(wxMouseEvent& event) {
  if (!m_model) return;
  Press(GridPoint(event), false);
  EditCurrentCell();
}

void CShapeSheetView::OnKeyDown(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
    EditCurrentCell();
  else
    event.Skip();
}

// True when the dialog applied a text. An unchanged text ends the dialog as cancelled, so it
// causes no repaint of the drawing.
bool CShapeSheetView::EditCurrentCell() {
  if (!m_model || !m_model->GetActiveSheetItem()->IsEditable()) return false;
  CSSEditValueDlg dialog(this, m_model.get());
  if (dialog.ShowModal() != wxID_OK) return false;
  RepaintDrawing();
  Refresh(false);
  return true;
}

// Empties the tool's selection and then picks the item again, so that the selection is set up
// afresh for the item as it is now. Needs a model, and does nothing when the item is on no view.
void CShapeSheetView::SelectAgain() const {
  DGItem* item = m_model->GetItem();
  DGView* view = ViewShowing(item);
  DGTool* tool = view ? ActiveToolOf(*view) : nullptr;
  if (!tool) return;
  tool->SelectObject(nullptr);
  tool->SelectObject(item);
}

void CShapeSheetView::RepaintDrawing() const {
  DGView* view = ViewShowing(m_model->GetItem());
  if (!view) return;
  // The selection's handles follow the item's new size.
  if (DGTool* tool = ActiveToolOf(*view)) tool->UpdateOperatingCpts(false);
  // The page is drawn anew: a changed cell may move, resize or recolour
  // the item and whatever follows it.
  view->ViewInvalidateClient(DGView::kRepaintPage, true, false);
}

void CShapeSheetView::OnUpdateCommand(wxUpdateUIEvent& event) {
  if (!m_model) {
    event.Enable(false);
    return;
  }
  const unsigned flag = sheet_context::FlagOfCommand(event.GetId());
  // A command with flag 0 is available whenever a model exists; the others need their flag among
  // those the model's current state gives.
  event.Enable(flag == 0 || (sheet_context::FlagsOf(*m_model) & flag) != 0);
  if (event.GetId() == CommandIds::kSheetShowValues) event.Check(m_model->GetShowValue());
  if (event.GetId() == CommandIds::kSheetShowFormulas) event.Check(!m_model->GetShowValue());
}

// True when the model reports a change. A cancelled dialog or an empty mask counts as none.
bool CShapeSheetView::RunStructureCommand(int command) {
  switch (command) {
    case CommandIds::kSheetInsertSections: {
      CSSInsertContext dialog(this, m_model.get());
      // The dialog object outlives ShowModal, so its check boxes can still be read here.
      if (dialog.ShowModal() != wxID_OK || dialog.GetMask() == 0) return false;
      return m_model->AddBlocks(dialog.GetMask());
    }
    case CommandIds::kSheetDeleteSection:
      return m_model->DeleteBlock();
    case CommandIds::kSheetInsertRow:
      return m_model->InsertRow(false);
    case CommandIds::kSheetInsertRowAfter:
      return m_model->InsertRow(true);
    case CommandIds::kSheetDeleteRow:
      return m_model->DeleteRow();
    default:
      return false;
  }
}

// Runs a sheet command. Only a change to the item repaints the drawing, while each handled command
// repaints the grid; switching between values and formulas therefore leaves the drawing alone.
void CShapeSheetView::OnCommand(wxCommandEvent& event) {
  if (!m_model) return;
  const int command = event.GetId();
  bool changed = false;
  switch (command) {
    case CommandIds::kSheetShowValues:
    case CommandIds::kSheetShowFormulas:
      m_model->ShowValue(command == CommandIds::kSheetShowValues);
      break;
    case CommandIds::kSheetInsertSections:
    case CommandIds::kSheetDeleteSection:
    case CommandIds::kSheetInsertRow:
    case CommandIds::kSheetInsertRowAfter:
    case CommandIds::kSheetDeleteRow:
      changed = RunStructureCommand(command);
      // Added or removed sections and rows alter the grid's size, so the scroll range has to
      // follow.
      if (changed) FitScrollArea(0);
      break;
    case CommandIds::kSheetChangeRowKind: {
      CSSModifyGeometryType dialog(this);
      // ModifyRow runs only after OK, because the second operand is skipped otherwise.
      changed = dialog.ShowModal() == wxID_OK && m_model->ModifyRow(dialog.GetKind());
      break;
    }
    case CommandIds::kSheetStandardTextBlock:
      // No result is consulted for the two standard commands, so they count as a change each time.
      m_model->StandardBlock();
      changed = true;
      break;
    case CommandIds::kSheetStandardShapeData:
      m_model->StandardFormula();
      changed = true;
      break;
    case CommandIds::kSheetRowUp:
      changed = m_model->RowMoveUp();
      break;
    case CommandIds::kSheetRowDown:
      changed = m_model->RowMoveDown();
      break;
    case CommandIds::kSheetLineOrBox:
      changed = m_model->LineOrBox();
      // The item is selected again before the repaint below updates the handles.
      if (changed) SelectAgain();
      break;
    case CommandIds::kSheetActionsFromData:
      changed = m_model->ActionFromPro();
      break;
    default:
      return;
  }
  if (changed) RepaintDrawing();
  Refresh(false);
}
