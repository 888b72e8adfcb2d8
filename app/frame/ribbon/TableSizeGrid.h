#pragma once
// The grid of the table-size picker: 10 columns × 8 rows of cells under a
// title. The cell under the pointer and every cell above and left of it
// are framed in orange and the title names the size; a click picks that
// size and sends the insert-table command with it to the parent windows.
#include <wx/window.h>

#include <string>

class TableSizeGrid : public wxWindow {
 public:
  static constexpr int kColumns = 10;
  static constexpr int kRows = 8;

  explicit TableSizeGrid(wxWindow* parent);

  // Item k (0 to 79) stands for row k / 10 + 1 and column k % 10 + 1; a
  // negative index picks nothing. Sets the picked size, the title and
  // repaints.
  void Highlight(int item);
  // The item under a client point, -1 outside the cells.
  static int ItemAt(const wxPoint& point);
  // The rectangle of item k in client coordinates.
  static wxRect ItemRect(int item);
  const std::wstring& GetTitle() const { return m_title; }

 private:
  void OnPaint(wxPaintEvent&);
  void OnMotion(wxMouseEvent& event);
  void OnLeave(wxMouseEvent&);
  void OnClick(wxMouseEvent& event);
  void DrawItem(wxDC& dc, int item) const;

  std::wstring m_title;
};
