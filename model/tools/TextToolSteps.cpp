/*
 * Handles the steps of a text tool press: finding and ending an edit, telling a drag from a click,
 * and making the text box. BeginTextToolPress resets the press state and asks PressOnEditedText
 * whether the press hit the text being edited. A hit keeps the session; a miss clears the
 * selection and may adjust the point that the rest of the press works with.
 */
#include "model/tools/TextToolSteps.h"

#include <cmath>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/engine/ProcessSwitches.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/render/DGView.h"
#include "model/text/DGText.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::PointF;

namespace TextToolSteps {

namespace {

constexpr float kSmallestTextBoxWidth = 5.0f;

Gdiplus::Point RoundedClientPoint(const DGView& view, PointF point) {
  view.PageToClient(point);
  return {static_cast<int>(std::lround(point.X)), static_cast<int>(std::lround(point.Y))};
}

}  // namespace

DGText* FirstText(DGItem* item) { return item ? item->GetTextSheet().GetAt(0) : nullptr; }

// Only an empty text block that still has a parent is deleted, and only while IsNotActionSelect
// holds; empty text in another kind of shape leaves that shape in place.
void EndEditingText(DGText* text) {
  if (!text) return;
  text->EndEdit();
  // The view may have ended the session before the press reached the
  // tool: the emptied box goes all the same.
  DGItem* owner = text->GetParent();
  if (owner && owner->GetParent() && owner->GetObjectType() == eObjTextBlock && text->IsTextEmpty() &&
      IsNotActionSelect())
    DGOpeAssist::DeleteShape(owner, false);
}

bool PressOnEditedText(DGTool& tool, PointF& point) {
  DGToolSet* tools = tool.GetToolSet();
  DGText* text = tools ? tools->GetActiveText() : nullptr;
  if (!text || !text->IsEditing()) return false;
  Gdiplus::RectF frame = text->GetEditingOutline();
  // The edges count as inside: a frame from 10 to 50 accepts presses from 9 to 51.
  frame.Inflate(1, 1);
  if (point.X >= frame.X && point.X <= frame.GetRight() && point.Y >= frame.Y && point.Y <= frame.GetBottom())
    return true;
  DGView* view = tool.GetView();
  // The press is kept as a client pixel across SelectObject, so that point still names the same
  // spot on screen if the view's mapping changes meanwhile.
  const Gdiplus::Point pixel = view ? RoundedClientPoint(*view, point) : Gdiplus::Point();
  tool.SelectObject(nullptr);
  if (view) point = view->ClientToPage(pixel);
  tool.ToolInvalidateClient(DGView::kRepaintOverlay, false);
  return false;
}

// Only the horizontal distance counts: from X 10, a drag to 16 makes a box, while one to 15 or
// straight down does not.
bool IsTextBoxDrag(PointF from, PointF to) {
  const bool finite = std::isfinite(from.X) && std::isfinite(from.Y) && std::isfinite(to.X) && std::isfinite(to.Y);
  return finite && std::fabs(to.X - from.X) > kSmallestTextBoxWidth;
}

DGItem* NewTextBox(DGPage& page, PointF from, PointF to) {
  // The cast relies on this name creating a DGRect; a null result is passed on to the caller.
  auto* box = static_cast<DGRect*>(page.CreateObject("TextBlock", true));
  if (box) box->SetRectSize(from, to);
  return box;
}

}  // namespace TextToolSteps

bool DGSelectTool::BeginTextToolPress(PointF& point) {
  if (GetOperateState() != kOperateReady && GetOperateState() != kOperateTextEditing) return false;
  if (!GetActivePage()) return false;
  // Read before the flag is removed below. When the hover has already snapped, the current now
  // point is kept instead of being replaced by the raw press.
  const bool snapped = IsMiscFlags(kMiscSnappedHover);
  if (!snapped) SetNowPoint(point);
  SetHitResult(0);
  SetToolOperating(true);
  SetOperateState(kOperateReady);
  SetObjectUnderPress(nullptr);
  RemoveMiscFlag(kMiscSnappedHover);
  if (TextToolSteps::PressOnEditedText(*this, point)) {
    SetHitResult(kHitEditedText);
    SetOperateState(kOperateTextEditing);
  } else if (!snapped) {
    // Set a second time because PressOnEditedText may have changed the point.
    SetNowPoint(point);
  }
  return true;
}
