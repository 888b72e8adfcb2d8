/*
 * Works out which contextual tabs yield to a newly shown one, from fixed rules without stored
 * state.
 */
#include "app/frame/ribbon/ContextCategories.h"

#include <algorithm>

std::vector<int> ContextCategoriesHiddenBy(int contextId) {
  using namespace ContextIds;
  if (contextId == kPictureTools) return {kConnectorTools, kChart, kTable, kDrawingTools};
  const std::vector<int> objectKinds = {kConnectorTools, kChart, kTable};
  if (std::find(objectKinds.begin(), objectKinds.end(), contextId) == objectKinds.end()) return {};
  // For kTable the result is kPictureTools, kConnectorTools, kChart, kDrawingTools.
  std::vector<int> hidden = {kPictureTools};
  std::copy_if(objectKinds.begin(), objectKinds.end(), std::back_inserter(hidden),
               [contextId](int other) { return other != contextId; });
  hidden.push_back(kDrawingTools);
  return hidden;
}
