// The overlay every tool shares: the frame of the selected item and the
// handles around it, drawn over the page in device pixels. Page points
// are multiplied by the view scale; pen widths are pixels.
#include "model/chart/DGChart.h"
#include "model/connect/DGConnectLine.h"
#include "model/core/DGItem.h"
#include "model/core/DGObjectType.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"
#include "model/table/DGTable.h"
#include "model/text/DGText.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGMulSel.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;
using Gdiplus::RectF;

// These colours are ARGB with the alpha in the top byte, and they are opaque. In 0xFFFF3399 red is
// FF, green 33 and blue 99.
const Color DGTool::clrAnchorRect = 0xFFFF0000;
const Color DGTool::clrMouseDot = 0xFF0000FF;
const Color DGTool::clrAnchorDot = 0xFFFF0000;
const Color DGTool::clrAlignBox = 0xFF00FF00;
const Color DGTool::clrVirLine = 0xFF000000;
const Color DGTool::clrReversible = 0xFF00FF00;
const Color DGTool::clrSubAlignBox = 0xFFFF00FF;
const Color DGTool::clrChartOutline = 0xFFFF3399;

namespace {

// The selection flag of an item whose text is edited in place.
constexpr unsigned kSelTextEditing = 0x8;
constexpr int kCurvedConnector = 1;

constexpr Gdiplus::ARGB kTopicFrame = 0xFFFF4500;
constexpr Gdiplus::ARGB kGroupFrame = 0xFF808080;
constexpr Gdiplus::ARGB kTableBand = 0xFFB7DEE8;
constexpr Gdiplus::ARGB kTableOuter = 0xFF6EBCD0;
constexpr Gdiplus::ARGB kTableInner = 0xFFD4EBF1;
// In page units, so the gap grows with the zoom: 8 pixels at view scale 2.
constexpr float kTopicMargin = 4;
// In device pixels, so it has to be divided by the view scale before it can serve as a margin for
// AddFrame.
constexpr float kTableBandPixels = 6;

// A pen of the colour and pixel width, dashed 4 on, 4 off when asked.
void SetOverlayDash(Pen& pen, bool dashed) {
  // GDI+ measures dash lengths in multiples of the pen width. They equal pixels here because the
  // dashed pens of this overlay are one pixel wide.
  constexpr float kDash[] = {4, 4};
  if (dashed) pen.SetDashPattern(kDash, 2);
}

void Stroke(Gdiplus::Graphics& g, const GraphicsPath& path, Color color, float width, bool dashed) {
  Pen pen(color, width);
  SetOverlayDash(pen, dashed);
  g.DrawPath(&pen, &path);
}

// The item's frame (grown by margin page units) in device pixels.
void AddFrame(GraphicsPath& path, DGItem& item, float margin, float s) {
  // The frame is scaled in a path of its own before it is appended. Scaling the target path
  // instead would scale the figures it already holds a second time.
  GraphicsPath frame;
  item.GetSelectedRectForTools(frame, margin);
  Gdiplus::Matrix scale;
  scale.Scale(s, s);
  frame.Transform(&scale);
  path.AddPath(&frame, false);
}

// The outline of the text being edited: white underneath, then a black
// and a green dashed line on whole pixels.
void DrawEditingFrame(Gdiplus::Graphics& g, const DGText& text, float s) {
  // The outline is widened by 2 page units on both sides before scaling, so this gap follows the
  // zoom. X 10 and width 100 become 8 and 104, then 16 and 208 at scale 2.
  RectF box = text.GetEditingOutline();
  box.X -= 2;
  box.Width += 4;
  box = RectF(box.X * s, box.Y * s, box.Width * s, box.Height * s);
  RectF under = box;
  // Grown after scaling, so the white rim is one device pixel at whatever zoom.
  under.Inflate(1, 1);
  const Gdiplus::SolidBrush white(Color(0xFFFFFFFF));
  g.FillRectangle(&white, under);
  // The left edge moves one pixel further out before rounding; with X 16 and width 208 the lines
  // run at 15 and 224.
  const auto left = static_cast<float>(std::lround(box.X - 1));
  const auto top = static_cast<float>(std::lround(box.Y));
  const auto right = static_cast<float>(std::lround(box.X + box.Width));
  const auto bottom = static_cast<float>(std::lround(box.Y + box.Height));
  const PointF edges[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  const Pen black(Color(0xFF000000), 1);
  g.DrawLines(&black, edges, 5);
  Pen green(Color(0xFF00FF00), 1);
  constexpr float kDash[] = {3, 3};
  // The green dashes lie over the solid black line, which shows through the gaps as the second
  // colour.
  green.SetDashPattern(kDash, 2);
  g.DrawLines(&green, edges, 5);
}

// Draws the table's own selection first and the frame over it. The reference mark wins over the
// secondary mark, and both win over the plain selection, which alone gets the coloured band.
void DrawTableFrame(Gdiplus::Graphics& g, DGTable& table, float s) {
  table.DrawSelected(g, 0);
  GraphicsPath inner;
  AddFrame(inner, table, 0, s);
  GraphicsPath outer;
  // AddFrame multiplies by the scale again, so the band stays 6 pixels wide: at scale 2 the margin
  // is 3 page units.
  AddFrame(outer, table, kTableBandPixels / s, s);
  if (table.IsSelFlag(DGMulSel::kSelReference)) {
    Stroke(g, inner, DGTool::clrSubAlignBox, 3, false);
  } else if (table.IsSelFlag(DGMulSel::kSelSecondary)) {
    Stroke(g, inner, DGTool::clrSubAlignBox, 1, false);
  } else if (table.IsSelFlag(DGItem::kSelSelected) && !table.GetMiscSheet().IsMiscFlag(DGMiscSheet::kNoAlignBox)) {
    GraphicsPath band;
    // Under the path's default alternate fill mode, two nested outlines fill just the ring between
    // them, so the band does not cover the table.
    band.AddPath(&inner, false);
    band.AddPath(&outer, false);
    const Gdiplus::SolidBrush fill{Color(kTableBand)};
    g.FillPath(&fill, &band);
    Stroke(g, outer, Color(kTableOuter), 1, false);
    Stroke(g, inner, Color(kTableInner), 1, false);
  }
}

}  // namespace

// Draws one item's frame according to its selection flags. Tables and mind-map topics have frames
// of their own and return early, so the group frame and the picked chart part are not drawn for
// them.
void DGTool::DrawSelectedRect(Gdiplus::Graphics& g, DGItem* item) {
  if (!GetActivePage()) return;
  // Comes before the test for an item, because the focus marker is shown even when nothing is
  // selected.
  m_toolSet->DrawSSFocus(g);
  if (!item) return;
  const float s = GetViewScale();
  // There is no return here: a Gantt chart draws its own selection and then gets the ordinary
  // frame too.
  if (DGGantt* gantt = item->ObjToGantt()) gantt->DrawSelected(g, 0);
  if (DGTable* table = item->ObjToTable()) {
    DrawTableFrame(g, *table, s);
    return;
  }
  if (ShapeKinds::IsMindMapTopic(*item)) {
    GraphicsPath frame;
    AddFrame(frame, *item, kTopicMargin, s);
    Stroke(g, frame, Color(kTopicFrame), 3, false);
    return;
  }
  GraphicsPath frame;
  AddFrame(frame, *item, 0, s);
  const bool editing = item->IsSelFlag(kSelTextEditing);
  if (item->IsSelFlag(DGMulSel::kSelReference)) {
    Stroke(g, frame, clrSubAlignBox, 3, false);
  } else if (item->IsSelFlag(DGMulSel::kSelSecondary)) {
    // Reference and secondary marks are tested before editing, so an item carrying one of them
    // shows that mark and not the editing outline.
    Stroke(g, frame, clrSubAlignBox, 1, false);
  } else if (editing) {
    if (const DGText* text = GetSelectedText()) DrawEditingFrame(g, *text, s);
  } else if (item->IsSelFlag(DGItem::kSelSelected) && !item->GetMiscSheet().IsMiscFlag(DGMiscSheet::kNoAlignBox)) {
    // A guide line gets a solid frame and other items a dashed one. A connect line gets none here;
    // its handles mark it instead.
    const unsigned type = item->GetObjectType();
    if (type == eObjGuideLine)
      Stroke(g, frame, clrAlignBox, 1, false);
    else if (type != eObjConnectLine)
      Stroke(g, frame, clrAlignBox, 1, true);
  }
  // The group's frame is added to the path that already holds the member's, so one grey stroke
  // draws both. It is left out during text editing to keep the editing outline clear.
  if (item->IsGrouped() && !editing) {
    // The member's frame again, in grey with its group's.
    if (DGItem* group = item->GetParent()->ObjToItem()) AddFrame(frame, *group, 0, s);
    Stroke(g, frame, Color(kGroupFrame), 1, true);
  }
  DrawSubSelectedRect(g, item);
}

// Outlines the picked part of a chart. A null item, an item that is no chart, or a chart without a
// part path draws nothing, so callers need not test first.
void DGTool::DrawSubSelectedRect(Gdiplus::Graphics& g, DGItem* item) {
  const DGChart* chart = item ? item->ObjToChart() : nullptr;
  GraphicsPath part;
  if (!chart || !chart->GetSubItemPath(part)) return;
  Gdiplus::Matrix scale;
  scale.Scale(GetViewScale(), GetViewScale());
  part.Transform(&scale);
  Stroke(g, part, clrChartOutline, 1, true);
}

// Arms are drawn before the handles they belong to, so that the handles cover the line ends. A
// mind-map topic shows none of these handles.
void DGTool::DrawOperatingCpts(Gdiplus::Graphics& g, float scale) {
  DGItem* item = GetActiveObj();
  if (item && ShapeKinds::IsMindMapTopic(*item)) return;
  const Pen arm(clrAlignBox, 1);
  for (const auto& lever : m_shapePts)
    if (lever->anchor && !lever->handle->IsCptStyle(DGCtrlPoint::kHidden))
      g.DrawLine(&arm, DevicePoint(lever->handle->GetPos(), scale), DevicePoint(lever->anchor->GetPos(), scale));
  for (const auto& joint : m_jointPts) joint->handle->Draw(g, scale);
  for (const auto& lever : m_shapePts) lever->handle->Draw(g, scale);
  for (const auto& handle : m_controlCpts) handle->Draw(g, scale);
  for (const auto& handle : m_chartCpts) handle->Draw(g, scale);
  if (!m_conLineCpts.empty()) {
    DGConnectLine* connector = item ? item->ObjToConnectLine() : nullptr;
    if (connector && connector->GetConLineType() == kCurvedConnector) {
      std::vector<PointF> route;
      connector->GetConLinePoints(route, true);
      // Four points are needed for the two arms to be separate: with exactly four they join points
      // 0 and 1, and points 2 and 3. With three they would share the middle point.
      if (route.size() >= 4) {
        g.DrawLine(&arm, DevicePoint(route[0], scale), DevicePoint(route[1], scale));
        g.DrawLine(&arm, DevicePoint(route[route.size() - 2], scale), DevicePoint(route.back(), scale));
      }
    }
    for (const auto& handle : m_conLineCpts) handle->Draw(g, scale);
  }
  if (m_boxCptsShown) DrawBoxCpts(g, scale);
  if (m_endCptsShown) {
    m_beginCpt.Draw(g, scale);
    m_endCpt.Draw(g, scale);
  }
}

// Draws the arm of the rotate handle, then the box handles over it. A hidden rotate handle gets no
// arm.
void DGTool::DrawBoxCpts(Gdiplus::Graphics& g, float scale) {
  const DGCtrlPoint& rotate = m_boxCpts[kRotateHandle];
  const DGCtrlPoint& centre = m_boxCpts[kRotateCentre];
  DGItem* item = GetActiveObj();
  if (item && !rotate.IsCptStyle(DGCtrlPoint::kHidden)) {
    PointF end = centre.GetPos();
    if (centre.IsCptStyle(DGCtrlPoint::kHidden)) {
      // The arm stops at the top edge above the hidden centre.
      Gdiplus::Matrix toPage;
      item->GetGlobalTransformWithoutScale(toPage);
      Gdiplus::Matrix toLocal = toPage;
      // In the item's own axes the top edge is level even when the item is rotated, so a
      // comparison of X is enough to find the spot above the centre.
      PointF local[3] = {centre.GetPos(), m_boxCpts[0].GetPos(), m_boxCpts[2].GetPos()};
      // If the transform cannot be inverted, the arm keeps its first end and runs to the centre
      // itself.
      if (toLocal.Invert() == Gdiplus::Ok) {
        toLocal.TransformPoints(local, 3);
        const float low = std::min(local[1].X, local[2].X);
        const float high = std::max(local[1].X, local[2].X);
        // With the top handles at (0, 0) and (100, 0) and the centre at (50, 40), the arm ends at
        // (50, 0), which is then taken back to page coordinates. A centre beside the edge's span
        // has no point above it, so the arm runs to the centre.
        if (local[0].X >= low && local[0].X <= high) {
          end = PointF(local[0].X, local[1].Y);
          toPage.TransformPoints(&end, 1);
        }
      }
    }
    Pen arm(clrAlignBox, 1);
    SetOverlayDash(arm, true);
    g.DrawLine(&arm, DevicePoint(rotate.GetPos(), scale), DevicePoint(end, scale));
  }
  for (const DGCtrlPoint& handle : m_boxCpts) handle.Draw(g, scale);
}

// Frames of the members come first, then that of the active object, and the handles last so that
// no frame crosses them.
void DGTool::DrawSelectionAndHandles(Gdiplus::Graphics& g) {
  DGItem* item = GetActiveObj();
  if (!GetActivePage() || !item) return;
  if (DGMulSel* selection = item->ObjToMultiSel())
    for (DGItem* member : selection->GetObjectList()) DrawSelectedRect(g, member);
  DrawSelectedRect(g, item);
  DrawOperatingCpts(g, GetViewScale());
}
