#pragma once
// The document's own settings as the view's commands change them, each
// one undo step filed before the change so that it keeps the setting
// from before.
#include <functional>

class DGDocument;
class DGWatermark;

namespace DocumentSettingsEdit {

// The document's watermark as `change` leaves it.
void ChangeWatermark(DGDocument& document, const std::function<void(DGWatermark&)>& change);
void RemoveWatermark(DGDocument& document);

// The page numbers' style (0 none) and position.
void SetPageNumbering(DGDocument& document, int style, int position);

// The quick style (a cell of the quick style gallery) that new shapes
// take; false, with no step, for a style the gallery does not have.
bool SetDefaultQuickStyle(DGDocument& document, int style);

}  // namespace DocumentSettingsEdit
