// The new page that diagram conversions draw on.
#include <string>

#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/LanguageText.h"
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
