// What the model reports of the view: the diagram kinds of the document,
// text and table cells starting and ending their editing, the active text
// and its editor's changes (the ribbon's font boxes follow them).
// The selection and the diagram kinds also choose the ribbon's contextual
// categories.
#include "app/view/CEditorView.h"
#include "app/view/events/ActiveItemEvent.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/layout/mmManager.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/ShapeDataEdit.h"

using Gdiplus::RectF;

namespace {

// The view events of a chart part and of table cells newly selected.
constexpr int kEventChartPartSelected = 6;
constexpr int kEventTableCellsSelected = 10;
// The tool set's active text changed.
constexpr int kEventActiveTextChanged = 1;

RectF RectOfCell(DGTableCell& cell) {
  const CRect r = cell.GetRichEditRect(true);
  return {static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.Width()),
          static_cast<float>(r.Height())};
}

// The block's outline, or its item's while the block has none yet.
RectF RectOfText(const DGText& text) {
  const RectF outline = text.GetOutline();
  const DGItem* owner = text.GetParent();
  return outline.IsEmptyArea() && owner ? owner->GetOutline() : outline;
}

}  // namespace

void CEditorView::ViewEventsProc(int event, int param) {
  DGView::ViewEventsProc(event, param);
  if (!m_pEditorDoc) return;
  switch (event) {
    case kEventEditStarted:
      OnTextEditStarted();
      break;
    case kEventEditEnded:
      OnTextEditEnded(param);
      ReloadPreviewTextFormat();
      break;
    case kEventCellEditStarted:
      OnCellEditStarted();
      break;
    case kEventCellEditEnded:
      OnCellEditEnded();
      break;
    case kEventGanttEditEnded:
      OnGanttEditEnded();
      break;
    case kEventActiveTextChanged:
    case kEventEditorChanged:
      UpdateRibbonFontBoxes();
      break;
    case kEventTableCellsSelected:
      UpdateRibbonFontBoxes();
      ReloadFormatShapeDialog();
      ShowTableCellSizes();
      break;
    case kEventChartPartSelected:
      ReloadFormatShapeDialog();
      ReloadFormatChartDialog();
      break;
    case kEventSelectionChanged: {
      ShowSelectionCategories();
      ReloadFormatShapeDialog();
      ReloadFormatChartDialog();
      UpdateRibbonFontBoxes();
      // The shape-data and shape-sheet panes follow the active item.
      wxCommandEvent changed(EVT_ACTIVE_ITEM, GetId());
      TellTopLevelWindow(changed);
      break;
    }
    case kEventShapeEdited: {
      // The panes show the item as the tool left it: the shape sheet's
      // rows may have gone with the vertices a tool removed.
      wxCommandEvent edited(EVT_ACTIVE_ITEM, GetId());
      TellTopLevelWindow(edited);
      break;
    }
    case kEventDiagramKinds:
    case kEventInitialUpdate:
      AddSolutionFlags(param);
      ShowDiagramCategories();
      break;
    default:
      break;
  }
}

void CEditorView::OnTextEditStarted() {
  // The page draws an edited block only through the editor: its picture
  // goes when the editing starts and comes back when it ends.
  ViewInvalidate(kRepaintPage, true, false);
  ClearEditingState();
  if (const DGText* text = GetEditingText()) ZoomForEditing(RectOfText(*text), EditedBox::kText);
}

void CEditorView::OnTextEditEnded(int textID) {
  ViewInvalidate(kRepaintPage, true, false);
  ClearEditingState();
  DGItem* item = GetActiveObj();
  const DGText* text = item ? item->GetTextSheet().GetByID(textID) : nullptr;
  RestoreEditingZoom(text ? RectOfText(*text) : RectF());
  if (item) FollowEditedText(*item, textID);
  m_pEditorDoc->SetModified(true);
}

void CEditorView::OnCellEditStarted() {
  ClearEditingState();
  DGItem* item = GetActiveObj();
  DGTable* table = item ? item->ObjToTable() : nullptr;
  if (!table) return;
  DGTableCell* cell = table->GetEditingCell();
  m_toolSet.SetEditingCell(cell);
  UpdateRibbonFontBoxes();
  if (!cell) return;
  table->GetEditor().SetFocus();
  ZoomForEditing(RectOfCell(*cell), EditedBox::kCell);
}

// The typed text and what it changed in its task (dates, durations) show
// only once the page is drawn again.
void CEditorView::OnGanttEditEnded() {
  ViewInvalidate(kRepaintPage, true, false);
  m_pEditorDoc->SetModified(true);
}

void CEditorView::OnCellEditEnded() {
  ClearEditingState();
  m_toolSet.SetEditingCell(nullptr);
  DGItem* item = GetActiveObj();
  if (item && item->ObjToTable()) RestoreEditingZoom(item->GetOutline());
  m_pEditorDoc->SetModified(true);
}

void CEditorView::FollowEditedText(DGItem& item, int textID) {
  if (ShapeKinds::IsMindMapTopic(item)) {
    const RectF laidOut = mmManager::ReLayoutMindMap(item.GetTopLvShape(), false);
    if (!laidOut.IsEmptyArea()) {
      if (DGPage* page = GetActivePage()) page->ExtendPageBreaks();
      ViewInvalidateShapes(laidOut, true, true, false);
    }
  }
  const DGText* text = item.GetTextSheet().GetByID(textID);
  RectF sized;
  if (text && (text->IsTextMode(DGText::kModeFollowWidth) || text->IsTextMode(DGText::kModeFollowHeight)) &&
      item.NotifyFloorTip(textID, sized) && !sized.IsEmptyArea())
    ViewInvalidateShapes(sized, true, true, false);
  if (const RectF changed = ShapeData::FollowEditedText(item, textID); !changed.IsEmptyArea())
    ViewInvalidateShapes(changed, true, true, false);
}

// A flag value is added as it is; -1 takes the kinds of the active layer's
// shapes, but only while the document has none yet. Flags are never cleared.
void CEditorView::AddSolutionFlags(int flags) {
  int& mask = m_pEditorDoc->GetDocConfig().SolMask;
  if (flags != -1) {
    mask |= flags;
    return;
  }
  DGPage* page = GetActivePage();
  if (mask == 0 && page) mask |= page->GetShapeSolMask();
}
