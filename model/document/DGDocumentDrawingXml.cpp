// Opening another program's XML drawing, imported into a document of its
// own and handed over only when the import finished; the hand-over serves
// every import.
#include <string>
#include <vector>

#include "model/core/RefPtr.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/import/DrawingXmlImport.h"
#include "model/import/ForeignFormulaRules.h"

bool DGDocument::LoadFromDrawingXml(const std::wstring& path) {
  DGDocument imported;
  DrawingXmlImport reader;
  if (!reader.BuildFromFile(path, &imported)) return false;
  TakeImportedPages(imported);
  ForeignFormula::WriteParseLog(reader.GetParseLog());
  return true;
}

void DGDocument::TakeImportedPages(DGDocument& imported) {
  // Each page is held here while it passes from one document to the other.
  std::vector<RefPtr<DGPage>> pages;
  for (DGPage* page : imported.GetPages()) pages.emplace_back(page);
  imported.Clear();
  while (GetPagesCount() > 0) RemovePage(GetPagesCount() - 1);
  for (const RefPtr<DGPage>& page : pages) {
    page->SetDocument(this);
    InsertPage(page.get(), GetPagesCount());
  }
  if (pages.empty()) return;
  RestoreActivePageIndex(0);
  SetActivePageIndex(0);
}
