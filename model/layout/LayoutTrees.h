#pragma once
// What the automatic layouts share about the trees they lay out.
#include <vector>

class DGItem;

// The top shapes of the nodes' trees, each once, in the order of the nodes;
// null nodes are passed over.
std::vector<DGItem*> TreeTops(const std::vector<DGItem*>& nodes);
// The top shapes of the trees that the selection's members of the layout's
// kind belong to, each once however many of a tree's members are selected.
std::vector<DGItem*> SelectedTreeTops(DGItem& selection, bool (*isMember)(const DGItem&));
