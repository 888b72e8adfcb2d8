// Opening another program's XML drawing through its installed importer,
// and the hand-over of an import's pages, which serves every import.
#include <string>
#include <vector>

#include "model/core/RefPtr.h"
#include "model/document/DGDocument.h"
#include "model/document/DrawingXmlReader.h"
#include "model/document/page/DGPage.h"

bool DGDocument::LoadFromDrawingXml(const std::wstring& path) { return DrawingXmlReader::Open(*this, path); }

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
