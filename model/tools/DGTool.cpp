#include "model/tools/DGTool.h"

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/gantt/DGGantt.h"
#include "model/picture/DGOleObject.h"
#include "model/render/DGTimerHost.h"
#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"
#include "model/table/DGTable.h"
#include "model/text/DGText.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

DGTool::DGTool(DGToolSet* toolSet, DGTool_Type type) : m_toolSet(toolSet), m_toolType(type) { DisableHandleCpts(); }

DGTool::~DGTool() { DropSelection(); }

DGView* DGTool::GetView() const { return m_toolSet ? m_toolSet->GetView() : nullptr; }

DGDocument* DGTool::GetDGDocument() const { return m_toolSet ? m_toolSet->GetDocument() : nullptr; }

DGPage* DGTool::GetActivePage() const { return m_toolSet ? m_toolSet->GetActivePage() : nullptr; }

DGLayer* DGTool::GetActiveLayer() const { return m_toolSet ? m_toolSet->GetActiveLayer() : nullptr; }

DocConfig& DGTool::GetDocConfig() const { return GetActivePage()->GetDocument()->GetDocConfig(); }

void DGTool::SelectObject(DGItem* item) {
  if (item == m_activeItem) {
    UpdateOperatingCpts(false);
    return;
  }
  DisableHandleCpts();
  // A multiple selection this tool made comes back to it from the tool
  // that held it meanwhile: it stays.
  if (item != m_selection) DropSelection();
  m_activeItem = item;
  if (m_toolSet) {
    m_toolSet->SetActiveObj(item);
    // A block of the item that is no longer selected is no longer worked on.
    m_toolSet->SetActiveText(nullptr);
  }
  UpdateOperatingCpts(true);
}

void DGTool::SelectObjects(const std::vector<DGItem*>& items) {
  if (items.size() < 2) {
    SelectObject(items.empty() ? nullptr : items.front());
    return;
  }
  DisableHandleCpts();
  DropSelection();
  m_selection = new DGMulSel(m_toolSet ? m_toolSet->GetActivePage() : nullptr, true);
  m_selection->AddSubObjs(items);
  m_activeItem = m_selection;
  if (m_toolSet) m_toolSet->SetActiveObj(m_selection);
  UpdateOperatingCpts(true);
}

void DGTool::SelectText(DGText* text) {
  if (text) SelectObject(text->GetParent());
  if (m_toolSet) m_toolSet->SetActiveText(text);
}

void DGTool::DropSelection() {
  if (!m_selection) return;
  if (m_activeItem == m_selection) m_activeItem = nullptr;
  delete m_selection;
  m_selection = nullptr;
}

bool DGTool::SetActive() {
  if (!m_toolSet || !GetView() || !GetActivePage()) return false;
  m_operateState = kOperateReady;
  DGTool* current = m_toolSet->GetActiveTool();
  if (current) m_toolSet->SetLastToolType(current->GetToolsType());
  // A clipping frame lives only while its tool is current.
  DGItem* active = m_toolSet->GetActiveObj();
  if (active && active->GetObjectType() == eObjClip) {
    if (current) {
      current->SelectObject(nullptr);
      current->SetTimer(false);
    }
    if (m_toolSet->GetActiveObj() == active) m_toolSet->SetActiveObj(nullptr);
    active->Release();
  }
  return true;
}

bool DGTool::SetActiveTakingSelection() {
  DGToolSet* tools = GetToolSet();
  DGTool* previous = tools ? tools->GetActiveTool() : nullptr;
  if (!DGTool::SetActive() || previous == this) return false;
  if (DGItem* held = tools->GetActiveObj()) {
    if (held->ObjToMultiSel() && previous) {
      // The selection changes hands: the previous tool must not free it.
      previous->LostActive();
      SelectObject(held);
      tools->SetCurrentTool(this);
      return true;
    }
    if (previous) previous->SelectObject(nullptr);
    SelectObject(held->GetParent() ? held : nullptr);
  }
  if (previous) previous->LostActive();
  return true;
}

void DGTool::LostActive() {
  DisableHandleCpts();
  m_activeItem = nullptr;
  m_objUnderPress = nullptr;
  m_operateState = kOperateInactive;
}

DGOperate_State DGTool::GetOperateState() const {
  const DGText* text = m_toolSet ? m_toolSet->GetActiveText() : nullptr;
  return text && text->IsEditing() ? kOperateTextEditing : m_operateState;
}

