/*
 * Trades the page number style and position kept by the step with the document's, so that one
 * Switch serves both undo and redo.
 */
#include "model/undo/DocAction.h"

#include <utility>

#include "model/document/DGDocument.h"
#include "model/render/DGView.h"
#include "model/undo/ItemStepHelpers.h"

DocAction::DocAction(DGDocument* document, std::wstring name, Gdiplus::RectF /*unused*/)
    : Action(std::move(name), document) {
  if (!document) return;
  m_pageNumberStyle = document->GetPageNumberStyle();
  m_pageNumberPos = document->GetPageNumberPos();
}

bool DocAction::Switch() {
  DGDocument* document = GetDocument();
  if (!document) return false;
  // Both values are read before SetPageNumbering overwrites them; they become what the next switch
  // puts back.
  const int style = document->GetPageNumberStyle();
  const int position = document->GetPageNumberPos();
  document->SetPageNumbering(m_pageNumberStyle, m_pageNumberPos);
  m_pageNumberStyle = style;
  m_pageNumberPos = position;
  ItemSteps::RepaintWholeView(GetView());
  document->SetModified(true);
  return true;
}
