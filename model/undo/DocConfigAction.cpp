/*
 * Copies the whole document configuration when built and swaps it with the document's on each
 * pass, so undo and redo are the same operation.
 */
#include "model/undo/DocConfigAction.h"

#include <utility>

#include "model/document/DGDocument.h"
#include "model/document/page/LineJumps.h"
#include "model/render/DGView.h"

DocConfigAction::DocConfigAction(DGDocument* document, std::wstring name, eDocConfigFlag flag)
    : Action(std::move(name), document), m_flag(flag) {
  if (document) m_settings = document->GetDocConfig();
}

bool DocConfigAction::Swap() {
  DGDocument* document = GetDocument();
  if (!document) return false;
  std::swap(document->GetDocConfig(), m_settings);
  // Runs after the swap, so that the jumps are rebuilt with the settings now in force.
  if (m_flag == eDocConfigLineJumps)
    for (int i = 0; i < document->GetPagesCount(); ++i) LineJumps::SpawnAll(document->GetPageByIndex(i));
  if (DGView* view = GetView()) view->RefreshPageInfo(DGView::kRefreshPageSize);
  document->SetModified(true);
  return true;
}
