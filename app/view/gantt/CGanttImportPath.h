#pragma once
// The Gantt import wizard's first page: the table file. Next reads it, and
// stays on the page with a message when it is unreadable or too large.
#include "app/view/TableSourcePage.h"

class CGanttImportWz;

class CGanttImportPath : public TableSourcePage {
 public:
  explicit CGanttImportPath(CGanttImportWz& sheet);

 protected:
  // Read here, so that a source that cannot be imported keeps the user on
  // the page where another one is chosen.
  unsigned TakeSource(const std::wstring& path) override;
  void Refuse(const std::wstring& message) override;

 private:
  CGanttImportWz& m_sheet;
};
