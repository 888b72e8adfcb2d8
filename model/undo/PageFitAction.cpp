/*
 * Combines two steps into one: a page set-up step and an item change step, both built in the
 * constructor from the state before the fit. The calls here only forward to them, in opposite
 * orders for redo and undo.
 */
#include "model/undo/PageFitAction.h"

#include <vector>

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/PageChangeAction.h"
#include "model/undo/UndoBpShape.h"

namespace {

// Every item standing directly in a layer of the page, the background's
// too: the fit moves them all.
std::vector<DGItem*> ItemsOfLayers(DGPage& page) {
  std::vector<DGItem*> items;
  for (DGObject* child = page.GetFirstChild(); child; child = child->GetNext()) {
    DGLayer* layer = child->ObjToLayer();
    if (!layer) continue;
    for (DGObject* node = layer->GetFirstChild(); node; node = node->GetNext())
      if (DGItem* item = node->ObjToItem()) items.push_back(item);
  }
  return items;
}

}  // namespace

// The name is copied, not moved, because the base and both inner steps each need it.
PageFitAction::PageFitAction(DGDocument* document, DGPage* page, std::wstring name)
    : Action(name, document),
      m_setUp(std::make_unique<PageChangeAction>(document, page, name)),
      m_items(std::make_unique<DGItemChangeAction>(page, name)) {
  if (page) m_items->AddBackupItems(ItemsOfLayers(*page), UndoBpShape::kReplaced);
}

PageFitAction::~PageFitAction() = default;

// The second part runs only if the first succeeded; UnExecute follows the same rule.
bool PageFitAction::Execute() { return m_setUp->Execute() && m_items->Execute(); }

bool PageFitAction::UnExecute() { return m_items->UnExecute() && m_setUp->UnExecute(); }
