// The text tool's gestures: a press picks the edited block, a text block,
// a table cell or the item to draw a text box from; a drag from an item or
// from empty page draws the box, a drag from a text block edits it at
// once; the release edits what the press picked or makes the box.
#include "model/tools/DGTextTool.h"

#include <algorithm>
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/render/DGView.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/TextToolSteps.h"
#include "model/tools/operation/DGMulSel.h"

using Gdiplus::PointF;

// A press is sorted into an operate state by LButtonDown, may change state in ProcessMouseMove and
// is acted on in LButtonUp. SelectObject and EditText lead into each other: EditText selects the
// block's owner through SelectText, SelectObject edits the item's first block, and m_selectingText
// breaks that circle. While the active text is being edited, GetOperateState reports text editing
// whatever state was set, so the branches for a ready tool are skipped. Between activations the
// selected block is held only as IDs, which KeptTextOnPage resolves again before use.
DGTextTool::DGTextTool(DGToolSet* toolSet) : DGSelectTool(toolSet, eToolText) {
  RemoveMiscFlag(kMiscInitial);
  AddMiscFlag(TextToolSteps::kMiscTextTools);
}

void DGTextTool::SelectObject(DGItem* item) {
  DGToolSet* tools = GetToolSet();
  if (!tools || !GetActivePage()) return;
  // Selecting the item that is already selected leaves a running edit and the kept text alone.
  if (item == GetActiveObj()) return;
  // Both texts must be looked up before the base call, which sets the tool set's active text to
  // null.
  DGText* edited = tools->GetActiveText();
  DGText* kept = KeptTextOnPage();
  m_keptText.reset();
  DGSelectTool::SelectObject(item);
  // The selection changed hands before the sessions end: an emptied text
  // box deleted now is no longer selected.
  TextToolSteps::EndEditingText(edited);
  if (kept != edited) TextToolSteps::EndEditingText(kept);
  if (m_selectingText) return;
  // An item without a text block stays selected; handing null to EditText would clear the
  // selection again.
  if (DGText* first = item && item->GetParent() ? TextToolSteps::FirstText(item) : nullptr) EditText(first);
  DisableHandleCpts();
}

// A null block, or one without an owner, clears the selection, so callers may pass on a failed
// lookup unchecked.
void DGTextTool::EditText(DGText* text) {
  DGItem* owner = text ? text->GetParent() : nullptr;
  if (!owner) {
    SelectObject(nullptr);
    return;
  }
  // Another block of the same item hands the editor over.
  if (DGText* edited = GetToolSet()->GetActiveText(); edited && edited != text && edited->GetParent() == owner)
    edited->EndEdit();
  m_selectingText = true;
  SelectText(text);
  m_selectingText = false;
  // The block of a locked owner still becomes the active text, only without an editing session.
  if (text->IsEditing() || owner->IsLockFlag(DGProtectionSheetU::kLockTextEdit)) return;
  text->StartEdit(true);
}

DGText* DGTextTool::KeptTextOnPage() {
  DGPage* page = GetActivePage();
  if (!m_keptText || !page || page->GetID() != m_keptText->pageID) {
    m_keptText.reset();
    return nullptr;
  }
  DGObject* found = page->GetObjectByID(m_keptText->ownerID);
  DGItem* owner = found ? found->ObjToItem() : nullptr;
  // An owner that is found but has no parent counts as gone, just like a missing one.
  DGText* text = owner && owner->GetParent() ? owner->GetTextSheet().GetByID(m_keptText->textID) : nullptr;
  if (!text) m_keptText.reset();
  return text;
}

void DGTextTool::LostActive() {
  DGToolSet* tools = GetToolSet();
  const DGText* text = tools ? tools->GetActiveText() : nullptr;
  const DGItem* owner = text ? text->GetParent() : nullptr;
  const DGPage* page = owner ? owner->GetPage() : nullptr;
  // The IDs are taken before the base call because letting go nulls the active item that the owner
  // is compared with.
  if (page && owner == GetActiveObj()) m_keptText = KeptText{page->GetID(), owner->GetID(), text->GetTextID()};
  DGSelectTool::LostActive();
}

