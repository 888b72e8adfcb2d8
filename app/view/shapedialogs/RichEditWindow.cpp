/*
 * Hosts a TextRichEdit, which has no window of its own, in a wxWindow. Size, focus, key and mouse
 * events are passed on to the editor, and OnPaint draws its text, selection and caret. Input that
 * may alter the text or selection ends in Changed, which repaints and tells the owner. Code that
 * alters the text through the editor itself must call Changed too.
 */
#include "app/view/shapedialogs/RichEditWindow.h"

#include <wx/dcclient.h>

#include "app/view/EditorKeys.h"
#include "app/view/ruler/RulerBackground.h"
#include "model/text/edit/TextRichEditMarks.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

namespace {

constexpr unsigned kSelectAllCharacter = 1;  // Ctrl+A

Gdiplus::Point ClientPoint(const wxMouseEvent& event) { return {event.GetX(), event.GetY()}; }

}  // namespace

RichEditWindow::RichEditWindow(wxWindow* parent, int id, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxBORDER_SUNKEN | wxWANTS_CHARS) {
  // With this style wxWidgets does not erase the background, so OnPaint has to fill the whole
  // client area.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  m_editor.ShowWindow(true);
  m_editor.MoveWindow(0, 0, size.x, size.y);
  Bind(wxEVT_PAINT, &RichEditWindow::OnPaint, this);
  Bind(wxEVT_SIZE, &RichEditWindow::OnSize, this);
  Bind(wxEVT_KEY_DOWN, &RichEditWindow::OnKeyDown, this);
  Bind(wxEVT_CHAR, &RichEditWindow::OnChar, this);
  Bind(wxEVT_LEFT_DOWN, &RichEditWindow::OnLeftDown, this);
  Bind(wxEVT_MOTION, &RichEditWindow::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &RichEditWindow::OnLeftUp, this);
  // The caret is drawn only with the focus, so gaining and losing it both repaint.
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    m_editor.SetFocus();
    Refresh(false);
    event.Skip();
  });
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    Refresh(false);
    event.Skip();
  });
  // wxWidgets asserts when a window loses the mouse capture without handling this event. Nothing
  // needs undoing, as OnMotion checks the capture itself.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
}

void RichEditWindow::Changed() {
  Refresh(false);
  if (m_onChange) m_onChange();
}

void RichEditWindow::OnPaint(wxPaintEvent&) {
  PaintThroughDrawingLayer(*this, [this](Gdiplus::Graphics& g) {
    const wxSize client = GetClientSize();
    const Gdiplus::RectF box(0, 0, static_cast<float>(client.x), static_cast<float>(client.y));
    const Gdiplus::SolidBrush white{Gdiplus::Color(0xFFFFFFFF)};
    g.FillRectangle(&white, box);
    m_editor.Draw(g, box);
    // The selection goes over the text and the caret last, so neither is painted over.
    DrawEditorSelection(g, m_editor);
    if (HasFocus()) DrawEditorCaret(g, m_editor);
  });
}

void RichEditWindow::OnSize(wxSizeEvent& event) {
  const wxSize client = GetClientSize();
  m_editor.MoveWindow(0, 0, client.x, client.y);
  Refresh(false);
  event.Skip();
}

void RichEditWindow::OnKeyDown(wxKeyEvent& event) {
  const unsigned key = EditorKeyOf(event.GetKeyCode());
  // Characters, Backspace among them, follow as character events; Tab
  // moves between the dialog's controls.
  if (key == 0 || key == VK_BACK) {
    event.Skip();
    return;
  }
  // The event is not skipped, so a key handled here does not come back as a character.
  m_editor.OnKeyDown(key);
  Changed();
}

void RichEditWindow::OnChar(wxKeyEvent& event) {
  const wxChar unicode = event.GetUnicodeKey();
  // Keys without a Unicode character fall back to their key code.
  const unsigned ch = unicode != WXK_NONE ? static_cast<unsigned>(unicode) : static_cast<unsigned>(event.GetKeyCode());
  // Tab, Escape and Ctrl combinations are left to others instead of being typed; Ctrl+A arrives as
  // character 1 and passes.
  if (ch == WXK_TAB || ch == WXK_ESCAPE || (event.ControlDown() && ch != kSelectAllCharacter)) {
    event.Skip();
    return;
  }
  if (ch == kSelectAllCharacter)
    m_editor.SetSel(0, -1);
  else
    m_editor.OnChar(ch);
  Changed();
}

void RichEditWindow::OnLeftDown(wxMouseEvent& event) {
  SetFocus();
  // The capture keeps a drag going when the mouse leaves the window, until OnLeftUp releases it.
  CaptureMouse();
  m_editor.OnLButtonDown(ClientPoint(event), event.ShiftDown());
  Changed();
}

void RichEditWindow::OnMotion(wxMouseEvent& event) {
  if (!HasCapture() || !event.LeftIsDown()) return;
  m_editor.OnMouseDrag(ClientPoint(event));
  Changed();
}

void RichEditWindow::OnLeftUp(wxMouseEvent&) {
  // The capture may already be lost, and releasing one that is not held asserts.
  if (HasCapture()) ReleaseMouse();
}
