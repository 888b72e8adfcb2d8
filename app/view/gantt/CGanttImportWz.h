#pragma once
// The wizard that builds a Gantt chart from a table file: the source page
// names the CSV, text or workbook file, the mapping page maps its columns
// to task fields over a preview of its rows; leaving the mapping page
// places a new chart on the document's active page and fills it; the date
// and format page then sets its time scale, working time and display
// formats, which Finish applies without an undo step. With
// prepared data (a mind map's topics as a table) the caller hands the
// mapping page its table, there is no source page and the chart goes onto
// a new page. The chart stays: whoever ran the wizard removes it (and a
// page made for it) when the wizard was cancelled.
#include <wx/wizard.h>

#include <string>

#include "model/gantt/GanttImportPlacement.h"

class CGanttDate;
class CGanttImportData;
class CGanttImportPath;
class DGDocument;
class DGGantt;

class CGanttImportWz : public wxWizard {
 public:
  CGanttImportWz(wxWindow* parent, DGDocument& document, const wxString& caption, bool preparedData = false);

  // Runs the wizard modally; false when it was cancelled.
  bool Run();

  bool IsPreparedData() const { return m_preparedData; }
  // Null with prepared data.
  CGanttImportPath* GetPathPage() const { return m_pagePath; }
  CGanttImportData* GetDataPage() const { return m_pageData; }
  // The date and format page, shown on the wizard's last page.
  CGanttDate* GetDatePage() const { return m_pageDate; }
  DGDocument& GetDocument() const { return m_document; }
  // The chart the mapping page placed, or null; the page owns it.
  DGGantt* GetCreatedChart() const { return m_placement.GetChart(); }
  // Places a new chart from the library, in place of one placed before:
  // with prepared data on a new page, else on the active page (see
  // GanttImportPlacement). Null when the library gives no chart.
  DGGantt* PlaceChart();
  // Removes the created chart, and a page made for it.
  void RemoveCreatedChart();

  // Shows a refusal of the wizard's pages.
  void Refuse(const std::wstring& message);

 private:
  DGDocument& m_document;
  bool m_preparedData;
  CGanttImportPath* m_pagePath = nullptr;
  CGanttImportData* m_pageData;
  CGanttDate* m_pageDate;
  GanttImportPlacement m_placement;
};
