#include "model/undo/TextReplaceAction.h"

#include <utility>

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/PageLayouts.h"
#include "model/render/DGView.h"
#include "model/undo/ItemStepHelpers.h"

TextReplaceAction::TextReplaceAction(DGPage* page, std::wstring find, std::wstring replacement, std::wstring name)
    : Action(std::move(name), ItemSteps::DocumentOf(page)) {
  if (!GetDocument()) return;
  m_pageID = page->GetID();
  m_find = std::move(find);
  m_replacement = std::move(replacement);
}

bool TextReplaceAction::UnExecute() {
  DGDocument* document = GetDocument();
  DGPage* page = document ? document->GetPageByID(m_pageID) : nullptr;
  if (!page) return false;
  page->ReplaceTextStr(m_find, m_replacement);
  // Topics whose texts grew or shrank take their places again, without a
  // step of their own: the replay must not file steps.
  PageLayouts::ReLayoutMindMapsAfterTheme(page);
  if (DGView* view = document->GetDGView()) view->ViewInvalidateClient(DGView::kRepaintPage, true, false);
  std::swap(m_find, m_replacement);
  document->SetModified(true);
  return true;
}
