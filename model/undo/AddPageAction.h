#pragma once
// Adds a new page at a position, made for ActionManager::DoAction. The step
// makes the page when it is made and holds it for as long as it lives: undo
// takes it out of the document, redo puts the same page back.
#include <string>

#include "model/core/RefPtr.h"
#include "model/undo/PageAction.h"

class AddPageAction : public PageAction {
 public:
  // A page of that name for an index within 0 ... page count; nothing is
  // made otherwise, and the step fails.
  AddPageAction(DGDocument* document, const std::wstring& name, int index);
  ~AddPageAction() override;

 protected:
  bool Perform() override;
  // Takes out the page at the index only when it is the step's own.
  bool Revert() override;

 private:
  RefPtr<DGPage> m_page;
  int m_index;
};
