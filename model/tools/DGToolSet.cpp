/*
 * Holds the state that the tools of one view share and keeps it in step with what the view shows.
 * A change of document leads to a change of page, which picks the layer; page and layer changes
 * both end by resetting the current tool. During an operation the tools work on a scratch snap
 * result that is copied into force when accepted, and on alignment positions collected from the
 * layer. Collecting appends to the lists, so ClearOpeData has to run between operations. The tool
 * set owns its tools, while view, document, page and items are plain pointers that it does not
 * delete.
 */
#include "model/tools/DGToolSet.h"

#include <algorithm>
#include <cmath>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/geometry/Angles.h"
#include "model/render/DGView.h"
#include "model/table/DGTable.h"
#include "model/text/DGText.h"
#include "model/tools/DGConnectAnchorTool.h"
#include "model/tools/DGConnectLineTool.h"
#include "model/tools/DGTool.h"

using Gdiplus::PointF;

namespace {

constexpr int kEventActiveObjChanged = 0;
constexpr int kEventActiveTextChanged = 1;
constexpr int kEventChartPartPicked = 6;
// The aside line is shown only with this bit of the snap settings.
constexpr unsigned kSnapAsideLine = 0x2;
// Multiple selections mark every member but the first they took in.
constexpr unsigned kSelSecondaryMember = 0x2;
constexpr int kShapeTypeNoAlignment = 13;

// Judges the item being placed, while OffersNoAlignment judges its neighbours. The tests differ:
// hidden items are ruled out only as neighbours.
bool TakesNoAlignment(const DGItem& item) {
  const DGObject_Type type = item.GetObjectType();
  return (type & eObjOneDimBit) != 0 || type == eObjClip || type == eObjGuideLine;
}

bool OffersNoAlignment(const DGItem& item) {
  const DGObject_Type type = item.GetObjectType();
  return type == eObjGuideLine || type == eObjLine || type == eObjConnectLine ||
         item.GetMiscSheet().GetShapeType() == kShapeTypeNoAlignment || item.GetMiscSheet().IsHidden();
}

}  // namespace

DGToolSet::DGToolSet(DGView* view) : m_view(view) {
  InstallTool(std::make_unique<DGConnectLineTool>(this));
  InstallTool(std::make_unique<DGConnectAnchorTool>(this));
  // Done last, so that the view can reach the tool set only once its tools are installed.
  if (m_view) m_view->SetToolHost(this);
}

// The tools go first: they may still reach the tool set as they go.
DGToolSet::~DGToolSet() {
  // Cleared before the tools go, so that GetActiveTool cannot hand out a tool that is being
  // destroyed.
  m_currentTool = nullptr;
  for (std::unique_ptr<DGTool>& tool : m_tools) tool.reset();
  // Another tool set may have become the host in the meantime; that one must stay in place.
  if (m_view && m_view->GetToolHost() == this) m_view->SetToolHost(nullptr);
}

void DGToolSet::NotifyDocChanged(DGDocument* document) {
  m_document = document;
  DGPage* page = nullptr;
  if (document) {
    const std::vector<DGPage*>& pages = document->GetPages();
    const int index = document->GetActivePageIndex();
    // The sign is tested before the cast, since -1 cast to size_t would turn into a huge index.
    if (index >= 0 && static_cast<size_t>(index) < pages.size()) page = pages[static_cast<size_t>(index)];
  }
  NotifyPageChanged(page);
}

void DGToolSet::NotifyPageChanged(DGPage* page) {
  // Page and layer are stored before the reset, because ResetCurrentTool decides by them whether
  // the tool merely drops its selection or becomes inactive.
  m_page = page;
  m_layer = page ? page->GetActiveLayer() : nullptr;
  ResetCurrentTool();
}

void DGToolSet::NotifyLayerChanged(DGLayer* layer) {
  m_layer = layer;
  ResetCurrentTool();
}

void DGToolSet::ResetCurrentTool() {
  if (!m_currentTool) return;
  if (m_page && m_layer)
    m_currentTool->SelectObject(nullptr);
  else
    m_currentTool->LostActive();
}

void DGToolSet::NotifyViewEventsProc(int event) const {
  if (m_view) m_view->ViewEventsProc(event, -1);
}

