/*
 * Holds the page by ID and looks it up afresh on each run, and passes every result of Perform and
 * Revert through one place that sets the modified flag.
 */
#include "model/undo/PageAction.h"

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ItemStepHelpers.h"

PageAction::PageAction(DGDocument* document, std::wstring name) : Action(std::move(name), document) {
  if (const DGPage* page = document ? document->GetActivePage() : nullptr) m_pageID = page->GetID();
}

DGPage* PageAction::FindPage() const { return ItemSteps::FindPage(GetDocument(), m_pageID); }

int PageAction::PageCount() const { return GetDocument() ? GetDocument()->GetPagesCount() : 0; }

void PageAction::FollowResize(DGPage& page) {
  // The page itself is the object of the operation, which starts, updates and finishes here in one
  // go.
  DGOpeAssist::StartOperator(&page, eMsgSize, true, 0);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
}

bool PageAction::Marked(bool done) const {
  if (done) GetDocument()->SetModified(true);
  return done;
}
