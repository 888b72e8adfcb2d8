#include "model/undo/ChangeActiveLayerAction.h"

#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/render/ViewToolHost.h"
#include "model/undo/ItemStepHelpers.h"
#include "model/undo/StepNames.h"

namespace {

// The layer shows in the whole view's overlay; nothing is erased.
constexpr unsigned kLayerRepaintLevel = 2;

}  // namespace

ChangeActiveLayerAction::ChangeActiveLayerAction(DGDocument* document, int layerIndex)
    : LayerAction(document, std::wstring()), m_layerIndex(layerIndex) {
  SetText(StepNames::Load(TextIds::Steps::kChangeActiveLayer));
}

bool ChangeActiveLayerAction::UnExecute() {
  DGPage* page = ItemSteps::FindPage(GetDocument(), m_pageID);
  if (!page || m_layerIndex < 0 || m_layerIndex >= page->GetLayerNums()) return false;
  const int previous = page->GetActiveLayerIndex();
  DGLayer* layer = page->GetLayerByIndex(m_layerIndex);
  if (layer) page->SetActiveLayer(layer);
  DGView* view = GetView();
  // The tool set keeps the layer its tools add to and select in.
  if (ViewToolHost* tools = view ? view->GetToolHost() : nullptr) {
    tools->NotifyLayerChanged(page->GetActiveLayer());
    view->ViewInvalidateClient(kLayerRepaintLevel, false, false);
  }
  m_layerIndex = previous;
  GetDocument()->SetModified(true);
  return true;
}
