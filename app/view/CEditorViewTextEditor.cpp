// The in-place text editor inside the drawing view. The model's editor has
// no window: the view places it where the edited block lies, draws it over
// the page (its white box, the text, the selection, the caret and the
// spelling marks) and hands it the keys, the characters (those an input
// method commits among them) and the clicks that fall inside it.
#include <algorithm>
#include <cmath>
#include <utility>

#include <wx/dcclient.h>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/EditorKeys.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/DGGanttText.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/text/edit/TextRichEditMarks.h"
#include "model/tools/DGTool.h"
#include "model/undo/StepNames.h"
#include "model/undo/TextEditAction.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

namespace {

// The editor's zoom goes in hundredths.
constexpr float kZoomStep = 0.01f;

Gdiplus::Point InEditor(const TextRichEdit& editor, const wxPoint& client) {
  const CRect window = editor.GetWindowRect();
  return {client.x - window.left, client.y - window.top};
}

bool Inside(const CRect& r, const wxPoint& p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

TextRichEdit* CEditorView::ShownEditor() const {
  TextRichEdit& editor = DGText::RichEdit();
  if (editor.IsWindowVisible() && editor.GetParentView() == this) return &editor;
  if (EditedGantt()) return &editor;
  DGTable* table = EditedTable();
  return table ? &table->GetEditor() : nullptr;
}

void CEditorView::FollowEditedText() {
  if (DGTable* table = EditedTable()) {
    table->GetEditingCell()->UpdateRichEditPos();
    return;
  }
  DGText* edited = ShownEditor() ? GetEditingText() : nullptr;
  const DGPage* page = GetActivePage();
  if (!edited || !page) return;
  // The page may have scrolled or zoomed since the editor was placed; a
  // new zoom lays the editor's text out anew.
  TextRichEdit& editor = DGText::RichEdit();
  const float zoom = std::max(1.f, page->GetZoomFactor());
  if (std::abs(editor.GetZoom() - zoom) > kZoomStep / 2) editor.SetZoom(zoom);
  edited->MoveEditor(*this);
}

void CEditorView::DrawEditor(Gdiplus::Graphics& screen) {
  const TextRichEdit* editor = ShownEditor();
  if (!editor) return;
  const CRect window = editor->GetWindowRect();
  const Gdiplus::RectF box(static_cast<float>(window.left), static_cast<float>(window.top),
                           static_cast<float>(window.Width()), static_cast<float>(window.Height()));
  const Gdiplus::GraphicsState state = screen.Save();
  screen.SetClip(box);
  const Gdiplus::SolidBrush white{Gdiplus::Color(0xFFFFFFFF)};
  screen.FillRectangle(&white, box);
  screen.TranslateTransform(box.X, box.Y);
  editor->Draw(screen, Gdiplus::RectF(0, 0, box.Width, box.Height));
  DrawEditorSelection(screen, *editor);
  if (editor->HasFocus()) DrawEditorCaret(screen, *editor);
  editor->DrawSpellingErrors(screen);
  screen.Restore(state);
}

void CEditorView::RefreshEditor() {
  if (const TextRichEdit* editor = ShownEditor()) {
    const CRect r = editor->GetWindowRect();
    RefreshRect(wxRect(r.left - 1, r.top - 1, r.Width() + 2, r.Height() + 2), false);
  }
}

void CEditorView::EndTextEditing() {
  if (DGTable* table = EditedTable()) table->EndEditCell();
  if (DGGantt* chart = EditedGantt()) chart->EndEditCell();
  DGText* edited = GetEditingText();
  if (!edited) return;
  edited->EndEdit();
}

// The user left the text: the shape that owns it stays selected, so that
// the next key or command works on the shape.
void CEditorView::LeaveTextEditing() {
  if (DGTable* table = EditedTable()) {
    table->EndEditCell();
    ViewInvalidateClient(kRepaintOverlay, true, false);
    return;
  }
  if (DGGantt* chart = EditedGantt()) {
    chart->EndEditCell();
    ViewInvalidateClient(kRepaintOverlay, true, false);
    return;
  }
  DGText* edited = GetEditingText();
  if (!edited) return;
  DGItem* owner = edited->GetParent();
  edited->EndEdit();
  if (DGTool* tool = m_toolSet.GetActiveTool()) {
    tool->SelectText(nullptr);
    tool->SelectObject(owner);
  }
  ViewInvalidateClient(kRepaintOverlay, true, false);
}

// The editor changed: the block follows it and the editor shows anew.
void CEditorView::EditorChanged() {
  OnChangeRichedit();
  if (DGTable* table = EditedTable()) table->OnCellChangeRichEdit();
  if (DGGantt* chart = EditedGantt())
    if (DGGanttText* text = chart->GetEditingCell()) text->OnCellChangeRichEdit();
  RefreshEditor();
}

// The spelling check marks the misspelt words once the typing paused.
void CEditorView::OnEditorTimer(unsigned id) {
  TextRichEdit* editor = ShownEditor();
  if (!editor) return;
  const bool shown = editor->MarksShown();
  editor->OnTimer(id);
  if (editor->MarksShown() != shown) RefreshEditor();
}

void CEditorView::OnViewKeyDown(wxKeyEvent& event) {
  PlacePendingEditor();
  TextRichEdit* editor = ShownEditor();
  // Delete deletes the selection. The key is the view's own rather than
  // the main window's, which would take it from every text field. A drag
  // in progress keeps its shapes.
  if (!editor && event.GetKeyCode() == WXK_DELETE && event.GetModifiers() == wxMOD_NONE && !IsToolBusy()) {
    wxCommandEvent command(wxEVT_MENU, CommandIds::kEditDelete);
    command.SetEventObject(this);
    ProcessWindowEventLocally(command);
    return;
  }
  if (!editor) {
    OnViewKeyDownOutsideEditor(event);
    return;
  }
  if (event.GetKeyCode() == WXK_ESCAPE) {
    LeaveTextEditing();
    return;
  }
  if (event.GetKeyCode() == WXK_TAB && EditedTable() && TabInTable(event.ShiftDown())) return;
  if (EditedTable() && IsArrowKey(event.GetKeyCode()) && ArrowInTable(event.GetKeyCode(), event.ShiftDown())) return;
  const unsigned key = EditorKeyOf(event.GetKeyCode());
  // Characters, Backspace among them, follow as character events.
  if (key == 0 || key == VK_BACK) event.Skip();
  if (key == 0) return;
  if (key == VK_DELETE)
    if (DGItem* owner = GetEditedTextOwner())
      AddEditingAction(owner, StepNames::Load(TextIds::Steps::kDeleteText), TextEditAction::kRemoval, {});
  // A caret moved by a key starts a new typing run.
  if (key != VK_DELETE && key != VK_BACK && key != VK_SHIFT && key != VK_CONTROL) ClearEditingState();
  editor->OnKeyDown(key);
  EditorChanged();
}

void CEditorView::OnViewKeyUp(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_SHIFT) m_tableAnchor = nullptr;
  if (TextRichEdit* editor = ShownEditor())
    editor->OnKeyUp(EditorKeyOf(event.GetKeyCode()));
  else
    KeyToTool(event, false);
  event.Skip();
}

void CEditorView::OnViewChar(wxKeyEvent& event) {
  // Keys typed faster than the view paints belong to the editing the
  // first of them opened: the editor is placed before it takes them.
  PlacePendingEditor();
  const wxChar unicode = event.GetUnicodeKey();
  const unsigned ch = unicode != WXK_NONE ? static_cast<unsigned>(unicode) : static_cast<unsigned>(event.GetKeyCode());
  // Control letters are commands of the editor, not text.
  if (event.ControlDown() && !event.AltDown()) {
    TextRichEdit* editor = ShownEditor();
    if (editor && (ch == 1 || ch == 'a' || ch == 'A')) {
      editor->SetSel(0, -1);
      EditorChanged();
    } else {
      event.Skip();
    }
    return;
  }
  if (TextRichEdit* editor = ShownEditor()) {
    editor->OnChar(ch);
    EditorChanged();
    return;
  }
  // A key that stands for no character (Shift, an arrow, a function key
  // the view left unused) opens no text: it would type its key code.
  if (unicode == WXK_NONE) {
    event.Skip();
    return;
  }
  DGView::OnChar(ch, 1, 0);
  if (GetEditingText()) {
    // The paint places the editor of the session the key opened.
    OnChangeRichedit();
    Refresh(false);
  } else if (EditedTable()) {
    EditorChanged();
  }
}

void CEditorView::OnLeftDown(wxMouseEvent& event) {
  TextRichEdit* editor = ShownEditor();
  if (editor && Inside(editor->GetWindowRect(), event.GetPosition())) {
    editor->OnLButtonDown(InEditor(*editor, event.GetPosition()), event.ShiftDown());
    editor->SetFocus();
    m_bEditorDrag = true;
    ClearEditingState();
    EditorChanged();
    return;
  }
  // A press beside the editor ends the editing.
  if (editor) {
    EndTextEditing();
    Refresh(false);
  }
  LeftDownToTool(event);
}

void CEditorView::OnMouseMotion(wxMouseEvent& event) {
  UpdateStatusBarInfo(event.GetPosition());
  TextRichEdit* editor = ShownEditor();
  const bool over = editor && Inside(editor->GetWindowRect(), event.GetPosition());
  if (over) {
    SetCursor(wxCursor(wxCURSOR_IBEAM));
    // The tool's cursor is shown anew once the pointer leaves the editor.
    ForgetCursorStyle();
  } else if (GetCursorStyle() == kCursorUnchanged) {
    SetCursor(wxNullCursor);
  }
  if (editor && m_bEditorDrag && event.LeftIsDown()) {
    editor->OnMouseDrag(InEditor(*editor, event.GetPosition()));
    EditorChanged();
  } else if (!over) {
    MotionToTool(event);
  }
  event.Skip();
}

void CEditorView::OnLeftUp(wxMouseEvent& event) {
  if (std::exchange(m_bEditorDrag, false)) {
    event.Skip();
    return;
  }
  LeftUpToTool(event);
}
