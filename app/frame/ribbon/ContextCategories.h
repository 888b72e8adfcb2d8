#pragma once
// Which contextual categories give way to each other: the categories of a
// selected object share the ribbon. The context ids are the view's.
#include <vector>

#include "app/view/events/ContextCategoryEvent.h"

// The contextual categories that showing this one hides; none for the
// drawing tools and for the categories of a diagram kind.
std::vector<int> ContextCategoriesHiddenBy(int contextId);
