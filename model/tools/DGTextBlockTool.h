#pragma once
// The text-block tool: treats the text block of a shape as an object of
// its own. A click selects a block, whose frame then carries eight resize
// handles and a rotation handle; the block is moved, resized (about its
// centre with Ctrl) and turned inside its shape, each drag one undo step.
// Without a selected block it works on items as the pointer tool does,
// except that a drag from an item or from empty page draws a new text box.
#include <functional>

#include "model/tools/DGSelectTool.h"

class DGText;

class DGTextBlockTool : public DGSelectTool {
 public:
  // Operate states of the text tools (besides the pointer tool's).
  static constexpr DGOperate_State kOperateDrawingTextBox = 22;
  static constexpr DGOperate_State kOperateOnOtherText = 23;
  static constexpr DGOperate_State kOperateOnSelectedText = 24;
  static constexpr DGOperate_State kOperateMovingText = 26;

  explicit DGTextBlockTool(DGToolSet* toolSet);

  // Ends the editing of the block selected before.
  void SelectObject(DGItem* item) override;
  bool SetActive() override;
  // The handles of the selected block, else those of the selected item.
  void UpdateOperatingCpts(bool show) override;
  DGCursor_Style GetCursorStyle(Gdiplus::PointF point, unsigned keys) override;
  void Draw(Gdiplus::Graphics& g) override;
  void LButtonDown(Gdiplus::PointF point, unsigned keys) override;
  void LButtonUp(Gdiplus::PointF point, unsigned keys) override;
  void PostLButtonUp(Gdiplus::PointF point, unsigned keys) override;

 protected:
  void ProcessMouseMove(Gdiplus::PointF point, unsigned keys) override;

 private:
  DGText* SelectedText() const;
  // Selects the block with its handles; null clears the selection.
  void SelectBlock(DGText* text);
  // The block when there is one, else the item itself.
  void SelectBlockOrItem(DGItem* item, DGText* text);
  // A point on the selected block or on its frame (4 page units wide).
  bool IsOnSelectedBlock(Gdiplus::PointF point) const;
  void PressWithSelectedBlock(Gdiplus::PointF point);
  // The click rules of a press on the selected item without a modifier.
  void ClickOnSelectedItem(Gdiplus::PointF point);
  // Ctrl or Shift on a member of a multiple selection takes it out.
  void LeaveSelectionAt(Gdiplus::PointF point);
  // Ctrl or Shift on another item adds it to the selection, making a
  // multiple selection of the selected block's item (or the selected item)
  // and it; nothing while nothing is selected.
  void JoinSelection(DGItem* item);
  void PressElsewhereForBlocks(Gdiplus::PointF point);
  // The pending change of the drag from the now point.
  void TrackMove();
  void TrackHandle(unsigned keys);
  // Files one undo step holding the selected block's item as it is, makes
  // the change and brings what depends on the block up to date. Nothing
  // is filed for a change that does nothing.
  void CommitBlockChange(unsigned nameID, const std::function<void(DGText&)>& change);
  void CommitHandleDrag();
  // The selected block's frame corners on the page as the pending change
  // would leave them.
  std::vector<Gdiplus::PointF> PendingFrame() const;

  DGText* m_pressedText = nullptr;
  Gdiplus::PointF m_textOffset;
  float m_scaleWidth = 0;
  float m_scaleHeight = 0;
  unsigned m_scaleHandle = 0;
  float m_turn = 0;
};
