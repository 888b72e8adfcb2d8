// The tool set's floating buttons: rebuilt as the pointer moves, searched
// for the one under the pointer, and the menu or tip of the hovered one.
#include <algorithm>
#include <cmath>

#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/support/CDPI.h"
#include "model/geometry/DGGuideLine.h"
#include "model/tools/DGFloatMarkers.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/LayerItemsNear.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/text/Font.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// How far around an item with shown decorations the pointer may wander
// before they go, and how far a drop target reaches (view pixels).
constexpr float kDecorationReach = 28;
// A topic's decorations reach less far up and down than sideways: a reach of 28 becomes 28 * 0.4 =
// 11.2 above and below.
constexpr float kTopicHeightShare = 0.4f;
// The wide reach is for items that already show buttons, the narrow one for a newly found target.
// A target taken up at 8 is thus held until the pointer is 32 away, which keeps the buttons from
// flickering at the edge.
constexpr float kDropReach = 32;
constexpr float kDropReachOnLayer = 8;
constexpr float kDropMargin = 12;
// The menu's layout at 96 DPI (pixels).
constexpr float kMenuWidth = 180;
// The least text width the menu reckons with, however short its texts are.
constexpr float kMenuTextStart = 65;
constexpr float kMenuNarrowLimit = 150;
constexpr int kMenuRowHeight = 22;
constexpr int kMenuButtonGap = 14;
constexpr int kMenuTextGap = 15;
constexpr int kMenuTextIndent = 24;
constexpr int kAttachmentMenuDrop = 16;
constexpr float kTipLineHeight = 28;

// Only the pointer and the shape tools show floating buttons, and only
// while the user has not hidden them.
bool IsFloatTool(const DGTool* tool) {
  if (!tool || GetGlobalConfig().HideFloatButton) return false;
  const DGTool_Type type = tool->GetToolsType();
  return type == eToolSelect || type == eToolEllipse || type == eToolRect;
}

// Charts and topics take the target's place too, although AppendMarkersAndDecorations adds arrows
// only for a flowchart shape. A chart shape that is the target therefore keeps a flowchart shape
// near it from getting arrows.
bool IsDirectorKind(const DGItem& item) {
  const int kind = ShapeKinds::Of(item);
  return kind == ShapeKinds::kFlowchartShape || kind == ShapeKinds::kOrgChartShape || ShapeKinds::IsMindMapTopic(item);
}

