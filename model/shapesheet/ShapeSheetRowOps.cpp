// Sections and rows of the item added, deleted and moved through the grid,
// each change one undo step; the grid is rebuilt after every change of the
// item's sections, so that no cell points at a row that is gone.
#include <memory>

#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariableSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGPathSegMoveTo.h"
#include "model/geometry/DGShape.h"
#include "model/shapesheet/ShapeSheetManager.h"
#include "model/text/DGText.h"

namespace {

// A row the grid made: its cells owned by the item, their references linked.
template <class Row>
Row* Adopted(Row* row, DGItem& item) {
  // A null row passes through untouched, so callers can hand over whatever an AutoAdd call gave
  // them. For a real row the owner is set before its references are linked.
  if (row) {
    row->SetMaster(&item);
    row->BuildDeps();
  }
  return row;
}

// A section from (0, 0) to the far corner, its end following the shape's size.
void AddDiagonalSection(DGShape& shape) {
  // The section pointer stays in use after AddPathSegList, because ownership, links and values are
  // settled only once the section belongs to the shape.
  auto* section = new DGPathSegList(&shape);
  section->AddTail(std::make_unique<DGPathSegMoveTo>(Gdiplus::PointF(0, 0), section, eJointCorner));
  auto line = std::make_unique<DGPathSegLineTo>(Gdiplus::PointF(0, 0), section, eJointCorner);
  // The end starts at (0, 0) and gets its real place from factors of 1 on width and height, so in
  // a shape 40 wide and 30 high it evaluates to (40, 30). The formulas are set while the line is
  // still held here, before it moves into the section.
  line->GetDGEndPt().X.SetWidthFormula(1, false);
  line->GetDGEndPt().Y.SetHeightFormula(1, false);
  section->AddTail(std::move(line));
  shape.AddPathSegList(section);
  // Order matters: owner first, then the links to the cells the formulas read, then evaluation,
  // which gives the line's end its coordinates.
  section->SetMaster(&shape);
  section->BuildDependents();
  section->EvaluateDataFormula();
}

// A text block over the whole item with the ID given.
std::unique_ptr<DGText> NewTextBlock(DGItem& item, int id) {
  auto text = std::make_unique<DGText>(&item);
  text->DefaultInit(id, 1, 1, 0.5f, 0.5f, 0);
  return text;
}

// Whether the text block took its place in the item.
bool AttachTextBlock(std::unique_ptr<DGText> text, DGItem& item) {
  // The argument is moved from by this call, so only the returned pointer may be used afterwards;
  // null means the block was not attached, and there is nothing to link.
  DGText* attached = DGText::AttachToItem(std::move(text), &item);
  if (attached) attached->BuildDependents();
  return attached != nullptr;
}

// A text block over the whole item, numbered after the last one.
void AddTextBlock(DGItem& item) {
  const DGTextSheet& texts = item.GetTextSheet();
  // With no text block the new ID is 1; if the last block has ID 7, the new one gets 8. Only the
  // last block is looked at, not the highest ID.
  const DGText* last = texts.IsEmpty() ? nullptr : texts.GetAt(texts.GetCount() - 1);
  AttachTextBlock(NewTextBlock(item, last ? last->GetTextID() + 1 : 1), item);
}

// The mask's sections added to the item, in a fixed order; sections that
// hold one row at most are added only when missing.
void AddSections(DGItem& item, unsigned mask) {
  // Each kind is tested as a bit of the mask, so one call can add several sections, and AddBlock
  // can pass a single kind through the same code.
  if (mask & SheetBlock::kActions) Adopted(item.GetActionSheet().AutoAddAction(), item);
  if ((mask & SheetBlock::kConnectionPoints) && item.GetCPointsSheet().IsEmpty())
    Adopted(item.GetCPointsSheet().AppendCPoint(std::make_unique<DGCPoint>()), item);
  if (mask & SheetBlock::kControls) Adopted(item.GetControlSheet().AutoAddControl(), item);
  if (mask & SheetBlock::kCustomProperties) Adopted(item.GetPropertySheet().AutoAddProperty(), item);
  // An item that is not a shape is passed over silently here, which is why AddBlock checks for a
  // shape itself before it opens a step.
  if (mask & SheetBlock::kGeometry)
    if (DGShape* shape = item.ObjToShape()) AddDiagonalSection(*shape);
  if (mask & SheetBlock::kHyperlinks) item.GetHyperLinkSheet().AutoAddHyperLink();
  if (mask & SheetBlock::kTextBlock) AddTextBlock(item);
  if (mask & SheetBlock::kVariants) Adopted(item.GetUserSheet().AutoAddVariant(), item);
  if ((mask & SheetBlock::kNumbers) && item.GetVariableSheet().IsEmpty()) {
    auto number = std::make_unique<DGVariable>();
    // The plain pointer is taken before the move, since the unique_ptr is empty once the list has
    // the number, and the row must be adopted after it is in the list.
    DGVariable* kept = number.get();
    item.GetVariableSheet().AppendVariable(std::move(number));
    Adopted(kept, item);
  }
}

}  // namespace