void DGToolSet::ChartItemChanged() const { NotifyViewEventsProc(kEventChartPartPicked); }

void DGToolSet::SetActiveObj(DGItem* item) {
  // Setting the same item again sends no event. A new one is stored before the event goes out, so
  // that a handler asking for the active object gets the new one.
  if (item == m_activeObj) return;
  m_activeObj = item;
  NotifyViewEventsProc(kEventActiveObjChanged);
}

void DGToolSet::SetActiveText(DGText* text) {
  if (text == m_activeText) return;
  m_activeText = text;
  NotifyViewEventsProc(kEventActiveTextChanged);
}

bool DGToolSet::IsEditingText() const { return (m_activeText && m_activeText->IsEditing()) || m_editingCell; }

void DGToolSet::SetActiveTool(DGTool* tool) {
  if (!tool || !m_view || !m_document || !m_page || !m_layer) return;
  if (!tool->IsToolActive()) tool->SetActive();
  // The brush is activated here but does not replace the current tool.
  if (tool->GetToolsType() != eToolStyleBrush) m_currentTool = tool;
  UpdateFloatings();
}

void DGToolSet::SetActiveTool(DGTool_Type type) { SetActiveTool(GetTool(type)); }

// A kind's position in kToolTable is also its index in m_tools, so the order of the table decides
// which slot a tool lives in.
std::unique_ptr<DGTool>* DGToolSet::Slot(DGTool_Type type) {
  const auto* found = std::find(kToolTable.begin(), kToolTable.end(), type);
  if (found == kToolTable.end()) return nullptr;
  return &m_tools[static_cast<size_t>(found - kToolTable.begin())];
}

DGTool* DGToolSet::GetTool(DGTool_Type type) const {
  const auto* found = std::find(kToolTable.begin(), kToolTable.end(), type);
  return found == kToolTable.end() ? nullptr : m_tools[static_cast<size_t>(found - kToolTable.begin())].get();
}

bool DGToolSet::InstallTool(std::unique_ptr<DGTool> tool) {
  std::unique_ptr<DGTool>* slot = tool ? Slot(tool->GetToolsType()) : nullptr;
  if (!slot) return false;
  // The assignment below destroys the tool that was in the slot, so the current tool must let go
  // of it first or it would dangle.
  if (m_currentTool == slot->get()) m_currentTool = nullptr;
  *slot = std::move(tool);
  return true;
}

void DGToolSet::SetRedrawFlags(unsigned flags) const {
  if (m_view) m_view->SetRepaintLevel(flags);
}

void DGToolSet::SetRedrawRect(Gdiplus::RectF rect) const {
  if (m_view) m_view->SetRedrawRect(rect);
}

void DGToolSet::ClearOpeData() {
  ClearSnapData();
  ClearSnapTempData();
  m_alignX.clear();
  m_alignY.clear();
  m_alignXIndex.Clear();
  m_alignYIndex.Clear();
  m_spacing.Clear();
  m_guides.Clear();
  m_asideLine.shown = false;
  m_dragItem = nullptr;
  m_dock.target = nullptr;
}

// The tool drops its selection while the active pointers are still set. They are then cleared
// directly and not through their setters, which would send events to the view.
void DGToolSet::ClearDocData() {
  ClearOpeData();
  if (m_currentTool) m_currentTool->SelectObject(nullptr);
  m_activeObj = nullptr;
  m_activeText = nullptr;
  m_editingCell = nullptr;
}

void DGToolSet::AssignSnapTempData() { m_snap = m_snapTemp; }

DGItem* DGToolSet::AlignedItem() const {
  // A dragged-in item takes precedence. If it takes no alignment the result is null, with no
  // falling back to the active object.
  DGItem* item = m_dragItem ? m_dragItem : m_activeObj;
  return item && !TakesNoAlignment(*item) ? item : nullptr;
}