bool Contains(const std::vector<DGItem*>& items, const DGItem* item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// The rectangle comes by value, so the caller's outline stays as it is. Each side moves out: 100
// by 50 grown by 28 and 28 becomes 156 by 106.
RectF Grown(RectF rect, float dx, float dy) {
  rect.Inflate(dx, dy);
  return rect;
}

// Inclusive on every side, unlike RectF::Contains.
bool Covers(const RectF& rect, PointF point) {
  return point.X >= rect.X && point.X <= rect.GetRight() && point.Y >= rect.Y && point.Y <= rect.GetBottom();
}

// Rounds to whole pixels, halves away from zero: 15 pixels at a factor of 1.5 are 22.5 and give
// 23.
float ScaledPixels(int pixels, float dpiFactor) { return static_cast<float>(std::lround(pixels * dpiFactor)); }

// The size of the text in the menus' font on the screen.
Gdiplus::SizeF MenuTextSize(const std::wstring& text, float dpiFactor) {
  // The one-pixel bitmap only provides a Graphics to measure with; nothing is drawn on it. Both
  // objects live on between calls, and the bitmap must be declared first because the Graphics
  // works on it.
  static Gdiplus::Bitmap surface(1, 1);
  static Gdiplus::Graphics measure(&surface);
  const Gdiplus::Font font(L"Tahoma", 8 * dpiFactor, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
  RectF box;
  measure.MeasureString(text.c_str(), static_cast<int>(text.size()), &font, PointF(0, 0), &box);
  return Gdiplus::SizeF(box.Width, box.Height);
}

// The tip's address line: a question mark in the sub-address would read as
// the start of a query.
std::wstring TipAddress(const DGHyperLink& link) {
  // Only the copy of the sub-address is altered; a question mark in the address itself stays.
  // "a.htm?x" with "#b?c" gives "a.htm?x#b-c", joined without a separator.
  std::wstring sub = link.SubAddress;
  std::replace(sub.begin(), sub.end(), L'?', L'-');
  return link.Address + sub;
}

}  // namespace

FloatUnits DGToolSet::FloatLayoutUnits() const {
  FloatUnits units;
  units.dpiFactor = GetDPI().GetDevScale();
  const float zoom = m_page ? m_page->GetZoomFactor() : 1;
  // A damaged zoom lays the buttons out at 100 % rather than nowhere.
  units.zoom = std::isfinite(zoom) && zoom > 0 ? zoom : 1;
  return units;
}

// Pointer and ID must both agree. If the ID is gone or now belongs to another object, the result
// is null, even when a new object happens to lie at the old address.
DGItem* DGToolSet::LiveFloatItem(DGItem* item, unsigned long id) const {
  // The pointer is only compared: the item may have been deleted since.
  if (!m_page || !item) return nullptr;
  const DGObject* found = m_page->GetObjectByID(id);
  return found == item ? item : nullptr;
}

// IsFloatTool has to come first: it refuses a null tool, which the state query below relies on.
bool DGToolSet::ShowsFloatButtons(bool dragging) const {
  if (!IsFloatTool(m_currentTool) || !m_layer || m_layer->IsBackground() || IsEditingText()) return false;
  const DGOperate_State state = m_currentTool->GetOperateState();
  // Without a drag the tool must be idle; with one it must be moving a shape or dragging one in.
  if (!dragging) return state == kOperateReady;
  return state == DGSelectTool::kOperateMoving || state == kOperateDragLast;
}

// Works from the buttons as they stand, so it must run before the list is cleared. An item with
// four arrows is returned once, and items that are gone or have no parent are left out.
std::vector<DGItem*> DGToolSet::ShownDirectorItems() const {
  std::vector<DGItem*> items;
  for (const FloatButton& button : m_floatButtons) {
    if (button.kind < FloatButton::kFirstDirectorKind) continue;
    DGItem* item = FloatButtonItem(button);
    if (item && item->GetParent() && !Contains(items, item)) items.push_back(item);
  }
  return items;
}

// The previous items are read before the list is emptied, because the new layout favours them.
// When no buttons may show, the list simply stays empty. m_hoveredFloat counts into this list, so
// it has to be found again with GetHoverHit after a rebuild.
void DGToolSet::UpdateFloatButtons(PointF point, bool dragging) {
  const std::vector<DGItem*> previous = ShownDirectorItems();
  m_floatButtons.clear();
  if (!ShowsFloatButtons(dragging)) return;
  if (dragging)
    AppendDropDirectors(point, previous);
  else
    AppendMarkersAndDecorations(point, previous);
}

void DGToolSet::AppendMarkersAndDecorations(PointF point, const std::vector<DGItem*>& previous) {
  const FloatUnits units = FloatLayoutUnits();
  const int area = m_layer->GetAreaIndex(point);
  // Areas count from 1 and bits from 0: area 3 gives 1 << 2 = 4. A point in no area gives 0, which
  // matches no item.
  const unsigned areaBit = area > 0 ? 1u << (area - 1) : 0;
  // A grouped item is not a direct child of the layer, so the loop over the children misses it and
  // it is handled separately when active.
  DGItem* groupedActive = m_activeObj && m_activeObj->IsGrouped() ? m_activeObj : nullptr;
  const auto shown = [](const DGItem& item) { return !item.ObjToGuideLine() && !item.GetMiscSheet().IsHidden(); };
  // Markers stay on their items wherever the pointer is.
  for (DGObject* child = m_layer->GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem(); item && shown(*item)) AppendItemMarkers(*item, point, units, m_floatButtons);
  if (groupedActive && shown(*groupedActive)) AppendItemMarkers(*groupedActive, point, units, m_floatButtons);
  // Decorations go to items under the pointer: the layer's index finds them.
  std::vector<DGItem*> near = LayerItemsFiledAt(*m_layer, point);
  if (groupedActive) near.push_back(groupedActive);
  std::vector<DGItem*> candidates;
  // Items from the previous layout are left out here, since the next loop judges them by the wider
  // reach.
  for (DGItem* item : near)
    if (shown(*item) && (m_layer->FiledAreas(*item) & areaBit) && item->GetOutline().Contains(point) &&
        !Contains(previous, item))
      candidates.push_back(item);
  std::vector<DGItem*> decorated;
  DGItem* target = nullptr;
  const float reach = units.Offset(kDecorationReach);
  // An item keeps its decorations while the pointer is within reach of its outline: with a reach
  // of 28 and a right edge at 200, a pointer at 220 keeps them and one at 230 loses them. The
  // first such item of a director kind stays the target.
  for (DGItem* item : previous) {
    const float reachY = ShapeKinds::IsMindMapTopic(*item) ? reach * kTopicHeightShare : reach;
    if (!Covers(Grown(item->GetOutline(), reach, reachY), point)) continue;
    decorated.push_back(item);
    if (!target && IsDirectorKind(*item)) target = item;
  }
  // A new target is sought only when no earlier one is left. The search runs from the end, so the
  // last of several overlapping candidates wins.
  if (!target) {
    const auto last =
        std::find_if(candidates.rbegin(), candidates.rend(), [](DGItem* c) { return IsDirectorKind(*c); });
    if (last != candidates.rend()) target = *last;
  }
  if (decorated.empty()) {
    // A connector counts only when the pointer is on its line, as its outline also spans empty
    // space. The active item is passed over because it is added below anyway.
    const auto top = std::find_if(candidates.rbegin(), candidates.rend(), [&](DGItem* c) {
      return c != m_activeObj && (!c->IsConnector() || c->IsPtOnObj(point, false));
    });
    if (top != candidates.rend()) decorated.push_back(*top);
  }
  // The active item joins the list wherever the pointer is, unless it is a multiple selection or
  // already there.
  if (m_activeObj && !m_activeObj->ObjToMultiSel() && !Contains(decorated, m_activeObj))
    decorated.push_back(m_activeObj);
  for (DGItem* item : decorated) AppendActionsButton(*item, point, units, m_floatButtons);
  if (target && ShapeKinds::Of(*target) == ShapeKinds::kFlowchartShape)
    AppendFlowchartArrows(*target, point, units, m_floatButtons);
}

void DGToolSet::AppendDropDirectors(PointF point, const std::vector<DGItem*>& previous) {
  const bool moving = m_currentTool->GetOperateState() == DGSelectTool::kOperateMoving;
  // A move within the page drags the active item; otherwise the shape being dragged in is
  // m_dragItem.
  const DGItem* dragged = moving ? m_activeObj : m_dragItem;
  if (!dragged) return;
  const int draggedKind = ShapeKinds::Of(*dragged);
  const bool draggedChart = ShapeKinds::IsOrgChartShape(*dragged);
  // A flowchart shape connects only to flowchart shapes, a chart shape
  // only to chart shapes.
  const auto accepts = [&](const DGItem& item) {
    if (draggedChart) return ShapeKinds::IsOrgChartShape(item);
    // A dragged item of any other kind passes this test everywhere, but the layer search below
    // still offers it flowchart shapes only, through layerKind.
    return draggedKind != ShapeKinds::kFlowchartShape || ShapeKinds::Of(item) == ShapeKinds::kFlowchartShape;
  };
  // On the layer, a chart shape is let go near a member.
  const int layerKind = draggedChart ? ShapeKinds::kOrgChartShape : ShapeKinds::kFlowchartShape;
  const FloatUnits units = FloatLayoutUnits();
  DGItem* target = nullptr;
  // Items already showing buttons are tried first, with the wide reach, and the first match ends
  // the search. A moved shape is never its own target.
  for (DGItem* item : previous) {
    if ((moving && item == m_activeObj) || !accepts(*item)) continue;
    if (Grown(item->GetOutline(), units.Offset(kDropReach), units.Offset(kDropReach)).Contains(point)) {
      target = item;
      break;
    }
  }
  if (!target) {
    const int area = m_layer->GetAreaIndex(point);
    const unsigned areaBit = area > 0 ? 1u << (area - 1) : 0;
    const float near = units.Offset(kDropReachOnLayer);
    // There is no break here: the last matching child wins, so of two overlapping shapes the later
    // one in the layer is taken.
    for (DGObject* child = m_layer->GetFirstChild(); child; child = child->GetNext()) {
      DGItem* item = child->ObjToItem();
      if (!item || item->IsConnector() || item->IsSelFlag(DGItem::kSelPassedOver) || item->GetMiscSheet().IsHidden() ||
          (moving && item == m_activeObj) || !(m_layer->FiledAreas(*item) & areaBit))
        continue;
      if (ShapeKinds::Of(*item) == layerKind && accepts(*item) && Grown(item->GetOutline(), near, near).Contains(point))
        target = item;
    }
  }
  if (!target) return;
  // Only the buttons added from here on get the drop margin; any that were in the list before keep
  // theirs.
  const size_t first = m_floatButtons.size();
  if (ShapeKinds::Of(*target) == ShapeKinds::kOrgChartShape)
    AppendOrgChartAdders(*target, point, units, m_floatButtons);
  else if (ShapeKinds::Of(*target) == ShapeKinds::kFlowchartShape)
    AppendFlowchartArrows(*target, point, units, m_floatButtons);
  for (size_t i = first; i < m_floatButtons.size(); ++i) m_floatButtons[i].margin = units.Offset(kDropMargin);
}

void DGToolSet::UpdateFloatings() {
  // The point used without a tool has no effect, because ShowsFloatButtons refuses a null tool.
  // The hovered number and the menu are reset since both belonged to the old buttons.
  UpdateFloatButtons(m_currentTool ? m_currentTool->GetNowPoint() : PointF(-100, -100), false);
  m_hoveredFloat = 0;
  m_floatMenu.rows.clear();
}

void DGToolSet::ClearFloatings() {
  m_floatButtons.clear();
  m_hoveredFloat = 0;
  m_floatMenu.rows.clear();
}

// The hit is returned and also kept in m_hoveredFloat, which UpdateFloatMenus and DrawFloatButton
// read later. Button i is stored as kFloatButtonHit + i.
int DGToolSet::GetHoverHit(PointF point) {
  m_hoveredFloat = kFloatNoHit;
  if (!m_page) return m_hoveredFloat;
  const FloatUnits units = FloatLayoutUnits();
  m_hoveredFloat = FloatHoverHit(m_floatMenu, m_floatButtons, point, units.zoom * units.dpiFactor, units.dpiFactor);
  return m_hoveredFloat;
}

// Menu and tip are both emptied first, so an early return for want of a tool, button or item
// leaves them closed. Call it after GetHoverHit, for the same button list.
void DGToolSet::UpdateFloatMenus() {
  m_floatMenu = FloatMenu();
  m_hoverTip = FloatTip();
  if (!IsFloatTool(m_currentTool)) return;
  const int index = m_hoveredFloat - kFloatButtonHit;
  if (index < 0 || index >= static_cast<int>(m_floatButtons.size())) return;
  const FloatButton& button = m_floatButtons[static_cast<size_t>(index)];
  DGItem* item = FloatButtonItem(button);
  if (!item) return;
  const FloatUnits units = FloatLayoutUnits();
  const float d = units.dpiFactor;
  // The rectangles here mix units: the corner is in page units, the size in screen pixels. Pixel
  // offsets of the corner are therefore divided by this scale. At a factor of 1.5 and zoom 2, the
  // gap of 14 becomes 21 pixels, and 21 / 3 = 7 page units.
  const float scale = units.zoom * d;
  float textWidth = ScaledPixels(static_cast<int>(kMenuTextStart), d);
  if (button.kind == eFloatActions) {
    m_floatMenu.kind = eFloatActions;
    m_floatMenu.rect = RectF(button.rect.X + ScaledPixels(kMenuButtonGap, d) / scale, button.rect.Y,
                             ScaledPixels(static_cast<int>(kMenuWidth), d), 0);
    DGActionSheet& actions = item->GetActionSheet();
    for (int row = 0; row < actions.GetCount(); ++row) {
      const DGAction* action = actions.GetAt(row);
      if (!action || action->Disabled.ResultBool() || !action->IsVisible()) continue;
      // A row stores the action's index in the sheet, not its place in the menu. With three
      // actions and the second disabled, the rows are 0 and 2, and the height at 96 DPI is 44.
      m_floatMenu.rows.push_back(row);
      m_floatMenu.rect.Height += ScaledPixels(kMenuRowHeight, d);
      textWidth = std::max(textWidth, MenuTextSize(UTF8ToWCS(action->Menu.ResultStringU8()), d).Width);
    }
  } else if (button.kind == eFloatAttachment && item->GetAttachment()) {
    m_floatMenu.kind = eFloatAttachment;
    m_floatMenu.rect =
        RectF(std::round(button.rect.X), std::round(button.rect.Y + ScaledPixels(kAttachmentMenuDrop, d) / scale),
              ScaledPixels(static_cast<int>(kMenuWidth), d), ScaledPixels(kMenuRowHeight, d));
    m_floatMenu.rows = {0};
    textWidth = std::max(textWidth, MenuTextSize(item->GetAttachment()->Name, d).Width);
  } else if (button.kind == eFloatHyperlink) {
    const DGHyperLink* link = item->GetHyperLinkSheet().GetAt(button.index);
    // A link that no longer exists at this index shows no tip.
    if (!link) return;
    m_hoverTip.title = link->Description;
    m_hoverTip.body = TipAddress(*link);
    const std::wstring& longer = m_hoverTip.title.size() > m_hoverTip.body.size() ? m_hoverTip.title : m_hoverTip.body;
    const Gdiplus::SizeF measured = MenuTextSize(longer, d);
    // At 96 DPI the tip starts 2.5 * 14 = 35 pixels below the button's top, and its height is 28
    // pixels plus that of the measured text.
    m_hoverTip.rect =
        RectF(button.rect.X, button.rect.Y + 2.5f * ScaledPixels(kMenuButtonGap, d) / scale,
              measured.Width + ScaledPixels(kMenuTextIndent, d), std::round(kTipLineHeight * d) + measured.Height);
    m_hoverTip.anchor = PointF(button.rect.X, button.rect.Y);
    return;
  }
  if (!m_floatMenu.IsOpen()) return;
  // The pointer is kept together with its ID, the pair that LiveFloatItem compares, as the item
  // may be deleted while the menu is open.
  m_floatMenu.item = item;
  m_floatMenu.itemID = button.itemID;
  textWidth += ScaledPixels(kMenuTextGap, d);
  // The menu shrinks only for short texts. At 96 DPI a text of 80 makes 95, below 150, so the
  // width is 95 + 24 = 119; a text of 140 makes 155 and the menu keeps its 180.
  if (kMenuNarrowLimit * d > textWidth) m_floatMenu.rect.Width = textWidth + ScaledPixels(kMenuTextIndent, d);
}