DGCursor_Style DGTool::GetCursorStyle(PointF /*point*/, unsigned /*keys*/) { return GetToolSpecialCursorStyle(); }

DGCursor_Style DGTool::GetToolSpecialCursorStyle() const {
  switch (static_cast<unsigned>(m_toolType)) {
    case eToolConnectLine:
      return 26;
    case eToolConnectAnchor:
      return 29;
    case eToolText:
    case eToolTextBlock:
      return 27;
    case eToolClip:
      return 28;
    case eToolMovePage:
      return kCursorHand;
    case 8:
      return 3;
    case eToolStyleBrush:
      return 17;
    case eToolEllipse:
      return 24;
    case eToolRect:
      return 25;
    case eToolLine:
      return m_toolSubType == kLineToolStraight ? 21 : 19;
    case 14:
      return 23;
    case 15:
      return 19;
    case 16:
      return 20;
    case eToolFreeLine:
      return 22;
    default:
      return kCursorArrow;
  }
}

namespace {

// The handle across the vertical axis (left and right trade places).
unsigned MirroredLeftRight(unsigned hit) {
  switch (hit) {
    case 10:
      return 12;
    case 12:
      return 10;
    case 13:
      return 17;
    case 17:
      return 13;
    case 14:
      return 16;
    case 16:
      return 14;
    default:
      return hit;
  }
}

// The handle across the horizontal axis.
unsigned MirroredTopBottom(unsigned hit) {
  switch (hit) {
    case 10:
      return 16;
    case 16:
      return 10;
    case 11:
      return 15;
    case 15:
      return 11;
    case 12:
      return 14;
    case 14:
      return 12;
    default:
      return hit;
  }
}

// Steps through the four resize cursors that an item turned by the angle
// (degrees, -180 to 180) moves a handle's cursor.
int TurnSteps(float a) {
  if ((a > 20 && a <= 70) || (a > -160 && a <= -110)) return 1;
  if ((a > 70 && a <= 110) || (a > -110 && a <= -70)) return 2;
  if ((a > 110 && a <= 160) || (a > -70 && a <= -20)) return 3;
  return 0;
}

}  // namespace

DGCursor_Style DGTool::GetRotatedOperateCS(unsigned hit) const {
  constexpr unsigned kFirst = DGTool::kHitBoxFirst;
  constexpr unsigned kLast = kFirst + 7;
  if (!m_activeItem || hit < kFirst || hit > kLast) return kCursorUnchanged;
  if (m_activeItem->IsFlipX()) hit = MirroredLeftRight(hit);
  if (m_activeItem->IsFlipY()) hit = MirroredTopBottom(hit);
  return GetTurnedResizeCS(hit, m_activeItem->GetGlobalAngle());
}

DGCursor_Style DGTool::GetTurnedResizeCS(unsigned hit, float angle) {
  if (hit < kHitBoxFirst || hit > kHitBoxFirst + 7) return kCursorUnchanged;
  // Opposite handles share a cursor: 10 and 14, 11 and 15, ...
  const unsigned base = (hit - kHitBoxFirst) % 4;
  return kCursorSizeNWSE + (base + static_cast<unsigned>(TurnSteps(angle))) % 4;
}

PointF DGTool::GetCursorPos() const {
  const DGView* view = GetView();
  const DGViewHost* host = view ? view->GetHost() : nullptr;
  return host ? view->ClientToPage(host->GetCursorPos()) : PointF();
}

void DGTool::UpdateCursorAt(PointF point, unsigned keys) {
  if (DGView* view = GetView()) view->UpdateCursor(GetCursorStyle(point, keys));
}

void DGTool::KeyEvent(unsigned key, unsigned keyFlags, unsigned /*unused*/) {
  constexpr unsigned kControl = 17;
  constexpr unsigned kFirstArrow = 37;
  constexpr unsigned kLastArrow = 40;
  if (!GetView()) return;
  if (key == kControl) {
    if (keyFlags != kKeyPressed && keyFlags != kKeyReleased) return;
    UpdateCursorAt(m_nowPoint, keyFlags == kKeyPressed ? kToolKeyControl : 0);
  } else if (key >= kFirstArrow && key <= kLastArrow) {
    // The selection moved under the pointer: what lies there now.
    const PointF pointer = GetCursorPos();
    DGSHitCtrlPoint hit;
    GetCtrlPointAt(pointer, hit, true, false);
    m_hitResult = static_cast<unsigned>(hit.hit);
    UpdateCursorAt(pointer, keyFlags);
  }
}

