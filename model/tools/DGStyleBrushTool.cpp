/*
 * Carries a shape format from the tool's activation to the next release. The activation fills
 * m_picked, then either waits for a click or, for a multiple selection, applies the format at once
 * and gives way to the last tool type. The release first selects an item newly pressed on, then
 * applies the format to whatever is selected. Both ways go through ApplyPicked, which files the
 * undo step before it sets a format.
 */
#include "model/tools/DGStyleBrushTool.h"

#include <vector>

#include "model/core/DGItem.h"
#include "model/core/FormatCodes.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/render/DGView.h"
#include "model/render/Theme.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/undo/ActionManager.h"
#include "model/undo/ShapeFormatAction.h"
#include "model/undo/StepNames.h"

using Gdiplus::PointF;

namespace {

// The painter's misc flag beside the initial one.
constexpr unsigned kMiscStyleBrush = 0x800;
constexpr DGCursor_Style kCursorOverItem = 11;
constexpr DGCursor_Style kCursorPaint = 18;

}  // namespace

DGStyleBrushTool::DGStyleBrushTool(DGToolSet* toolSet) : DGSelectTool(toolSet, eToolStyleBrush) {
  AddMiscFlag(kMiscStyleBrush);
}

bool DGStyleBrushTool::SetActive() {
  if (!DGSelectTool::SetActive()) return false;
  DGToolSet* tools = GetToolSet();
  DGItem* selected = GetActiveObj();
  // The pointer's multiple selections hang on no parent: they are asked
  // for first.
  if (DGMulSel* selection = selected ? selected->ObjToMultiSel() : nullptr) {
    DGItem* reference = selection->GetLeadingMember();
    if (!reference) return false;
    m_picked = reference->GetFormat();
    std::vector<DGItem*> members = selection->GetObjectList();
    // The reference has the format already, so it is no target, while the undo step is still built
    // from the whole selection.
    std::erase(members, reference);
    ApplyPicked(*selection, members);
    m_applied = true;
    tools->SetCurrentTool(this);
    ToolInvalidateShapes(selection->GetOutline2(DGItem::kOutlinePainted), true, true);
    tools->SetActiveTool(tools->GetLastToolType());
    return true;
  }
  // An item without a parent counts as no selection here.
  if (selected && selected->GetParent())
    m_picked = selected->GetFormat();
  else
    PickDefaultQuickStyle();
  tools->SetCurrentTool(this);
  m_applied = false;
  return true;
}

void DGStyleBrushTool::PickDefaultQuickStyle() {
  const DGPage* page = GetActivePage();
  const DGDocument* document = page ? page->GetDocument() : nullptr;
  // Without a page or a document m_picked keeps what it held before.
  if (!document) return;
  page->GetCurrentTheme().GetQuickShapeFormat(m_picked, document->GetDocConfig().DefaultQuickFmt);
}

void DGStyleBrushTool::ApplyPicked(DGItem& item, const std::vector<DGItem*>& targets) {
  DGView* view = GetView();
  if (DGDocument* document = view ? view->GetDocument() : nullptr) {
    std::vector<DGItem*> items;
    item.GetObjectVector(items);
    ActionManager& undo = document->GetActionManager();
    // The step is filed before the loop changes a target, while the items still hold their old
    // formats.
    undo.EmptyRedoStack();
    undo.AddUndoAction(
        new ShapeFormatAction(items, m_picked, FormatCodes::kWholeToo, StepNames::Load(TextIds::Steps::kApplyFormat)));
  }
  for (DGItem* target : targets) target->SetFormat(m_picked, FormatCodes::kWholeToo);
}

void DGStyleBrushTool::LButtonUp(PointF point, unsigned keys) {
  const DGOperate_State state = GetOperateState();
  if (!GetView() || state == kOperateInactive) return;
  // Outside text editing the release acts at the last tracked point, not at the one passed in.
  if (state != kOperateTextEditing) point = GetLastPoint();
  SetNowPoint(point);
  SetToolOperating(false);
  // A press on another item selects it first, so that GetActiveObj yields the item to paint.
  if (state == kOperateOnOther) {
    SelectObject(GetObjectUnderPress());
    AddMiscFlag(kMiscOverlayChanged);
    ToolInvalidateClient(DGView::kRepaintOverlay, true);
  }
  if (state != kOperateOnEmpty) {
    if (m_applied) return;
    if (DGItem* selected = GetActiveObj()) {
      ApplyPicked(*selected, {selected});
      ToolInvalidateShapes(selected->GetOutline2(DGItem::kOutlinePainted), true, true);
    }
  }
  // A release on empty page paints nothing but comes here too, and so ends the painter's turn.
  m_applied = false;
  PostLButtonUp(point, keys);
  DGToolSet* tools = GetToolSet();
  tools->SetActiveTool(tools->GetLastToolType());
}

DGCursor_Style DGStyleBrushTool::GetCursorStyle(PointF point, unsigned keys) {
  const DGCursor_Style style = DGSelectTool::GetCursorStyle(point, keys);
  return style == kCursorOverItem ? kCursorPaint : style;
}