bool ShapeSheetManager::AddBlocks(unsigned mask) {
  // A null item or an empty mask is turned away before StructureStep, which dereferences the item
  // and would file a step because the change below answers true.
  if (!m_item || mask == 0) return false;
  StructureStep(TextIds::Steps::kAddSection, [mask](DGItem& item) {
    AddSections(item, mask);
    return true;
  });
  return true;
}

bool ShapeSheetManager::AddBlock(SheetBlock::Block_Type type) {
  if (!m_item) return false;
  switch (type) {
    case SheetBlock::kGeometry:
      // This refusal has to come before the step: the shared change at the end answers true even
      // when AddSections passes over an item that is not a shape.
      if (!m_item->ObjToShape()) return false;
      break;
    case SheetBlock::kTextBlock: {
      // The block is made before the step opens and moved into the item inside it. Capturing the
      // pointer by reference works because StructureStep runs the change before it returns. The
      // attach result is the change's answer, so a refused block files no step.
      auto text = NewTextBlock(*m_item, m_item->GetTextSheet().GetValidID());
      return StructureStep(TextIds::Steps::kAddSection,
                           [&text](DGItem& item) { return AttachTextBlock(std::move(text), item); });
    }
    case SheetBlock::kActions:
    case SheetBlock::kControls:
    case SheetBlock::kCustomProperties:
    case SheetBlock::kHyperlinks:
    case SheetBlock::kVariants:
      break;
    // Sections of one row gain nothing when they have it: no step is filed
    // over nothing.
    case SheetBlock::kConnectionPoints:
      if (!m_item->GetCPointsSheet().IsEmpty()) return NothingToAdd();
      break;
    case SheetBlock::kNumbers:
      if (!m_item->GetVariableSheet().IsEmpty()) return NothingToAdd();
      break;
    default:
      return NothingToAdd();
  }
  // The kind is used as a mask with one bit, so a single branch of AddSections runs. Everything
  // that would add nothing has been sorted out above, so the change can answer true.
  return StructureStep(TextIds::Steps::kAddSection, [type](DGItem& item) {
    AddSections(item, type);
    return true;
  });
}

