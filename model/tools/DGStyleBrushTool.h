#pragma once
// The format painter: copies the shape format (line, fill and effect) of
// one item to another with one click. Its activation picks up the format
// of the selected item (or the document's default quick style when
// nothing is selected), the next click applies it to the clicked item as
// one undo step, and every release hands control back to the tool that was
// current before. With a multiple selection the reference item's format
// goes to every other member at once and the previous tool returns
// without a click.
#include "model/render/ShapeFormat.h"
#include "model/tools/DGSelectTool.h"

class DGStyleBrushTool : public DGSelectTool {
 public:
  explicit DGStyleBrushTool(DGToolSet* toolSet);

  bool SetActive() override;
  // The pointer tool's cursor, with the one over an item replaced by the
  // painter's.
  DGCursor_Style GetCursorStyle(Gdiplus::PointF point, unsigned keys) override;
  void LButtonUp(Gdiplus::PointF point, unsigned keys) override;

  const ShapeFormat& GetPickedFormat() const { return m_picked; }

 protected:
  // A drag is a click for the painter: nothing moves under it.
  void ProcessMouseMove(Gdiplus::PointF /*point*/, unsigned /*keys*/) override {}

 private:
  // Files the step for the item (and its members) and gives the targets
  // the picked format; without a document no step is filed.
  void ApplyPicked(DGItem& item, const std::vector<DGItem*>& targets);
  // The picked format the document's new items would take.
  void PickDefaultQuickStyle();

  ShapeFormat m_picked;
  // The activation applied the format to a multiple selection already.
  bool m_applied = false;
};
