#pragma once
// The wizard that builds a Gantt chart from a table file: the source page
// names the CSV, text or workbook file, the mapping page maps its columns
// to task fields over a preview of its rows; leaving the mapping page
// places a new chart on the document's active page and fills it. The chart
// stays on the page: whoever ran the wizard removes it when the wizard was
// cancelled.
#include <wx/wizard.h>

#include <string>

class CGanttImportData;
class CGanttImportPath;
class DGDocument;
class DGGantt;

class CGanttImportWz : public wxWizard {
 public:
  CGanttImportWz(wxWindow* parent, DGDocument& document, const wxString& caption);

  // Runs the wizard modally; false when it was cancelled.
  bool Run();

  CGanttImportPath* GetPathPage() const { return m_pagePath; }
  CGanttImportData* GetDataPage() const { return m_pageData; }
  DGDocument& GetDocument() const { return m_document; }
  // The chart the mapping page placed, or null; the page owns it.
  DGGantt* GetCreatedChart() const { return m_created; }
  void SetCreatedChart(DGGantt* chart) { m_created = chart; }
  // Removes the created chart from its page, if there is one.
  void RemoveCreatedChart();

  // Shows a refusal of the wizard's pages.
  void Refuse(const std::wstring& message);

 private:
  DGDocument& m_document;
  CGanttImportPath* m_pagePath;
  CGanttImportData* m_pageData;
  DGGantt* m_created = nullptr;
};