void DGTool::KillTimer() {
  DGView* view = GetView();
  DGTimerHost* timers = view ? view->GetTimerHost() : nullptr;
  if (timers && m_timerId != 0) timers->KillTimer(m_timerId);
  m_timerId = 0;
}

void DGTool::SetTimer(bool start) {
  DGView* view = GetView();
  if (!view) return;
  KillTimer();
  // The vertex tools' handles have no timer sequence.
  if (!start || !m_jointPts.empty() || !m_activeItem || !m_activeItem->IsSelFlag(DGItem::kSelUntransformed)) return;
  if (DGTimerHost* timers = view->GetTimerHost()) {
    m_timerId = kTimerFirst;
    timers->SetTimer(kTimerFirst, kTimerFirstMs);
  }
}

void DGTool::OnTimer(unsigned id) {
  if (!m_activeItem || (m_toolSet && m_toolSet->GetActiveText())) {
    KillTimer();
    return;
  }
  if (id != m_timerId) return;
  if (m_operateState != kOperateReady) {
    KillTimer();
    return;
  }
  m_firedTimer = id;
  UpdateOperatingCpts(false);
  ToolInvalidateClient(DGView::kRepaintOverlay, true);
  KillTimer();
  ContinueTimers(id);
}

// The fired timer stays the one that fired last until the sequence ends.
void DGTool::ContinueTimers(unsigned fired) {
  DGView* view = GetView();
  DGTimerHost* timers = view ? view->GetTimerHost() : nullptr;
  if (fired != kTimerFirst || !timers) {
    m_firedTimer = 0;
    return;
  }
  m_timerId = kTimerSecond;
  timers->SetTimer(kTimerSecond, kTimerSecondMs);
}

void DGTool::AddObject(DGItem* item) {
  if (DGPage* page = GetActivePage()) DGOpeAssist::AddShape(page, item, L"");
}

// A double click selects the topmost item under the point, digs into it
// down to an item with a text or a click formula, and starts editing what
// that item holds there: its text, else its embedded object.
void DGTool::LButtonDblClk(PointF point, unsigned /*keys*/) {
  m_objUnderPress = GetTopObjectAt(point, 0);
  if (DGItem* top = m_objUnderPress) {
    SelectObject(top);
    DigToTextAt(point, top);
    if (m_activeItem) StartEditingAt(point);
  }
  if (m_toolType == eToolTextBlock) UpdateOperatingCpts(false);
  m_operateState = kOperateReady;
}

void DGTool::DigToTextAt(PointF point, const DGItem* top) {
  while (m_activeItem && m_activeItem->GetTextSheet().IsEmpty()) {
    DGItem* before = m_activeItem;
    DGItem* hit = GetObjectAt(point, false, false);
    m_objUnderPress = hit;
    SelectObject(hit);
    // A pick that changes nothing would pick the same again for ever.
    if ((hit && hit->ExistEventClick()) || m_activeItem == top || m_activeItem == before) return;
  }
}

void DGTool::StartEditingAt(PointF point) {
  DGText* text = m_activeItem->GetTextAt(point);
  if (!text) {
    if (DGTable* table = m_activeItem->ObjToTable())
      table->StartEditCell(point);
    else if (DGGantt* chart = m_activeItem->ObjToGantt())
      chart->StartEditCell(point);
    else if (DGOleObject* ole = m_activeItem->ObjToOle())
      ole->StartEditOleItem();
    return;
  }
  // Inside a group, the text of the member under the point wins over the
  // group's own text when the point is not on the latter.
  if (m_activeItem->ObjToGroup() && !text->IsPtOnObj(point)) {
    std::vector<DGItem*> under;
    m_activeItem->GetObjectsAt(point, under);
    for (DGItem* member : under) {
      std::vector<DGText*> texts;
      if (member == m_activeItem || !member->GetTextsAt(point, texts)) continue;
      SelectObject(member);
      text = texts.front();
      break;
    }
  }
  SelectText(text);
  if (m_activeItem && !m_activeItem->IsLockFlag(DGProtectionSheetU::kLockTextEdit)) text->StartEdit(true);
}
