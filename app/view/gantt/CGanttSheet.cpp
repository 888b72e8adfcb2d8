/*
 * Wraps the date and format page in a property sheet with OK and Cancel. The page receives its
 * flags and chart before it is added to the book, and OK ends the dialog only when the page
 * accepts its values.
 */
#include "app/view/gantt/CGanttSheet.h"

#include <wx/bookctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/gantt/CGanttDate.h"
#include "model/core/TextIds.h"

CGanttSheet::CGanttSheet(wxWindow* parent, DGGantt& chart, const std::wstring& caption, bool noUndo) {
  Create(parent, wxID_ANY, caption);
  m_page = new CGanttDate(GetBookCtrl());
  m_page->SetFlags(noUndo, false);
  m_page->SetChart(&chart);
  GetBookCtrl()->AddPage(m_page, LoadResString(TextIds::Gantt::kPageTitle), true);
  CreateButtons(wxOK | wxCANCEL);
  LayoutDialog();
  Bind(wxEVT_BUTTON, &CGanttSheet::OnOK, this, wxID_OK);
}

bool CGanttSheet::Confirm() { return m_page->ApplyOK(); }

void CGanttSheet::OnOK(wxCommandEvent&) {
  if (Confirm()) EndModal(wxID_OK);
}
