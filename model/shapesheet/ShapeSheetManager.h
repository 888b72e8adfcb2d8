#pragma once
// The shape sheet of one item as a grid: a vertical stack of blocks, one per
// section, each a list of rows of cells bound to the item's formula cells or
// showing fixed text. A window draws it, hit-tests it and calls its edits;
// every edit that changes the item's sections rebuilds the blocks, so that
// no cell outlives the formula cell it points at.
#include <memory>
#include <string>
#include <vector>

#include "model/formula/cells/FormulaResult.h"
#include "model/shapesheet/SelectedItem.h"
#include "model/shapesheet/SheetBlock.h"
#include "model/shapesheet/SheetUndoStep.h"

class DGItem;
class FValue;
namespace Gdiplus {
class Graphics;
}

class ShapeSheetManager {
 public:
  // Result codes of CheckFormulaValid besides those of the cells.
  static constexpr int kNoBoundCell = 0;
  static constexpr int kApplied = 1;
  static constexpr int kRefused = 2;
  static constexpr int kOutOfRange = 11;
  static constexpr int kUnformattable = 30;
  static constexpr int kNameTaken = 33;
  // A formula that reads its own cell or gives no finite number.
  static constexpr int kUnusable = FR_FormulaRefused;

  ShapeSheetManager() = default;
  ShapeSheetManager(const ShapeSheetManager&) = delete;
  ShapeSheetManager& operator=(const ShapeSheetManager&) = delete;

  // --- building ---
  // Appends the blocks of the item's sections; a null item or a multiple
  // selection does nothing.
  void InitSheet(DGItem* item);
  // Deletes every block and forgets the current cell.
  void ClearSheetBlock();
  // Rebuilds for the item last built (only clears when there is none).
  void UpdateSheet();
  // Blocks InitSheet leaves out, appended for a window that wants them
  // after InitSheet of the same item: a connector's line-jump numbers and
  // the item's alignment cells.
  void InitShapeLayoutBlock(DGItem& item);
  void InitAlignment(DGItem& item);

  int GetBlockNum() const { return static_cast<int>(m_blocks.size()); }
  SheetBlock* GetBlockAt(int index) const;
  bool IsSheetEmpty() const { return m_blocks.empty(); }
  bool IsExistBlock(SheetBlock::Block_Type type) const;
  // The width of the widest block; the height of the stack with its gaps.
  int GetWidth() const;
  int GetHeight() const;
  DGItem* GetItem() const { return m_item; }
  void ShowValue(bool show) { m_showValue = show; }
  bool GetShowValue() const { return m_showValue; }
  // Every block, with values or formulas as the flag says, and a frame
  // around the current cell when it takes text.
  void DrawSheet(Gdiplus::Graphics& graphics) const;

  // --- hit tests ---
  // The hit becomes the current cell, which the item's drawing view marks
  // (SetShapeFocus); whether a block's row was hit.
  bool GetSheetItemAt(int x, int y, bool exact);
  // The hit in non-exact mode without changing the current cell.
  bool GetSheetItemAt(int x, int y, SelectedItem& hit) const;
  SelectedItem* GetActiveSheetItem() { return &m_current; }
  const SelectedItem* GetActiveSheetItem() const { return &m_current; }
  // Marks on the item's drawing view what the current row stands for: a
  // text block's frame, a geometry row's end, a connection point or a
  // control; nothing for other rows.
  void SetShapeFocus();
  // Resizes the current cell's column by the distance dragged.
  void ResizeItemColumn(int delta);

  // --- cell edits ---
  // Applies typed text to the current cell: a formula, a row name or a
  // value kept outside the formula cells. One undo step for each edit that
  // takes; a refusal answers its code and changes nothing.
  int CheckFormulaValid(const std::wstring& text);

  // --- section and row operations, each one undo step ---
  bool AddBlocks(unsigned mask);
  // One section of the kind added, as AddBlocks does; false for geometry of
  // an item that is not a shape or a text block that cannot be attached.
  // A kind that adds nothing (another block, connection points or numbers
  // the item has) clears the current cell and answers true without a step.
  bool AddBlock(SheetBlock::Block_Type type);
  bool DeleteBlock();
  bool InsertRow(bool after);
  bool DeleteRow();
  // Replaces the current geometry row by a segment of the kind
  // (DGPathSegType) ending at the same point; false for a figure's first
  // move, a row of that kind already or a kind the grid does not make.
  bool ModifyRow(int kind);
  bool RowMoveUp() { return MoveRow(true); }
  // The current row is an infinite line, which the row commands leave alone.
  bool IsInfiniteLine() const;
  // Appends the shape data rows Description, Material, Manufacturer and
  // Model as texts.
  void StandardFormula();
  // Makes the current text block span its item, centred, even against
  // guarded formulas.
  void StandardBlock();
  bool RowMoveDown() { return MoveRow(false); }
  // Switches the item between line and box behaviour.
  bool LineOrBox();
  // Appends one action per entry of the current list field, each checked
  // while the user cell "Type" holds its index and setting it when chosen;
  // the user cell is added when missing. False for another row or field.
  bool ActionFromPro();

 private:
  // Appends a block of the type, placed below the last one.
  SheetBlock& AppendBlock(SheetBlock::Block_Type type, int width);
  void Finish(SheetBlock& block) { block.SuitableWidth(); }

  // The builders, one per kind of block, in the order InitSheet calls them.
  void InitConnectorPort(DGItem& item);
  void InitTransformBlock(DGItem& item);
  void InitConnectPointsBlock(DGItem& item);
  void InitUserDefine(DGItem& item);
  void InitCustomProperties(DGItem& item);
  void InitActionBlock(DGItem& item);
  void InitHyperLinkBlock(DGItem& item);
  void InitControlBlock(DGItem& item);
  void InitVariableBlock(DGItem& item);
  void InitGeometryBlock(DGItem& item);
  void InitProtectionBlock(DGItem& item);
  void InitMiscBlock(DGItem& item);
  void InitGroupBlock(DGItem& item);
  void InitEvent(DGItem& item);
  void InitTextBlock(DGItem& item);

  // The kinds of typed text.
  int SetFormulaText(const std::wstring& text);
  int SetRowName(const std::wstring& text);
  int SetTextValue(const std::wstring& text);
  // Puts the item back as the pending step recorded it, drops the step and
  // builds the grid again; the current cell is gone.
  void TakeBack();

  // One undo step around a change of the item's sections: the step records
  // the item as it is, the change answers whether it took; a change that
  // did not take files nothing. Rebuilds the grid either way.
  template <class Change>
  bool StructureStep(unsigned nameID, Change change) {
    DGItem& item = *m_item;
    sheet_step::Open(item, nameID);
    const bool took = change(item);
    sheet_step::Close(took);
    ClearSheetBlock();
    InitSheet(&item);
    return took;
  }
  bool MoveRow(bool up);
  // The answer of an addition that adds nothing.
  bool NothingToAdd() {
    m_current.Clear();
    return true;
  }

  std::vector<std::unique_ptr<SheetBlock>> m_blocks;
  SelectedItem m_current;
  DGItem* m_item = nullptr;
  bool m_showValue = false;
};
