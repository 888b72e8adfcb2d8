#pragma once
// The text tool: edits text blocks in place. A click on a text block edits
// it with all its text selected, a click into a table cell edits the cell,
// and a drag on empty page or on an item draws the frame of a new text box
// (object type 0x3004) whose block is edited at once. The tool shows no
// handles; while a block is edited, presses inside its editing outline are
// the editor's.
#include <optional>

#include "model/core/ShapeID.h"
#include "model/tools/DGSelectTool.h"

class DGText;

class DGTextTool : public DGSelectTool {
 public:
  // Operate states of the text tools (besides the pointer tool's).
  static constexpr DGOperate_State kOperateDrawingTextBox = 22;
  static constexpr DGOperate_State kOperateOnOtherText = 23;
  static constexpr DGOperate_State kOperateOnSelectedText = 24;
  static constexpr DGOperate_State kOperateOnTableCell = 63;
  static constexpr DGOperate_State kOperateOnSelectedTableCell = 64;

  explicit DGTextTool(DGToolSet* toolSet);

  // Selects the item and edits its first text block; the item is never
  // marked selected. Ends the editing of the text selected before.
  void SelectObject(DGItem* item) override;
  bool SetActive() override;
  // Keeps the selected text for the next activation.
  void LostActive() override;
  void UpdateOperatingCpts(bool /*show*/) override {}
  DGCursor_Style GetCursorStyle(Gdiplus::PointF point, unsigned keys) override;
  void Draw(Gdiplus::Graphics& g) override;
  void LButtonDown(Gdiplus::PointF point, unsigned keys) override;
  void LButtonUp(Gdiplus::PointF point, unsigned keys) override;
  void LButtonDblClk(Gdiplus::PointF /*point*/, unsigned /*keys*/) override {}

 protected:
  void ProcessMouseMove(Gdiplus::PointF point, unsigned keys) override;

 private:
  // A text block known by the IDs of its page, its owner and itself, so
  // that a block deleted meanwhile is found missing instead of used.
  struct KeptText {
    ShapeID pageID = 0;
    ShapeID ownerID = 0;
    int textID = 0;
  };

  // Selects the block and edits it with all its text selected, unless its
  // owner is locked against text edits.
  void EditText(DGText* text);
  // The text kept from the last activation, when it is still on the
  // active page; forgotten otherwise.
  DGText* KeptTextOnPage();
  // The first item under the point, from the top one downwards, that
  // carries a text block; null when none does.
  DGItem* TextCarrierAt(Gdiplus::PointF point, DGItem* top);
  // Edits the cell of the table under the now point; false for anything
  // but a table with a cell there.
  bool EditCellAt(DGItem* item);

  DGText* m_pressedText = nullptr;
  std::optional<KeptText> m_keptText;
  // Set while SelectText selects the block's owner, which must not start
  // editing the owner's first block instead.
  bool m_selectingText = false;
};