void DGToolSet::CollectAssisCenterPos() {
  const DGItem* placed = AlignedItem();
  if (!placed || !m_layer) return;
  for (DGObject* child = m_layer->GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (!item || item == placed || OffersNoAlignment(*item)) continue;
    // Without a dragged-in item the selection itself is being placed, so its marked members are no
    // targets. While an item is dragged in they count as ordinary neighbours.
    if (!m_dragItem && item->IsSelFlag(kSelSecondaryMember)) continue;
    DGAlignmentSheet& align = item->GetAlignSheet();
    // Three positions per item and axis: an item from 10 to 50 adds 30, 10 and 50.
    m_alignX.insert(m_alignX.end(),
                    {align.AlignCenter.ResultFloat(), align.AlignLeft.ResultFloat(), align.AlignRight.ResultFloat()});
    m_alignY.insert(m_alignY.end(),
                    {align.AlignMiddle.ResultFloat(), align.AlignTop.ResultFloat(), align.AlignBottom.ResultFloat()});
  }
  if (m_page) {
    m_alignX.push_back(m_page->GetWidth() / 2);
    m_alignY.push_back(m_page->GetHeight() / 2);
  }
  // The indexes are assigned after the last position is appended, so that their searches cover the
  // page centre too.
  m_alignXIndex.Assign(m_alignX);
  m_alignYIndex.Assign(m_alignY);
  m_spacing.Gather(*placed, *m_layer, m_dragItem == nullptr);
  m_guides.Gather(*m_layer);
}

void DGToolSet::CollectTableBorders(float origin, float low, float high, bool rows) {
  const DGTable* table = m_activeObj ? m_activeObj->ObjToTable() : nullptr;
  if (!table) return;
  std::vector<Gdiplus::RectF> boxes;
  if (rows)
    table->GetDiffBottomCellPos(boxes, nullptr, false);
  else
    table->GetDiffRightCellPos(boxes, nullptr, false);
  std::vector<float>& list = rows ? m_alignY : m_alignX;
  for (const Gdiplus::RectF& box : boxes) {
    const float edge = rows ? box.GetBottom() : box.GetRight();
    // With origin and low at 100 and high at 200, an edge at 150 is stored as 50, while edges at
    // 101 and 199 are dropped.
    if (edge > low + 1 && edge < high - 1) list.push_back(edge - origin);
  }
  (rows ? m_alignYIndex : m_alignXIndex).Assign(list);
}

void DGToolSet::CheckAsideLine(PointF from, PointF to) {
  if ((GetGlobalConfig().SnapFlags & kSnapAsideLine) == 0 || !m_page) return;
  // The absolute value folds upward and downward directions together, leaving 0 to 180 degrees.
  // Which way the line runs is decided below by comparing the two points.
  const float a =
      static_cast<float>(std::abs(std::atan2(to.Y - from.Y, to.X - from.X) * Angles::kDegreesPerRadianCutToFloat));
  const float scale = m_page->GetDZFactor();
  // A tolerance in degrees that narrows as the zoom grows. If it comes to 4, directions of 3 and
  // 177 degrees both count as horizontal.
  const float t = GetGlobalConfig().AidsDisplayDist / scale;
  const float mx = m_page->GetTopLeftPt().X / scale;
  const float my = m_page->GetTopLeftPt().Y / scale;
  const float width = m_page->GetWidth();
  const float height = m_page->GetHeight();
  m_asideLine.start = from;
  m_asideLine.shown = true;
  if (a < t || 180 - a < t) {
    m_asideLine.end = PointF(to.X < from.X ? -mx : width + mx, from.Y);
  } else if (std::abs(a - 45) < t || std::abs(a - 135) < t) {
    // The distance to the farther page edge on each axis. The larger reach serves both axes, which
    // keeps the line at exactly 45 degrees. From (30, 20) on a page of 100 by 200 with margins of
    // 10, the reach is the larger of 80 and 190, so a line to the lower right ends at (220, 210).
    const float ex = from.X > width / 2 ? from.X : width - from.X;
    const float ey = from.Y > height / 2 ? from.Y : height - from.Y;
    const float reach = std::max(ex + mx, ey + my);
    m_asideLine.end = PointF(from.X + (to.X < from.X ? -reach : reach), from.Y + (to.Y < from.Y ? -reach : reach));
  } else if (std::abs(a - 90) < t) {
    m_asideLine.end = PointF(from.X, to.Y < from.Y ? -my : height + my);
  } else {
    m_asideLine.shown = false;
  }
}
