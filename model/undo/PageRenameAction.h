#pragma once
// A page's name, recorded before the user renames the page; undo and redo
// exchange it with the page's and its tab follows.
#include <string>

#include "model/undo/PageAction.h"

class PageRenameAction : public PageAction {
 public:
  // Records nothing without a document or a page.
  PageRenameAction(DGDocument* document, DGPage* page);

 protected:
  bool Perform() override { return Swap(); }
  bool Revert() override { return Swap(); }

 private:
  bool Swap();

  std::wstring m_name;
};
