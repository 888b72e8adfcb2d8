/*
 * Permutes the document's pages and trades their names, each pass leaving in the members what the
 * opposite pass needs. A rejected order or name count leaves m_order empty, which makes Swap fail.
 * Names belong to positions in the new order, so they are exchanged after Swap on the way there
 * and before it on the way back.
 */
#include "model/undo/ReorderPageAction.h"

#include <algorithm>
#include <utility>

#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/undo/StepNames.h"

namespace {

// Entry n is the position of n in the order; shorter than the order when
// the order is no permutation of 0 ... size - 1.
std::vector<int> Inverse(const std::vector<int>& order) {
  // For 2, 0, 1 the result is 1, 2, 0: the value 0 stands at position 1, 1 at 2 and 2 at 0. For 0,
  // 0, 1 the value 2 is missing and just two entries come out.
  std::vector<int> inverse;
  for (int n = 0; n < static_cast<int>(order.size()); ++n) {
    const auto found = std::find(order.begin(), order.end(), n);
    if (found != order.end()) inverse.push_back(static_cast<int>(found - order.begin()));
  }
  return inverse;
}

}  // namespace

ReorderPageAction::ReorderPageAction(DGDocument* document, const std::vector<int>& order, int activeIndex,
                                     std::vector<std::wstring> names)
    : PageAction(document, StepNames::Load(TextIds::Steps::kReorderPages)), m_activeIndex(activeIndex) {
  if (!document || static_cast<int>(order.size()) != PageCount() || Inverse(order).size() != order.size()) return;
  if (!names.empty() && names.size() != order.size()) return;
  m_order = order;
  m_names = std::move(names);
  m_pageIDs = PageIDs();
  document->SetModified(true);
}

std::vector<unsigned long> ReorderPageAction::PageIDs() const {
  std::vector<unsigned long> ids;
  for (const DGPage* page : GetDocument()->GetPages()) ids.push_back(page ? page->GetID() : 0);
  return ids;
}

bool ReorderPageAction::Swap() {
  DGDocument* document = GetDocument();
  if (m_order.empty() || PageIDs() != m_pageIDs) return false;
  const int active = document->GetActivePageIndex();
  if (!document->ReOrder(m_order)) return false;
  // The inverse of the inverse is the first order again, so the same code serves undo and redo.
  m_order = Inverse(m_order);
  m_pageIDs = PageIDs();
  document->SetActivePageIndex(m_activeIndex);
  m_activeIndex = active;
  return true;
}

bool ReorderPageAction::SwapNames() {
  DGDocument* document = GetDocument();
  DGView* view = GetView();
  for (int index = 0; index < static_cast<int>(m_names.size()); ++index) {
    DGPage* page = document->GetPageByIndex(index);
    if (!page) return false;
    std::wstring name = page->GetName();
    page->SetName(m_names[index]);
    if (view) view->RenamePageLabel(index, m_names[index]);
    m_names[index] = std::move(name);
  }
  return true;
}
