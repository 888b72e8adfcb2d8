#include "app/view/gantt/CGanttImportWz.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include "app/view/gantt/CGanttDate.h"
#include "app/view/gantt/CGanttImportData.h"
#include "app/view/gantt/CGanttImportPath.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"

CGanttImportWz::CGanttImportWz(wxWindow* parent, DGDocument& document, const wxString& caption, bool preparedData)
    : wxWizard(parent, wxID_ANY, caption), m_document(document), m_preparedData(preparedData) {
  if (!preparedData) m_pagePath = new CGanttImportPath(*this);
  m_pageData = new CGanttImportData(*this);
  if (m_pagePath) {
    wxWizardPageSimple::Chain(m_pagePath, m_pageData);
    GetPageAreaSizer()->Add(m_pagePath);
  }
  GetPageAreaSizer()->Add(m_pageData);
  auto* dateHost = new wxWizardPageSimple(this);
  m_pageDate = new CGanttDate(dateHost);
  m_pageDate->SetFlags(true, true);
  auto* dateSizer = new wxBoxSizer(wxVERTICAL);
  dateSizer->Add(m_pageDate, 1, wxEXPAND);
  dateHost->SetSizer(dateSizer);
  wxWizardPageSimple::Chain(m_pageData, dateHost);
  GetPageAreaSizer()->Add(dateHost);
  dateHost->Bind(wxEVT_WIZARD_PAGE_CHANGING, [this](wxWizardEvent& event) {
    if (event.GetDirection() && !m_pageDate->ApplyWizardFinish()) event.Veto();
  });
}

bool CGanttImportWz::Run() {
  if (m_pagePath) return RunWizard(m_pagePath);
  return RunWizard(m_pageData);
}

DGGantt* CGanttImportWz::PlaceChart() {
  RemoveCreatedChart();
  if (m_preparedData) {
    m_pageBefore = m_document.GetActivePage();
    m_createdPage = m_document.CreateNewPage();
    if (!m_createdPage) return nullptr;
  }
  m_created = m_document.CreateGanttFromLib();
  if (!m_created) RemoveCreatedChart();
  return m_created;
}

void CGanttImportWz::RemoveCreatedChart() {
  m_pageDate->SetChart(nullptr);
  if (m_created)
    if (DGPage* page = m_created->GetPage()) page->DeleteObject(m_created);
  m_created = nullptr;
  if (!m_createdPage) return;
  m_document.RemovePage(m_document.GetPageIndex(m_createdPage));
  m_createdPage = nullptr;
  if (m_pageBefore) m_document.SetActivePage(m_pageBefore);
  m_pageBefore = nullptr;
}

void CGanttImportWz::Refuse(const std::wstring& message) {
  wxMessageDialog(this, message, GetTitle(), wxOK).ShowModal();
}
