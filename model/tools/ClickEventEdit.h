#pragma once
// What a click on a shape does, as the click event dialog stores it, apart
// from any window: the formula of the item's EventClick cell, written as
// one undo step that records the item whole.
#include <string>

class DGItem;

namespace ClickEventEdit {

// The formula in the cell, or no formula for an empty one. False, recording
// nothing, when the cell holds that formula already.
bool SetClickFormula(DGItem& item, const std::string& formula, const std::wstring& stepName);

}  // namespace ClickEventEdit