bool DGTextTool::SetActive() {
  DGToolSet* tools = GetToolSet();
  DGTool* previous = tools ? tools->GetActiveTool() : nullptr;
  if (!DGTool::SetActive() || previous == this) return false;
  // Text and item are read only after DGTool::SetActive, which releases a clipping frame that was
  // the active object.
  DGText* text = tools->GetActiveText();
  DGItem* held = tools->GetActiveObj();
  const bool heldOnPage = held && held->GetParent();
  if (text) {
    if (previous) previous->SelectObject(nullptr);
    if (!held || heldOnPage)
      EditText(text);
    else
      SelectObject(nullptr);
  } else if (DGMulSel* selection = held ? held->ObjToMultiSel() : nullptr) {
    // The leading member is fetched first: clearing the previous tool's selection deletes a
    // multiple selection which that tool made.
    DGItem* reference = selection->GetLeadingMember();
    if (previous)
      previous->SelectObject(nullptr);
    else
      tools->SetActiveObj(nullptr);
    if (reference) EditText(TextToolSteps::FirstText(reference));
  } else if (held && KeptTextOnPage()) {
    if (previous) previous->SelectObject(nullptr);
    // SelectObject also ends the kept text's session, and unlike the last branch it keeps an item
    // selected that has no text block.
    SelectObject(heldOnPage ? held : nullptr);
  } else if (DGTable* table = held ? held->ObjToTable() : nullptr) {
    SelectObject(table);
    std::vector<DGTableCell*> cells;
    table->GetSelectedCells(cells, true);
    // Of several selected cells only the first in the list is edited; with none, no cell editor is
    // opened here.
    if (!cells.empty()) table->StartEditCell(cells.front());
  } else if (held) {
    if (previous) previous->SelectObject(nullptr);
    if (heldOnPage)
      EditText(TextToolSteps::FirstText(held));
    else
      SelectObject(nullptr);
  }
  // This has to follow the branches: once DGTool::LostActive has nulled the tool's item, its
  // SelectObject(nullptr) returns early and leaves the tool set's active object standing.
  if (previous) previous->LostActive();
  return true;
}

void DGTextTool::LButtonDown(PointF point, unsigned /*keys*/) {
  if (!BeginTextToolPress(point)) return;
  m_pressedText = nullptr;
  // Not ready here means, for one, that the active text is still being edited; the press then only
  // records its points.
  if (GetOperateState() == kOperateReady) {
    DGItem* top = GetTopObjectAt(point, 0);
    SetObjectUnderPress(top);
    if (const DGTable* table = top ? top->ObjToTable() : nullptr; table && table->GetCellAt(point))
      SetOperateState(top == GetActiveObj() ? kOperateOnSelectedTableCell : kOperateOnTableCell);
    if (GetOperateState() == kOperateReady) {
      m_pressedText = GetTextAt(GetNowPoint());
      DGToolSet* tools = GetToolSet();
      if (m_pressedText) {
        // The active text can be hit in this branch only while it has no editing session, for
        // instance because its owner is locked.
        SetOperateState(m_pressedText == tools->GetActiveText() ? kOperateOnSelectedText : kOperateOnOtherText);
      } else {
        DGItem* carrier = TextCarrierAt(point, top);
        SetObjectUnderPress(carrier);
        SetOperateState(carrier ? kOperateOnOther : kOperateOnEmpty);
      }
    }
  }
  // Press and last point start out equal, so a release without any move works at the pressed
  // point.
  SetPressPoint(GetNowPoint());
  SetLastPoint(GetNowPoint());
}

// Searches the hits as a ring that starts at the top item. With hits A, B, C, D and C on top,
// first is 2 and the order is C, D, A, B. If the top item is not among the hits, it alone is
// tested; this also covers an empty list, so the modulo never divides by zero.
DGItem* DGTextTool::TextCarrierAt(PointF point, DGItem* top) {
  if (!top) return nullptr;
  const auto carriesText = [](DGItem* item) { return !item->GetTextSheet().IsEmpty(); };
  std::vector<DGItem*> hits;
  GetObjectsAt(point, hits);
  const auto start = std::find(hits.begin(), hits.end(), top);
  if (start == hits.end()) return carriesText(top) ? top : nullptr;
  // From the top item downwards, then round from the topmost.
  const size_t first = static_cast<size_t>(start - hits.begin());
  for (size_t k = 0; k < hits.size(); ++k)
    if (DGItem* candidate = hits[(first + k) % hits.size()]; carriesText(candidate)) return candidate;
  return nullptr;
}

void DGTextTool::ProcessMouseMove(PointF point, unsigned keys) {
  switch (GetOperateState()) {
    case kOperateOnOther:
    case kOperateOnEmpty:
      // Inside the dead zone the state stays as pressed, so a slightly shaky click still counts as
      // a click at the release.
      if (!SnapDrawProtract(point, keys)) return;
      SetOperateState(kOperateDrawingTextBox);
      ToolInvalidateClient(DGView::kRepaintOverlay, false);
      break;
    case kOperateDrawingTextBox:
      if (SnapDrawProtract(point, keys)) ToolInvalidateClient(DGView::kRepaintOverlay, false);
      break;
    case kOperateOnOtherText:
      // A drag that starts on a block edits it at once.
      EditText(m_pressedText);
      // Set explicitly because a locked owner gets no session: otherwise each further move would
      // call EditText again, and so would the release.
      SetOperateState(kOperateTextEditing);
      break;
    default:
      break;
  }
}

