/*
 * Fixes the step's page while it is constructed, so a later change of active page doesn't affect
 * it.
 */
#include "model/undo/LayerAction.h"

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"

LayerAction::LayerAction(DGDocument* document, std::wstring name) : Action(std::move(name), document) {
  const DGPage* page = document ? document->GetActivePage() : nullptr;
  if (page) m_pageID = page->GetID();
}
