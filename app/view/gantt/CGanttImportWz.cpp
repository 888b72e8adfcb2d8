#include "app/view/gantt/CGanttImportWz.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include "app/view/gantt/CGanttImportData.h"
#include "app/view/gantt/CGanttImportPath.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"

CGanttImportWz::CGanttImportWz(wxWindow* parent, DGDocument& document, const wxString& caption)
    : wxWizard(parent, wxID_ANY, caption), m_document(document) {
  m_pagePath = new CGanttImportPath(*this);
  m_pageData = new CGanttImportData(*this);
  wxWizardPageSimple::Chain(m_pagePath, m_pageData);
  GetPageAreaSizer()->Add(m_pagePath);
  GetPageAreaSizer()->Add(m_pageData);
}

bool CGanttImportWz::Run() { return RunWizard(m_pagePath); }

void CGanttImportWz::RemoveCreatedChart() {
  if (!m_created) return;
  if (DGPage* page = m_created->GetPage()) page->DeleteObject(m_created);
  m_created = nullptr;
}

void CGanttImportWz::Refuse(const std::wstring& message) {
  wxMessageDialog(this, message, GetTitle(), wxOK).ShowModal();
}
