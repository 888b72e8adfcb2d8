#pragma once
// The base of the steps on the document's pages: the page it is about, by
// ID, and the rule that every undo and redo that changes the document
// marks it modified. A derived step says what Perform (the first Execute
// and every redo) and Revert (every undo) do; the snapshot steps, which
// exchange a recorded state with the live one, do the same in both.
#include <string>

#include "model/undo/Action.h"

class DGPage;

class PageAction : public Action {
 public:
  // The page is the document's active one, when it has one.
  PageAction(DGDocument* document, std::wstring name);

  bool Execute() final { return Marked(Perform()); }
  bool UnExecute() final { return Marked(Revert()); }

 protected:
  // True when done; the base itself does nothing.
  virtual bool Perform() { return true; }
  virtual bool Revert() { return true; }

  // The first page of the document with the step's page ID; null when none.
  DGPage* FindPage() const;
  int PageCount() const;
  // Has the operation assistant follow a page whose size changed, outside
  // every undo step: its items are re-filed and its dependents re-evaluated.
  static void FollowResize(DGPage& page);

  unsigned long m_pageID = 0;

 private:
  // Marks the document modified when done.
  bool Marked(bool done) const;
};
