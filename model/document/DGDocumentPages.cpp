// Pages entering, leaving and changing places in the document.
#include <algorithm>

#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/LanguageText.h"
#include "model/render/DGView.h"

namespace {

// A new layer of the page named `name`, appended after its last child.
DGLayer* AppendLayer(DGPage& page, const std::wstring& name) {
  DGLayer* layer = page.Create<DGLayer>("Layer").release();
  if (!layer) return nullptr;
  layer->SetName(name);
  page.AppendChild(layer, true);
  return layer;
}

// True when order holds every position 0 ... count - 1 exactly once.
bool IsPermutation(const std::vector<int>& order, size_t count) {
  if (order.size() != count) return false;
  std::vector<bool> seen(count, false);
  for (const int position : order) {
    if (position < 0 || static_cast<size_t>(position) >= count || seen[static_cast<size_t>(position)]) return false;
    seen[static_cast<size_t>(position)] = true;
  }
  return true;
}

}  // namespace

DGPage* DGDocument::NewPage(const std::wstring& name) {
  auto* page = new DGPage(this);
  const unsigned long id = page->GetUniqueID();
  page->SetID(static_cast<ShapeID>(id));
  if (page->GetPage() && id != 0) page->BindObjectToID(page, id);
  page->SetMaster();
  page->BuildDependents();
  page->SetName(name);
  if (DGLayer* background = AppendLayer(*page, L"Background")) background->SetBackground(true);
  AppendLayer(*page, GetLanguageText(TextIds::Model::kLayerName) + L"-1");
  page->SetActiveLayerToFirstUserLayer();
  return page;
}

void DGDocument::InsertPage(DGPage* page, int index) {
  if (!page) return;
  index = std::clamp(index, 0, GetPagesCount());
  m_vecPages.insert(m_vecPages.begin() + index, page);
  if (m_pView) {
    m_pView->InsertPageLabel(index, page->GetName());
    SetActivePageIndex(index);
  }
  page->AddRef();
}

DGPage* DGDocument::InsertPage(const std::wstring& name, int index) {
  DGPage* page = NewPage(name);
  InsertPage(page, index);
  return page;
}

DGPage* DGDocument::AppendPage(const std::wstring& name) { return InsertPage(name, GetPagesCount()); }

DGPage* DGDocument::RemovePage(int index) {
  const int oldCount = GetPagesCount();
  if (index < 0 || index >= oldCount) return nullptr;
  DGPage* page = m_vecPages[static_cast<size_t>(index)];
  if (m_pView) m_pView->RemovePageLabel(index);
  m_vecPages.erase(m_vecPages.begin() + index);
  SetActivePageIndex(index == oldCount - 1 ? oldCount - 2 : index);
  // Without a view (or its tools) nothing above moved the active index: a
  // removed last page must not leave it past the end.
  if (m_nActivePage >= GetPagesCount() && GetPagesCount() > 0) m_nActivePage = GetPagesCount() - 1;
  if (page) page->Release();
  return page;
}

bool DGDocument::ReOrder(const std::vector<int>& order) {
  // Anything else would read outside the list or keep one page twice and
  // release it twice later.
  if (!IsPermutation(order, m_vecPages.size())) return false;
  std::vector<DGPage*> reordered;
  reordered.reserve(order.size());
  for (const int position : order) reordered.push_back(m_vecPages[static_cast<size_t>(position)]);
  m_vecPages = std::move(reordered);
  if (m_pView) m_pView->ReOrderPageLabel(order);
  return true;
}

void DGDocument::Clear() {
  std::vector<DGPage*> pages;
  pages.swap(m_vecPages);
  for (DGPage* page : pages)
    if (page) page->Release();
}
