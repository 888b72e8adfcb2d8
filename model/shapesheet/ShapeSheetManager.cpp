// The grid's blocks, its extent and its hit tests.
#include "model/shapesheet/ShapeSheetManager.h"

#include <algorithm>

#include "model/core/DGItem.h"

namespace {

constexpr int kBlockGap = 5;

}  // namespace

// A null item or a multiple selection is turned away before anything changes, so the former item
// and blocks stay. Nothing is cleared here either: to rebuild, call ClearSheetBlock first, or new
// blocks are added below the old ones. The order of the calls is the order of the blocks down the
// grid.
void ShapeSheetManager::InitSheet(DGItem* item) {
  if (!item || item->GetObjectType() == eObjMulSel) return;
  m_item = item;
  InitConnectorPort(*item);
  InitTransformBlock(*item);
  InitConnectPointsBlock(*item);
  InitUserDefine(*item);
  InitCustomProperties(*item);
  InitActionBlock(*item);
  InitHyperLinkBlock(*item);
  InitControlBlock(*item);
  InitVariableBlock(*item);
  InitGeometryBlock(*item);
  InitProtectionBlock(*item);
  InitMiscBlock(*item);
  InitGroupBlock(*item);
  InitEvent(*item);
  InitTextBlock(*item);
}

// The current selection points into the blocks, so both go together. The item is kept, which lets
// UpdateSheet build again from it.
void ShapeSheetManager::ClearSheetBlock() {
  m_blocks.clear();
  m_current.Clear();
}

void ShapeSheetManager::UpdateSheet() {
  ClearSheetBlock();
  InitSheet(m_item);
}

SheetBlock& ShapeSheetManager::AppendBlock(SheetBlock::Block_Type type, int width) {
  auto block = std::make_unique<SheetBlock>(type, width);
  if (!m_blocks.empty()) {
    const SheetBlock& last = *m_blocks.back();
    // The top is worked out once, from the last block's present height: a top of 45 and a height
    // of 60 put the next block at 110. Nothing here moves it if the block above grows later.
    block->SetTop(last.GetTop() + last.GetHeight() + kBlockGap);
  }
  m_blocks.push_back(std::move(block));
  return *m_blocks.back();
}

// The manager keeps ownership, and the pointer is good only until the blocks are cleared. An index
// outside the list gives null.
SheetBlock* ShapeSheetManager::GetBlockAt(int index) const {
  return index >= 0 && index < GetBlockNum() ? m_blocks[index].get() : nullptr;
}

bool ShapeSheetManager::IsExistBlock(SheetBlock::Block_Type type) const {
  return std::any_of(m_blocks.begin(), m_blocks.end(),
                     [type](const std::unique_ptr<SheetBlock>& block) { return block->GetBlockType() == type; });
}

int ShapeSheetManager::GetWidth() const {
  int width = 0;
  for (const std::unique_ptr<SheetBlock>& block : m_blocks) width = std::max(width, block->GetWidth());
  return width;
}

// One gap is counted up front and one with each block: heights of 40 and 60 give 5 + 45 + 65 =
// 115, and an empty grid gives 5.
int ShapeSheetManager::GetHeight() const {
  int height = kBlockGap;
  for (const std::unique_ptr<SheetBlock>& block : m_blocks) height += kBlockGap + block->GetHeight();
  return height;
}

bool ShapeSheetManager::GetSheetItemAt(int x, int y, bool exact) {
  m_current.Clear();
  for (const std::unique_ptr<SheetBlock>& block : m_blocks) {
    if (block->IsPtInBlock(x, y) && block->GetItemAt(x, y, m_current, exact)) {
      // The focus is taken from the current selection, so this has to follow the GetItemAt call
      // that fills it.
      SetShapeFocus();
      return true;
    }
  }
  return false;
}

// Answers into the caller's hit alone, leaving the current selection and the view's mark as they
// are.
bool ShapeSheetManager::GetSheetItemAt(int x, int y, SelectedItem& hit) const {
  hit.Clear();
  for (const std::unique_ptr<SheetBlock>& block : m_blocks)
    if (block->IsPtInBlock(x, y) && block->GetItemAt(x, y, hit, false)) return true;
  return false;
}

void ShapeSheetManager::ResizeItemColumn(int delta) {
  if (m_current.block) m_current.block->ResizeColumn(delta, m_current.row, m_current.column);
}
