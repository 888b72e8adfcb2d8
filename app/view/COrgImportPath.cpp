/*
 * Passes the page's results on to the shared COrgImportData: the path is stored there and refusals
 * are forwarded.
 */
#include "app/view/COrgImportPath.h"

#include "app/view/COrgImportData.h"

COrgImportPath::COrgImportPath(COrgImportData& sheet) : TableSourcePage(&sheet, kTitle), m_sheet(sheet) {}

unsigned COrgImportPath::TakeSource(const std::wstring& path) {
  m_sheet.path = path;
  return 0;
}

void COrgImportPath::Refuse(const std::wstring& message) { m_sheet.Refuse(message); }
