// A page copied onto another through the clipboard, as the user copies and
// pastes: the user layer's items, then the background layer's.
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/ClipbdManager.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/render/ViewTool.h"

namespace {

// The page settings a copied page takes: size, scale, paper and the rest.
constexpr int kPageSettings = 0x60;

// The layer that holds the page's own drawing: the second one, or the only
// one; null on a page without layers.
DGLayer* UserLayer(const DGPage& page) {
  DGLayer* second = page.GetLayerNums() > 1 ? page.GetLayerByIndex(1) : nullptr;
  return second ? second : page.GetLayerByIndex(0);
}

void Activate(DGPage& page, DGLayer* layer) {
  if (layer) page.SetActiveLayer(layer);
}

std::vector<DGItem*> ItemsOf(const DGLayer* layer) {
  std::vector<DGItem*> items;
  for (DGObject* child = layer ? layer->GetFirstChild() : nullptr; child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) items.push_back(item);
  return items;
}

}  // namespace

void DGDocument::CopyPage(DGPage* target, DGPage* source, bool backgroundOnly) {
  ViewTool* tool = m_pView ? m_pView->GetActiveTool() : nullptr;
  if (!target || !source || !tool) return;
  target->Assign(*source, kPageSettings);
  DGLayer* sourceUser = UserLayer(*source);
  DGLayer* targetUser = UserLayer(*target);
  // The layer's items go from the source page, active while they are
  // copied, to the target page's layer. A layer without items is passed
  // over: an empty copy would paste what the clipboard held before.
  const auto copyLayer = [&](DGLayer* from, DGLayer* into) {
    const std::vector<DGItem*> items = ItemsOf(from);
    if (items.empty()) return;
    SetActivePage(source);
    Activate(*source, from);
    tool->SelectObjects(items);
    m_pClipbdManager->Copy(m_pView);
    SetActivePage(target);
    Activate(*target, into);
    m_pClipbdManager->Paste(m_pView, 0);
  };
  if (!backgroundOnly) copyLayer(sourceUser, targetUser);
  copyLayer(source->GetLayerByIndex(0), target->GetLayerByIndex(0));
  Activate(*source, sourceUser);
  Activate(*target, targetUser);
  SetActivePage(target);
  // The selection would point into the page left behind.
  tool->SelectObject(nullptr);
}
