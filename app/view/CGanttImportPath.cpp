/*
 * Has the wizard's data page read the source path it is given, and passes a refusal's message on
 * to the wizard.
 */
#include "app/view/CGanttImportPath.h"

#include "app/view/CGanttImportData.h"
#include "app/view/CGanttImportWz.h"

CGanttImportPath::CGanttImportPath(CGanttImportWz& sheet) : TableSourcePage(&sheet, kTitle), m_sheet(sheet) {}

unsigned CGanttImportPath::TakeSource(const std::wstring& path) {
  return m_sheet.GetDataPage()->ReadImportSource(path);
}

void CGanttImportPath::Refuse(const std::wstring& message) { m_sheet.Refuse(message); }
