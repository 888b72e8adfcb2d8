#pragma once
// The commands that change the document's page list, each one undo step.
// The page steps call the document's page-tab callbacks back, so a view's
// tabs follow every step, its undo and its redo.
#include <string>
#include <vector>

class DGDocument;
class DGPage;

namespace PageListEdit {

// A page of that name after the active one; with two pages or more it
// takes over the active page's own settings (size, paper, unit, scale,
// grid and the rest, not its layers or shapes), while a single page may
// still have the set-up a new document starts with, so the new page keeps
// the default one. Returns the new page.
DGPage* AddPage(DGDocument& document, const std::wstring& name);

// The step records the name before the change and is filed, not run.
void RenamePage(DGDocument& document, DGPage& page, const std::wstring& name);

void RemovePage(DGDocument& document, int index);

// New position i gets the page from position order[i], the page then at
// `activeIndex` becomes active and, when names are given (one per page),
// the page at position i takes names[i]. An order that is no permutation
// of the positions, or names of another count, change nothing and file
// no step.
void ReorderPages(DGDocument& document, const std::vector<int>& order, int activeIndex,
                  std::vector<std::wstring> names);

}  // namespace PageListEdit
