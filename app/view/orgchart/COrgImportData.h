#pragma once
// The wizard that builds organisational charts from a table of people: the
// source file, its columns (name, superior, first name), the fields kept
// and shown with one page for all charts or a page each, and the chart
// shape of a template. Finish imports the rows into the document's active
// page; the wizard stays open while the chart cannot be built.
#include <wx/wizard.h>

#include <string>
#include <vector>

#include "model/document/sOrgField.h"
#include "model/import/TableText.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class COrgImportChooseShape;
class COrgImportDisplay;
class COrgImportList;
class COrgImportPath;
class DGDocument;
class DGItem;

class COrgImportData : public wxWizard {
 public:
  COrgImportData(wxWindow* parent, DGDocument& document, const wxString& caption);

  // Runs the wizard modally; true when Finish built the charts.
  bool Run();

  // What the pages share: the source, its columns with their roles and its
  // rows, and how the charts are spread over pages.
  std::wstring path;
  std::vector<sOrgField> fields;
  std::vector<TableRow> rows;
  bool pagePerChart = false;
  bool oneChartPage = true;

  COrgImportPath* GetPathPage() const { return m_pagePath; }
  COrgImportList* GetListPage() const { return m_pageList; }
  COrgImportDisplay* GetDisplayPage() const { return m_pageDisplay; }
  COrgImportChooseShape* GetShapePage() const { return m_pageShape; }

  // Imports the rows with copies of the template into the document's
  // active page as one undo step; false, changing nothing, without one.
  bool Import(DGItem& templateShape);
  DGDocument& GetDocument() const { return m_document; }
  // The area the import changed; empty before it.
  Gdiplus::RectF GetImportedArea() const { return m_imported; }

  // Shows a refusal of the wizard's pages.
  void Refuse(const std::wstring& message);

 private:
  DGDocument& m_document;
  COrgImportPath* m_pagePath;
  COrgImportList* m_pageList;
  COrgImportDisplay* m_pageDisplay;
  COrgImportChooseShape* m_pageShape;
  bool m_built = false;
  Gdiplus::RectF m_imported;
};
