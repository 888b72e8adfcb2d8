#pragma once
// Puts the document's pages in a new order, made for ActionManager::DoAction:
// new position i gets the page from position order[i], and the page at the
// active index becomes active. Undo applies the inverse order and makes
// the page active again that was active before.
//
// The step keeps the IDs of the pages in the order it applies to. When the
// document's list is no longer that one (pages went or came meanwhile), or
// the order is no permutation of the positions, the step fails and leaves
// the list as it is: no page is lost or listed twice.
//
// Names given with the order are part of the step: after the reorder the
// page at position i takes names[i], and undo gives every page its old
// name back before the old order returns.
#include <string>
#include <vector>

#include "model/undo/PageAction.h"

class ReorderPageAction : public PageAction {
 public:
  // Records nothing for an order that is no permutation of the positions.
  // Names, when given, must be one per page; other counts record nothing.
  ReorderPageAction(DGDocument* document, const std::vector<int>& order, int activeIndex,
                    std::vector<std::wstring> names = {});

 protected:
  bool Perform() override { return Swap() && SwapNames(); }
  bool Revert() override { return SwapNames() && Swap(); }

 private:
  // Applies the order, then records its inverse and the active index
  // it replaced.
  bool Swap();
  std::vector<unsigned long> PageIDs() const;
  // Exchanges the kept names with the pages' names by position; the tabs
  // follow.
  bool SwapNames();

  std::vector<int> m_order;
  int m_activeIndex;
  std::vector<unsigned long> m_pageIDs;
  std::vector<std::wstring> m_names;
};
