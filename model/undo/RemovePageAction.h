#pragma once
// Removes the page at a position, made for ActionManager::DoAction. While
// the page is out of the document the step holds it; undo puts the same
// page back at its place. A document keeps at least one page: a step that
// would remove the last records nothing and fails.
#include "model/core/RefPtr.h"
#include "model/undo/PageAction.h"

class RemovePageAction : public PageAction {
 public:
  RemovePageAction(DGDocument* document, int index);
  ~RemovePageAction() override;

 protected:
  bool Perform() override;
  bool Revert() override;

 private:
  // The index names a page and another one stays.
  bool CanRemove(int index) const;

  RefPtr<DGPage> m_page;
  int m_index = -1;
};
