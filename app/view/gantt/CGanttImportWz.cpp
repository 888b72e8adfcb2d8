/*
 * Builds the wizard's chain of pages and passes chart placement on to m_placement. The source page
 * exists only without prepared data, so Run starts at whichever page heads the chain. The date
 * page is no wizard page itself and sits in a plain host page, whose changing event applies it.
 */
#include "app/view/gantt/CGanttImportWz.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include "app/view/gantt/CGanttDate.h"
#include "app/view/gantt/CGanttImportData.h"
#include "app/view/gantt/CGanttImportPath.h"

CGanttImportWz::CGanttImportWz(wxWindow* parent, DGDocument& document, const wxString& caption, bool preparedData)
    : wxWizard(parent, wxID_ANY, caption),
      m_document(document),
      m_preparedData(preparedData),
      m_placement(document, preparedData) {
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
  // Only a forward move, Finish included, applies the page, and a refusal vetoes it; going back
  // applies nothing.
  dateHost->Bind(wxEVT_WIZARD_PAGE_CHANGING, [this](wxWizardEvent& event) {
    if (event.GetDirection() && !m_pageDate->ApplyWizardFinish()) event.Veto();
  });
}

bool CGanttImportWz::Run() {
  if (m_pagePath) return RunWizard(m_pagePath);
  return RunWizard(m_pageData);
}

DGGantt* CGanttImportWz::PlaceChart() {
  // The date page lets go of its chart first, because placing a new one removes the chart placed
  // before.
  m_pageDate->SetChart(nullptr);
  return m_placement.Place();
}

void CGanttImportWz::RemoveCreatedChart() {
  m_pageDate->SetChart(nullptr);
  m_placement.Remove();
}

void CGanttImportWz::Refuse(const std::wstring& message) {
  wxMessageDialog(this, message, GetTitle(), wxOK).ShowModal();
}