void DGTextTool::LButtonUp(PointF point, unsigned keys) {
  const DGOperate_State state = GetOperateState();
  if (state == kOperateInactive) return;
  // Outside text editing the release uses the last recorded point instead of the raw pointer
  // position.
  if (state != kOperateTextEditing) point = GetLastPoint();
  SetNowPoint(point);
  SetToolOperating(false);
  DGPage* page = GetActivePage();
  switch (state) {
    case kOperateOnOtherText:
      AddMiscFlag(kMiscOverlayChanged);
      // The dirty rectangle is requested before and after EditText, since the change of selection
      // changes what the overlay covers.
      ToolInvalidateRect(CalcToolDirtyRect(), DGView::kRepaintOverlay, false);
      EditText(m_pressedText);
      AddMiscFlag(kMiscOverlayChanged);
      ToolInvalidateRect(CalcToolDirtyRect(), DGView::kRepaintOverlay, false);
      break;
    case kOperateOnOther:
      if (DGItem* under = GetObjectUnderPress()) {
        // The item carries text but may have no block at this very point; EditText then receives
        // null and clears the selection.
        EditText(under->GetTextAt(GetNowPoint()));
        AddMiscFlag(kMiscOverlayChanged);
        ToolInvalidateClient(DGView::kRepaintOverlay, false);
      }
      break;
    case kOperateDrawingTextBox:
      // A drag that fails the test makes no box and only repaints, which removes the drawn frame.
      if (page && TextToolSteps::IsTextBoxDrag(GetPressPoint(), GetNowPoint())) {
        // The insertion step has this tool select the box, which edits it.
        if (DGItem* box = TextToolSteps::NewTextBox(*page, GetPressPoint(), GetNowPoint())) AddObject(box);
      } else {
        ToolInvalidateClient(DGView::kRepaintOverlay, false);
      }
      break;
    case kOperateOnEmpty:
      ToolInvalidate(DGView::kRepaintOverlay, true);
      SelectObject(nullptr);
      ToolInvalidate(DGView::kRepaintOverlay, true);
      break;
    case kOperateOnSelectedText:
      ToolInvalidate(DGView::kRepaintOverlay, true);
      EditText(GetToolSet()->GetActiveText());
      ToolInvalidate(DGView::kRepaintOverlay, true);
      break;
    case kOperateOnTableCell:
      // The table has to be selected before falling through, because the next case takes it from
      // GetActiveObj.
      SelectObject(GetObjectUnderPress());
      [[fallthrough]];
    case kOperateOnSelectedTableCell:
      if (EditCellAt(GetActiveObj())) {
        AddMiscFlag(kMiscOverlayChanged);
        ToolInvalidateClient(DGView::kRepaintOverlay, false);
      }
      break;
    default:
      break;
  }
  PostLButtonUp(point, keys);
}

bool DGTextTool::EditCellAt(DGItem* item) {
  // The cell is looked up afresh at the now point, so a release that hits no cell edits nothing
  // and requests no repaint.
  DGTable* table = item ? item->ObjToTable() : nullptr;
  DGTableCell* cell = table ? table->GetCellAt(GetNowPoint()) : nullptr;
  if (!cell) return false;
  table->StartEditCell(cell);
  return true;
}

DGCursor_Style DGTextTool::GetCursorStyle(PointF /*point*/, unsigned /*keys*/) {
  constexpr DGCursor_Style kCursorText = 30;
  if (IsToolOperating()) return kCursorUnchanged;
  if (GetHitResult() == kHitEditedText) return kCursorText;
  // The raw pointer is dropped only while no button is down; during a press the move and release
  // handlers still need it.
  m_pressedText = nullptr;
  return GetToolSpecialCursorStyle();
}

void DGTextTool::Draw(Gdiplus::Graphics& g) {
  if (DGItem* selected = GetActiveObj()) DrawSelectedRect(g, selected);
  // The frame runs from the press point to the now point, the same two corners that LButtonUp
  // hands to NewTextBox.
  if (GetOperateState() == kOperateDrawingTextBox) {
    XDrawRect(&g, GetPressPoint(), GetNowPoint());
    XDrawLittleCoord(&g, GetNowPoint(), clrMouseDot);
  } else if (IsMiscFlags(kMiscSnappedHover)) {
    XDrawLittleCoord(&g, GetNowPoint(), clrMouseDot);
  }
}
