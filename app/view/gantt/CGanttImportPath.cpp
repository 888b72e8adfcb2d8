/*
 * Passes the chosen file on to the mapping page, whose result, 0 or a text id, comes back
 * unchanged, and lets the wizard show refusals.
 */
#include "app/view/gantt/CGanttImportPath.h"

#include "app/view/gantt/CGanttImportData.h"
#include "app/view/gantt/CGanttImportWz.h"
#include "model/core/TextIds.h"

CGanttImportPath::CGanttImportPath(CGanttImportWz& sheet)
    : TableSourcePage(&sheet, TextIds::Gantt::kGanttImportPathTitle), m_sheet(sheet) {}

unsigned CGanttImportPath::TakeSource(const std::wstring& path) {
  return m_sheet.GetDataPage()->ReadImportSource(path);
}

void CGanttImportPath::Refuse(const std::wstring& message) { m_sheet.Refuse(message); }
