// The pages and library shapes that diagram conversions and the Gantt
// import start from.
#include <string>

#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/LanguageText.h"
#include "model/document/support/LibraryShapePlacement.h"
#include "model/gantt/DGGantt.h"
#include "model/render/DGView.h"

namespace {

// A new page shows its middle this many pixels lower.
constexpr int kScrollAboveMiddle = 2;

}  // namespace

DGPage* DGDocument::CreateNewPage() {
  if (!m_pView) return nullptr;
  DGPage* page = NewPage(GetLanguageText(TextIds::Shell::kPageName) + L"-" + std::to_wstring(GetPagesCount() + 1));
  InsertPage(page, GetPagesCount());
  const Gdiplus::Size total = page->GetPageTotalSize();
  const CRect client = m_pView->GetClientRect();
  page->SetScrollPoint(
      Gdiplus::Point((total.Width - client.Width()) / 2, (total.Height - client.Height()) / 2 - kScrollAboveMiddle));
  return page;
}

DGGantt* DGDocument::CreateGanttFromLib() {
  DGPage* page = m_pView ? GetActivePage() : nullptr;
  if (!page) return nullptr;
  std::string extra;
  const std::string text = LibraryShapePlacement::ShapeText(*m_pView, "Project\\Gantt", "Gantt", extra);
  DGItem* item = LibraryShapePlacement::Build(*page, text, extra);
  DGGantt* chart = item ? item->ObjToGantt() : nullptr;
  if (!chart) {
    delete item;
    return nullptr;
  }
  LibraryShapePlacement::AddToPage(*page, *chart);
  chart->ApplyDefaultTheme();
  chart->UpdateOutline(true);
  LibraryShapePlacement::MovePinToPageCentre(*page, *chart);
  chart->UpdateLocalStr();
  return chart;
}
