// The page's layers and active layer, its zoom about the view's centre, the
// pick distances that tools measure in page units and format previews.
#include <algorithm>
#include <cmath>

#include "base/StringConversions.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/PageMath.h"
#include "model/document/settings/Config.h"
#include "model/document/support/CDPI.h"
#include "model/document/support/DGUnits.h"
#include "model/render/DGView.h"
#include "model/text/DGText.h"

using Gdiplus::PointF;
using PageMath::IsUsable;

namespace {

// Locks and selection flags that decide which items a preview reaches.
constexpr unsigned kLockPreview = 0x8000;
// Blocks the previews that are not bound to the selection.
constexpr unsigned kLockThemes = 0x200000;
// Blocks the previews of selected items, for shapes and texts alike.
constexpr unsigned kLockGroupFormat = 0x100000;
// Does not block a shape preview but has it applied in mode 2 instead of 0.
constexpr unsigned kLockGroupParts = 64;
// An item must carry this flag to take a shape preview of a selection mode; the next one is its
// counterpart for text.
constexpr unsigned kSelPreviewed = 0x40;
constexpr unsigned kSelTextPreviewed = 0x80;
// Preview modes from this one on concern the selected items only.
constexpr unsigned kFirstSelectionMode = 5;

}  // namespace

// A page's children need not all be layers, so they are tested one by one rather than counted.
int DGPage::GetLayerNums() const {
  int count = 0;
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (child->ObjToLayer()) ++count;
  return count;
}

// Layer names are compared in UTF-8, and the first of several layers with the same name is
// returned.
DGLayer* DGPage::GetLayerByName(const std::wstring& name) const {
  const std::string wanted = WCSToUTF8(name);
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGLayer* layer = child->ObjToLayer(); layer && layer->GetName8() == wanted) return layer;
  return nullptr;
}

DGLayer* DGPage::GetBkLayer() const {
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGLayer* layer = child->ObjToLayer(); layer && layer->IsBackground()) return layer;
  return nullptr;
}

// Counts layers only: among the children defs, A and B, index 1 gives B. An index past the end
// gives the last child if that is a layer, and a negative one gives null.
DGLayer* DGPage::GetLayerByIndex(int n) const {
  if (n < 0) return nullptr;
  int count = 0;
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext()) {
    DGLayer* layer = child->ObjToLayer();
    // The count moves on only for a layer, since the second operand is not evaluated for other
    // children.
    if (layer && count++ == n) return layer;
  }
  DGObject* last = GetLastChild();
  return last ? last->ObjToLayer() : nullptr;
}

int DGPage::GetLayerIndex(const DGLayer* layer) const { return layer ? GetChildIndex(layer) : -1; }

// Follows GetLayerByIndex, so too large an index picks the last layer, and a negative one keeps
// the active layer.
void DGPage::SetActiveLayer(int index) {
  if (DGLayer* layer = GetLayerByIndex(index)) m_activeLayer = layer;
}

void DGPage::SetActiveLayer(DGLayer* layer) {
  if (layer) m_activeLayer = layer;
}

// Takes the child right after the first background layer. If there is none, or it is not a layer,
// the active layer stays as it was.
void DGPage::SetActiveLayerToFirstUserLayer() {
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext()) {
    DGLayer* layer = child->ObjToLayer();
    if (!layer || !layer->IsBackground()) continue;
    if (DGObject* next = layer->GetNext(); next && next->ObjToLayer()) m_activeLayer = next->ObjToLayer();
    return;
  }
}

void DGPage::PlaceLayerShapes() {
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGLayer* layer = child->ObjToLayer()) layer->PlaceAllShapes();
}

// Sets the zoom without a view and without moving the scroll position, which suits reading a file.
// An unusable factor gives 1 and others are clamped, so code that divides by m_zoom can rely on
// it.
void DGPage::SetZoom(float factor) {
  m_zoom = IsUsable(factor) ? std::clamp(factor, kMinZoom, kMaxZoom) : 1.0f;
  m_userZoom = m_zoom;
  UpdateSpacings();
}

// The scale from page units to device pixels: zoom 2 on a device scale of 1.5 gives 3.
float DGPage::GetDZFactor() const { return m_zoom * GetDPI().GetDevScale(); }

void DGPage::Zoom(float factor) {
  DGView* view = GetView();
  // NaN is refused here because clamping would pass it through; infinite factors end at the
  // limits.
  if (!view || std::isnan(factor)) return;
  const CRect client = view->GetClientRect();
  // Taken before the zoom changes, as the page point now at the view's centre is the one to keep
  // there.
  const PointF centre = view->ClientToPage({(client.left + client.right) / 2, (client.top + client.bottom) / 2});
  // The page draws at exactly the zoom the user sees; rulers and grid lay
  // their ticks out from the same exact scale.
  factor = std::clamp(factor, kMinZoom, kMaxZoom);
  m_userZoom = factor;
  m_zoom = factor;
  UpdateSpacings();
  const float d = GetDZFactor();
  // Solves for the scroll position that puts the same page point back in the middle. With the
  // page's zero at 20, the point at 100, a scale of 2 and a client 300 wide, it is 20 + 200 - 150
  // = 70.
  m_scrollPoint = {RoundHalfAway(m_pageZero.X + centre.X * d - client.Width() / 2.0),
                   RoundHalfAway(m_pageZero.Y + centre.Y * d - client.Height() / 2.0)};
  // Guide lines directly under a layer have their outlines updated once the new zoom and scroll
  // position are set.
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext()) {
    if (!child->ObjToLayer()) continue;
    for (DGObject* node = child->GetFirstChild(); node; node = node->GetNext())
      if (node->GetObjectType() == eObjGuideLine) node->ObjToItem()->UpdateOutline(false);
  }
}

