/*
 * Owns the wizard's four pages, chains them in order, and holds the path, fields and rows that
 * each page fills for the next. The last page calls Import, which hands that shared state to the
 * chart import and records the changed area. Run reports success only when the wizard was finished
 * and Import got that far.
 */
#include "app/view/orgchart/COrgImportData.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include "app/view/orgchart/COrgImportChooseShape.h"
#include "app/view/orgchart/COrgImportDisplay.h"
#include "app/view/orgchart/COrgImportList.h"
#include "app/view/orgchart/COrgImportPath.h"
#include "model/document/DGDocument.h"
#include "model/layout/OrgChartImportEdit.h"

COrgImportData::COrgImportData(wxWindow* parent, DGDocument& document, const wxString& caption)
    : wxWizard(parent, wxID_ANY, caption), m_document(document) {
  m_pagePath = new COrgImportPath(*this);
  m_pageList = new COrgImportList(*this);
  m_pageDisplay = new COrgImportDisplay(*this);
  m_pageShape = new COrgImportChooseShape(*this);
  wxWizardPageSimple::Chain(m_pagePath, m_pageList);
  wxWizardPageSimple::Chain(m_pageList, m_pageDisplay);
  wxWizardPageSimple::Chain(m_pageDisplay, m_pageShape);
  // Adding the first page lets the wizard size itself for the pages chained to it, so the chaining
  // comes first.
  GetPageAreaSizer()->Add(m_pagePath);
}

bool COrgImportData::Run() { return RunWizard(m_pagePath) && m_built; }

bool COrgImportData::Import(DGItem& templateShape) {
  if (!m_document.GetActivePage()) return false;
  m_imported = OrgChartImportEdit::Import(m_document, rows, fields, templateShape, oneChartPage);
  m_built = true;
  return true;
}

void COrgImportData::Refuse(const std::wstring& message) {
  wxMessageDialog(this, message, GetTitle(), wxOK).ShowModal();
}
