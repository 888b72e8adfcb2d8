#pragma once
// The base of the steps about the layers of one page: it remembers the page
// that was active in the document when the step was made. On its own it
// changes nothing and every execution succeeds.
#include <string>

#include "model/undo/Action.h"

class LayerAction : public Action {
 public:
  LayerAction(DGDocument* document, std::wstring name);

  bool Execute() override { return true; }
  bool UnExecute() override { return true; }

 protected:
  // 0 when the document had no active page.
  unsigned long m_pageID = 0;
};
