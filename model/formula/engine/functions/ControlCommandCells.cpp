// The helpers that the control commands of SHAPECMD share.
#include <cmath>
#include <sstream>

#include "model/core/DGItem.h"
#include "model/formula/engine/functions/ControlCommands.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace ControlCommands {

DGVariant* UserRow(DGItem& item, const char* name) { return item.GetUserSheet().GetByName(name, true); }

bool SegmentCount(DGItem& item, int& n) {
  // Without the row n stays untouched, so callers set it to 0 beforehand.
  const DGVariant* row = UserRow(item, "SegAmout");
  if (!row) return false;
  n = row->Value.ResultInt();
  return true;
}

bool IsSegmentCount(int n) { return n >= 0 && n <= kMaxSegments; }

std::string NumberText(float x) {
  std::ostringstream text;
  text << x;
  return text.str();
}

std::string HandleCell(const DGControl& handle, const char* cell) { return "Controls." + handle.Name + "." + cell; }

void SetSizeRatio(FFloat& cell, const char* size, float sizeValue) {
  if (sizeValue == 0) return;
  const float ratio = cell.ResultFloat() / sizeValue;
  // A tiny size can overflow the ratio to infinity, which must not get into a formula's text.
  if (!std::isfinite(ratio)) return;
  // A value of 20 at a Width of 100 gives "Width*0.2".
  cell.SetFormula(std::string(size) + "*" + NumberText(ratio));
}

DGControl& AddHandle(DGItem& item) {
  // Callers fill in the new handle's cells first and then call BuildDeps on it.
  DGControl* handle = item.GetControlSheet().AutoAddControl();
  handle->SetMaster(&item);
  return *handle;
}

void KeepHandles(DGItem& item, int keep) {
  DGControlSheet& handles = item.GetControlSheet();
  // DivideSegments passes -1 for a count of 0; unclamped, the loop would go on deleting from an
  // empty sheet.
  const int target = keep < 0 ? 0 : keep;
  while (handles.GetCount() > target) handles.DeleteControl(handles.GetCount() - 1);
}

// Callers that have just assigned a value pass true, so that it is not recomputed.
void Propagate(FValue& cell, bool keep) { DGOpeAssist::UpdateSetValue(&cell, keep); }

void Refresh(DGItem& segment) {
  segment.UpdateTransform();
  segment._ForceUpdateText();
  segment.UpdateOutline(true);
}

}  // namespace ControlCommands
