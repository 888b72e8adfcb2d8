#pragma once
// The small settings sheet of a Gantt chart: its date and format page
// alone. OK applies the page to the chart as one undo step (none when the
// sheet was opened without undo, or nothing changed).
#include <string>

#include <wx/propdlg.h>

class CGanttDate;
class DGGantt;

class CGanttSheet : public wxPropertySheetDialog {
 public:
  CGanttSheet(wxWindow* parent, DGGantt& chart, const std::wstring& caption, bool noUndo);

  CGanttDate& GetDatePage() const { return *m_page; }
  // What OK does before closing; false when the page refused its values
  // and the sheet stays open.
  bool Confirm();

 private:
  void OnOK(wxCommandEvent& event);

  CGanttDate* m_page = nullptr;
};