bool ShapeSheetManager::DeleteBlock() {
  SheetBlock* block = m_current.block;
  if (!block || !m_item) return false;
  // The index tells apart blocks of the same kind, such as several geometry sections or text
  // blocks. It is read now and captured by value; StructureStep deletes all blocks, so the block
  // pointer must not be used after it returns.
  const int index = block->GetIndex();
  switch (block->GetBlockType()) {
    case SheetBlock::kGeometry:
      // Both lookups are checked before the step opens, so the change can dereference the shape
      // and answer true. Returning here also keeps the grid and the current cell as they are.
      if (!m_item->ObjToShape() || !m_item->ObjToShape()->GetPathSegListAt(index)) return false;
      return StructureStep(TextIds::Steps::kDeleteSection, [index](DGItem& item) {
        item.ObjToShape()->RemovePathSegList(index);
        return true;
      });
    case SheetBlock::kControls:
      // The whole sheet of this kind goes, so the block's index plays no part. The same holds for
      // the other kinds below, apart from text blocks, which are deleted one by one.
      return StructureStep(TextIds::Steps::kDeleteSection, [](DGItem& item) {
        item.GetControlSheet().DeleteControlSheet();
        return true;
      });
    case SheetBlock::kConnectionPoints:
      return StructureStep(TextIds::Steps::kDeleteSection, [](DGItem& item) {
        item.GetCPointsSheet().DeleteCPointSheet();
        return true;
      });
    case SheetBlock::kCustomProperties:
      return StructureStep(TextIds::Steps::kDeleteSection, [](DGItem& item) {
        item.GetPropertySheet().DeletePropSheet();
        return true;
      });
    case SheetBlock::kActions:
      return StructureStep(TextIds::Steps::kDeleteSection, [](DGItem& item) {
        item.GetActionSheet().DeleteActionSheet();
        return true;
      });
    case SheetBlock::kNumbers:
      return StructureStep(TextIds::Steps::kDeleteSection, [](DGItem& item) {
        item.GetVariableSheet().DeleteVariableSheet();
        return true;
      });
    case SheetBlock::kVariants:
      return StructureStep(TextIds::Steps::kDeleteSection, [](DGItem& item) {
        item.GetUserSheet().DeleteVariantSheet();
        return true;
      });
    case SheetBlock::kHyperlinks:
      return StructureStep(TextIds::Steps::kDeleteSection, [](DGItem& item) {
        item.GetHyperLinkSheet().DeleteHyperLinkSheet();
        return true;
      });
    case SheetBlock::kTextBlock:
      // DeleteText's own answer decides whether a step is filed; even when it refuses, the grid is
      // rebuilt and the current cell is lost.
      return StructureStep(TextIds::Steps::kDeleteSection,
                           [index](DGItem& item) { return item.GetTextSheet().DeleteText(index); });
    default:
      m_current.Clear();
      return false;
  }
}

namespace {

// A line to the end point of the segment, placed before it unless it
// starts the figure or the row goes after it.
bool InsertLineBeside(DGShape& shape, int sectionIndex, int segmentIndex, bool after) {
  DGPathSegList* section = shape.GetPathSegListAt(sectionIndex);
  DGPathSeg* segment = section ? section->GetAt(segmentIndex) : nullptr;
  if (!segment) return false;
  // The new line ends at the same point as the chosen segment, so the figure looks the same until
  // one of the two ends is edited. With a line from (0, 0) to (4, 0) selected, the figure then has
  // two lines ending at (4, 0).
  auto* line = new DGPathSegLineTo(segment->GetDGEndPt(), section, eJointCorner);
  // A line may not come before the move that starts its figure, so for a move at index 0 the line
  // goes to index 1 even when the caller asked for before.
  const bool behind = after || segment->GetType() == ePathSegMoveTo;
  section->InsertAt(behind ? segmentIndex + 1 : segmentIndex, line);
  // The whole section is linked and evaluated again, not just the new line, now that the segments
  // behind it have shifted by one.
  section->SetMaster(&shape);
  section->BuildDependents();
  section->EvaluateDataFormula();
  return true;
}

bool InsertNumber(DGItem& item, int row, bool after) {
  DGVariableSheet& numbers = item.GetVariableSheet();
  auto number = std::make_unique<DGVariable>();
  DGVariable* kept = number.get();
  // An empty list has no row to insert beside, so the number is appended. Otherwise grid row 3 is
  // list index 2: before inserts at 2, after at 3. When InsertAt refuses, the function returns
  // without touching the kept pointer, whose number may be gone by then.
  if (numbers.IsEmpty())
    numbers.AppendVariable(std::move(number));
  else if (!numbers.InsertAt(after ? row : row - 1, std::move(number)))
    return false;
  Adopted(kept, item);
  return true;
}

// The end of a figure's first move folded into it, so that the figure
// starts where its first line ended; false where nothing may follow it.
bool RemoveSegment(DGShape& shape, int sectionIndex, int segmentIndex) {
  DGPathSegList* section = shape.GetPathSegListAt(sectionIndex);
  DGPathSeg* segment = section ? section->GetAt(segmentIndex) : nullptr;
  // A section must keep at least one segment, so the last one cannot be removed as a row;
  // DeleteBlock removes the section as a whole.
  if (!segment || section->GetCount() < 2) return false;
  if (segment->GetType() != ePathSegMoveTo) {
    section->RemoveAt(segmentIndex, true);
    return true;
  }
  // Removing the move itself would leave the figure without a start, so the segment after it is
  // removed instead. For a move to (0, 0) followed by lines to (4, 0) and (4, 3), the result is a
  // move to (4, 0) and a line to (4, 3). A move with nothing after it, or with only a close, is
  // refused.
  DGPathSeg* next = section->GetAt(segmentIndex + 1);
  if (!next || next->GetType() == ePathSegClosePath) return false;
  // The end must be copied before the next segment is removed, since the reference into it does
  // not outlive the removal.
  segment->GetDGEndPt() = next->GetDGEndPt();
  section->RemoveAt(segmentIndex + 1, true);
  section->SetMaster(&shape);
  section->BuildDependents();
  section->EvaluateDataFormula();
  return true;
}

}  // namespace

