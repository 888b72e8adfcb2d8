#pragma once
// The ribbon's controls as the view reaches them: by command id in the
// view's top-level window, so that the view needs no part of the frame.
#include <wx/toplevel.h>
#include <wx/window.h>

// The control of the id as T; null when the window shows none or one of
// another class.
template <class T>
T* FindRibbonControl(wxWindow& view, int id) {
  wxWindow* top = wxGetTopLevelParent(&view);
  return top ? dynamic_cast<T*>(wxWindow::FindWindowById(id, top)) : nullptr;
}