// Distances are set in screen pixels and divided by the scale, so a tolerance feels the same at
// any zoom: 8 pixels at a scale of 2 are 4 page units.
float DGPage::GetPickDist(DGPick_Flag kind) const {
  const Config& config = GetGlobalConfig();
  float screen = 0;
  switch (kind) {
    case ePickCtrlPoint:
      screen = config.CtrlPointPickDist;
      break;
    case ePickLineHit:
      screen = config.LineHitWidth;
      break;
    case ePickGridSpace:
      screen = m_minGridSpace;
      break;
    case ePickRulerSpace:
      screen = m_minRulerSpace;
      break;
    case ePickGridSnap:
      screen = config.GridSnapDist;
      break;
    case ePickVertexSnap:
      screen = config.VertexSnapeDist;
      break;
    case ePickConnectSnap:
      screen = config.ConnectSnapeDist;
      break;
    case ePickGuideLineSnap:
      screen = config.GuideLineSnapDist;
      break;
    case ePickMouse:
      screen = config.MouseSensitive;
      break;
    case ePickAidsSnap:
      screen = config.AidsSnapDist;
      break;
    case ePickAidsDisplay:
      screen = config.AidsDisplayDist;
      break;
    case ePickAngle15:
      screen = config.Angle15SnapDist;
      break;
    case ePickAngle10:
      screen = config.Angle10SnapDist;
      break;
    case ePickAngle5:
      screen = config.Angle5SnapDist;
      break;
    case ePickAngle1:
      screen = config.Angle1SnapDist;
      break;
    case ePickSmartPoint:
      screen = config.SmartPointDist;
      break;
    case ePickConLineMin:
      screen = config.ConLineMinDis;
      break;
    case ePickMinValidDist:
      screen = config.MinValidDist;
      break;
    case ePickMinValidSize:
      screen = config.MinValidSize;
      break;
    case ePickHideCpts:
      screen = config.HideCptsMinSize;
      break;
    case ePickPageZeroX:
      // The page's zero point is a position rather than a tolerance, but converts to page units
      // the same way.
      screen = m_pageZero.X;
      break;
    case ePickPageZeroY:
      screen = m_pageZero.Y;
      break;
    default:
      // An unknown kind gives 1 page unit, with no scaling.
      return 1.0f;
  }
  const float d = GetDZFactor();
  // An unusable scale returns the pixel distance itself, which avoids dividing by zero.
  return IsUsable(d) ? screen / d : screen;
}

// False means that the format was not handed to the view. Mode 0 is no preview; the lower modes
// respect the theme lock, and those from kFirstSelectionMode on need a flagged item without a
// group format lock.
bool DGPage::SetPreShapeFmt(ShapeFormat& format, DGItem* item) {
  DGView* view = GetView();
  if (!item || !view || view->GetPreFormat() == 0 || item->IsLockFrom(kLockPreview)) return false;
  if (view->GetPreFormat() < kFirstSelectionMode) {
    if (item->IsLockFrom(kLockThemes)) return false;
  } else if (!item->IsSelFlag(kSelPreviewed) || item->IsLockGrpFormat(kLockGroupFormat)) {
    return false;
  }
  const int mode = item->IsLockGrpFormat(kLockGroupParts) ? 2 : 0;
  return view->SetPreShapeFmt(format, item->GetLockFlag(), mode);
}

bool DGPage::SetPreTextFmt(TextFormat& format, DGItem* item, DGText* text) {
  DGView* view = GetView();
  if (!item || !view || view->GetPreFormat() == 0 || item->IsLockFrom(kLockPreview)) return false;
  const unsigned mode = view->GetPreFormat();
  // The split differs from that for shapes: only mode 5 and those above kPreviewPageColor depend
  // on the selection, and the rest meet the theme lock.
  if (mode == kFirstSelectionMode || mode > DGView::kPreviewPageColor) {
    // While one of the item's blocks is edited, or selected on its own,
    // only that block previews, as only that block takes the text commands.
    const DGText* only = item->GetTextSheet().GetEditingText();
    // A block being edited comes before the active one, which counts only when it belongs to this
    // item.
    if (const DGText* active = view->GetActiveText(); !only && active && active->GetParent() == item) only = active;
    // A null text is not held to the single block and passes this part of the test.
    if (!item->IsSelFlag(kSelTextPreviewed) || (text && only && text != only) ||
        item->IsLockGrpFormat(kLockGroupFormat))
      return false;
  } else if (item->IsLockFrom(kLockThemes)) {
    return false;
  }
  return view->SetPreTextFmt(format, item->GetLockFlag(), item->GetFormat().GetQuickIndex());
}