bool ShapeSheetManager::InsertRow(bool after) {
  SheetBlock* block = m_current.block;
  if (!block || !m_item) return false;
  // Row and index are copied out for the changes below, because the current cell and its block do
  // not survive the rebuild at the end of StructureStep.
  const int r = m_current.row;
  const int index = block->GetIndex();
  switch (block->GetBlockType()) {
    case SheetBlock::kGeometry:
      if (!m_item->ObjToShape()) return false;
      // Geometry rows start at grid row 3, so row 3 is segment 0 and row 5 is segment 2.
      // InsertLineBeside answers false when no such segment exists, and then no step is filed.
      return StructureStep(TextIds::Steps::kInsertSheetRow, [index, r, after](DGItem& item) {
        return InsertLineBeside(*item.ObjToShape(), index, r - 3, after);
      });
    case SheetBlock::kControls:
      // The change returns the row pointer, which StructureStep turns into a bool: null means
      // nothing was added and no step is filed. Neither the row nor the after flag is passed on
      // for this kind, so before and after do the same.
      return StructureStep(TextIds::Steps::kInsertSheetRow,
                           [](DGItem& item) { return Adopted(item.GetControlSheet().AutoAddControl(), item); });
    case SheetBlock::kConnectionPoints:
      return StructureStep(TextIds::Steps::kInsertSheetRow, [r](DGItem& item) {
        // The new point starts where the selected one is, or at (0, 0) when the row has no point.
        // The position is copied into a PointF before AddCPoint runs, so it does not depend on the
        // list it came from.
        const DGCPoint* point = item.GetCPointsSheet().GetAt(r - 1);
        item.AddCPoint(point ? Gdiplus::PointF(*point) : Gdiplus::PointF(0, 0), true, false);
        return true;
      });
    case SheetBlock::kCustomProperties:
      return StructureStep(TextIds::Steps::kInsertSheetRow,
                           [](DGItem& item) { return Adopted(item.GetPropertySheet().AutoAddProperty(), item); });
    case SheetBlock::kActions:
      return StructureStep(TextIds::Steps::kInsertSheetRow,
                           [](DGItem& item) { return Adopted(item.GetActionSheet().AutoAddAction(), item); });
    case SheetBlock::kVariants:
      return StructureStep(TextIds::Steps::kInsertSheetRow,
                           [](DGItem& item) { return Adopted(item.GetUserSheet().AutoAddVariant(), item); });
    case SheetBlock::kHyperlinks:
      return StructureStep(TextIds::Steps::kInsertSheetRow,
                           [](DGItem& item) { return item.GetHyperLinkSheet().AutoAddHyperLink() != nullptr; });
    case SheetBlock::kNumbers:
      return StructureStep(TextIds::Steps::kInsertSheetRow,
                           [r, after](DGItem& item) { return InsertNumber(item, r, after); });
    default:
      m_current.Clear();
      return false;
  }
}

