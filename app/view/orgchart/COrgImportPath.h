#pragma once
// The org-chart wizard's first page: the table file to import.
#include "app/view/TableSourcePage.h"

class COrgImportData;

class COrgImportPath : public TableSourcePage {
 public:
  explicit COrgImportPath(COrgImportData& sheet);

 protected:
  unsigned TakeSource(const std::wstring& path) override;
  void Refuse(const std::wstring& message) override;

 private:
  COrgImportData& m_sheet;
};
