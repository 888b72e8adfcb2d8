#pragma once
// The insert-symbol dialog's character grid as a control of its own: a
// scrolled window of the codes 33 to 255 of one symbol face. A click
// selects the cell under it; a double click tells the owner's handler.
#include <functional>
#include <string>

#include <wx/scrolwin.h>

#include "platform/gdiplus/drawing/Color.h"

class CInsertCharView : public wxScrolledCanvas {
 public:
  static constexpr const wchar_t* kFirstFace = L"Wingdings";

  CInsertCharView(wxWindow* parent, int id);

  const std::wstring& GetFace() const { return m_face; }
  void SetFace(const std::wstring& face);
  void SetColor(Gdiplus::Color color);
  int GetSelectedCell() const { return m_selected; }
  // The cell's character code.
  int GetSelectedCode() const;
  // The cell selected and shown.
  void SelectCell(int cell);

  // Called with the selected cell's code after a double click.
  std::function<void(int code)> onDoubleClick;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);

  std::wstring m_face = kFirstFace;
  Gdiplus::Color m_color{255, 0, 0, 0};
  int m_selected = 0;
};