bool ShapeSheetManager::DeleteRow() {
  SheetBlock* block = m_current.block;
  if (!block || !m_item) return false;
  // Rows of the simple sheets start at grid row 1, so row 3 is list index 2. Geometry rows start
  // two further down, hence n - 2 for the segment, the same as r - 3 in InsertRow.
  const int n = m_current.row - 1;
  const int index = block->GetIndex();
  switch (block->GetBlockType()) {
    case SheetBlock::kGeometry:
      if (!m_item->ObjToShape()) return false;
      return StructureStep(TextIds::Steps::kDeleteSheetRow,
                           [index, n](DGItem& item) { return RemoveSegment(*item.ObjToShape(), index, n - 2); });
    case SheetBlock::kControls:
      // The row is checked up front because the change answers true whatever DeleteControl does;
      // without the check a missing row would file an empty step. Connection points are handled
      // the same way.
      if (!m_item->GetControlSheet().GetAt(n)) return false;
      return StructureStep(TextIds::Steps::kDeleteSheetRow, [n](DGItem& item) {
        item.DeleteControl(n);
        return true;
      });
    case SheetBlock::kConnectionPoints:
      if (!m_item->GetCPointsSheet().GetAt(n)) return false;
      return StructureStep(TextIds::Steps::kDeleteSheetRow, [n](DGItem& item) {
        item.DeleteCPoint(n);
        return true;
      });
    case SheetBlock::kCustomProperties:
      // Here and in the kinds below, the sheet's own answer says whether a row went, so no check
      // is needed before the step.
      return StructureStep(TextIds::Steps::kDeleteSheetRow,
                           [n](DGItem& item) { return item.GetPropertySheet().DeleteProperty(n); });
    case SheetBlock::kActions:
      return StructureStep(TextIds::Steps::kDeleteSheetRow,
                           [n](DGItem& item) { return item.GetActionSheet().DeleteAction(n); });
    case SheetBlock::kNumbers:
      return StructureStep(TextIds::Steps::kDeleteSheetRow,
                           [n](DGItem& item) { return item.GetVariableSheet().DeleteVariable(n); });
    case SheetBlock::kVariants:
      return StructureStep(TextIds::Steps::kDeleteSheetRow,
                           [n](DGItem& item) { return item.GetUserSheet().DeleteVariant(n); });
    case SheetBlock::kHyperlinks:
      return StructureStep(TextIds::Steps::kDeleteSheetRow,
                           [n](DGItem& item) { return item.GetHyperLinkSheet().DeleteHyperLink(n); });
    default:
      m_current.Clear();
      return false;
  }
}

bool ShapeSheetManager::MoveRow(bool up) {
  SheetBlock* block = m_current.block;
  if (!block || !m_item) return false;
  // The list index is taken before the step; after a move the current cell is gone with the old
  // grid, so a caller that moves the same row twice has to select it again in between.
  const int n = m_current.row - 1;
  switch (block->GetBlockType()) {
    case SheetBlock::kActions:
      // The sheet answers whether the row moved, and a false answer leaves no step behind.
      return StructureStep(TextIds::Steps::kMoveRow, [n, up](DGItem& item) {
        return up ? item.GetActionSheet().MoveUpAction(n) : item.GetActionSheet().MoveDownAction(n);
      });
    case SheetBlock::kVariants:
      return StructureStep(TextIds::Steps::kMoveRow, [n, up](DGItem& item) {
        return up ? item.GetUserSheet().MoveUpVariant(n) : item.GetUserSheet().MoveDownVariant(n);
      });
    case SheetBlock::kCustomProperties:
      return StructureStep(TextIds::Steps::kMoveRow, [n, up](DGItem& item) {
        return up ? item.GetPropertySheet().MoveUpProperty(n) : item.GetPropertySheet().MoveDownProperty(n);
      });
    // Rows of other kinds, such as geometry segments and connection points, are not moved from the
    // grid: the current cell is cleared and nothing is rebuilt.
    default:
      m_current.Clear();
      return false;
  }
}
