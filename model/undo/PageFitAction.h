#pragma once
// The page fitted to its drawing: the page takes a new size and every item
// moves so that the drawing stands in its middle. One step keeps both, the
// page's set-up and a before-image of every item on it, made before the
// fit and filed without being executed; undo and redo exchange them with
// the live page.
#include <memory>
#include <string>

#include "model/undo/Action.h"

class DGItemChangeAction;
class DGPage;
class PageChangeAction;

class PageFitAction : public Action {
 public:
  PageFitAction(DGDocument* document, DGPage* page, std::wstring name);
  ~PageFitAction() override;

  // The items come back where the set-up they were placed on is live.
  bool Execute() override;
  bool UnExecute() override;

 private:
  std::unique_ptr<PageChangeAction> m_setUp;
  std::unique_ptr<DGItemChangeAction> m_items;
};
