#pragma once
// Makes the page at a position the active one, made for
// ActionManager::DoAction; undo makes the page active again that was
// active before, redo the step's page.
#include "model/undo/PageAction.h"

class ChangeActivePageAction : public PageAction {
 public:
  ChangeActivePageAction(DGDocument* document, int index);

 protected:
  bool Perform() override { return Swap(); }
  bool Revert() override { return Swap(); }

 private:
  // Activates the recorded position and records the one it replaced; false
  // for a position outside the page list.
  bool Swap();

  int m_index;
};
