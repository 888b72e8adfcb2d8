#pragma once
// A window that shows a rich-text editor of the model: the text on white,
// the selection and, while the window has the focus, the caret; it hands
// the editor its keys, characters and clicks, and tells its owner after
// every change of text or selection.
#include <functional>

#include <wx/window.h>

#include "model/text/edit/TextRichEdit.h"

class RichEditWindow : public wxWindow {
 public:
  RichEditWindow(wxWindow* parent, int id, const wxSize& size);

  TextRichEdit& Editor() { return m_editor; }
  const TextRichEdit& Editor() const { return m_editor; }
  // Called after each key, character or click that reached the editor,
  // and after Changed.
  void SetOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }
  // The owner changed the editor's text or formats itself.
  void Changed();

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnChar(wxKeyEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);

  TextRichEdit m_editor;
  std::function<void()> m_onChange;
};
