/*
 * Stores the chosen file's path in the sheet, for the next page to read, and shows refusals
 * through the wizard's own dialog.
 */
#include "app/view/orgchart/COrgImportPath.h"

#include "app/view/orgchart/COrgImportData.h"
#include "model/core/TextIds.h"

COrgImportPath::COrgImportPath(COrgImportData& sheet)
    : TableSourcePage(&sheet, TextIds::OrgChart::kOrgImportPathTitle), m_sheet(sheet) {}

unsigned COrgImportPath::TakeSource(const std::wstring& path) {
  m_sheet.path = path;
  return 0;
}

void COrgImportPath::Refuse(const std::wstring& message) { m_sheet.Refuse(message); }
