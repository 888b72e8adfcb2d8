#pragma once
// The backstage's Recent page: the recent drawings, the pinned ones first
// and then the document manager's file history, most recent first, each a
// button with the file's name and folder and a pin toggle beside it. A
// click opens the drawing; a drawing no longer on disk is listed greyed
// and cannot be clicked. The page reads the lists afresh each time it is
// shown.
#include <wx/scrolwin.h>

#include <string>
#include <vector>

#include "app/shell/RecentFileList.h"

class wxButton;
class wxBitmapToggleButton;

class CBackStagePageRecent : public wxScrolledWindow {
 public:
  explicit CBackStagePageRecent(wxWindow* parent);

  // Lists the recent drawings as they are now.
  void Refill();
  const std::vector<RecentFileRow>& GetRows() const { return m_rows; }
  // The button and the pin toggle of row n; null past the rows.
  wxButton* GetRowButton(size_t row) const;
  wxBitmapToggleButton* GetPinButton(size_t row) const;

 private:
  void AddRow(wxSizer& list, const RecentFileRow& row);
  void OpenRow(size_t row);
  void PinRow(size_t row, bool pinned);

  std::vector<RecentFileRow> m_rows;
  std::vector<wxButton*> m_rowButtons;
  std::vector<wxBitmapToggleButton*> m_pinButtons;
};
