#pragma once
// A page's orientation, recorded before the user turns the page; every undo
// and redo turns it back to the recorded orientation, re-files the page's
// items and centres the view. It needs the document's view.
#include "model/undo/PageAction.h"

class PageOritationAction : public PageAction {
 public:
  // Records nothing without a document or a page.
  PageOritationAction(DGDocument* document, DGPage* page);

 protected:
  bool Perform() override { return Swap(); }
  bool Revert() override { return Swap(); }

 private:
  bool Swap();

  bool m_portrait = false;
};
