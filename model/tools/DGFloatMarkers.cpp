/*
 * Works out where an item's small buttons sit and appends them to the caller's list.
 * AppendItemMarkers drops items with nothing to show, then gives mind-map topics and other shapes
 * separate layouts, both adding through one MarkerRow that holds the item, pointer and units. A
 * local corner is mapped onto the page first and the pixel offsets are applied afterwards, so rows
 * run along the page axes even beside a turned item. Offsets are divided by the zoom, while stored
 * sizes carry only the DPI factor.
 */
#include "model/tools/DGFloatMarkers.h"

#include <cstring>
#include <utility>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::SizeF;

namespace {

constexpr float kMarkerSize = 16;
constexpr float kMarkSize = 14;
constexpr float kToggleSize = 10;
// The space one marker takes in a row of markers (view pixels).
constexpr float kMarkerStep = 17;
// Misc flag: the branch draws no toggle of its own.
constexpr unsigned kMiscNoToggle = 0x400;
// Mind-map layout codes that put sub-topics to the right and to the left.
constexpr int kLayoutRight = 10;
constexpr int kLayoutLeft = 11;
constexpr int kLayoutBothSides = 12;

// Builds the buttons of one item as the view lays them out.
class MarkerRow {
 public:
  MarkerRow(DGItem& item, PointF pointer, FloatUnits units, std::vector<FloatButton>& buttons)
      : m_item(item), m_pointer(pointer), m_units(units), m_buttons(buttons) {}

  float Offset(float pixels) const { return m_units.Offset(pixels); }

  // The local point mirrored for the item's flips and mapped onto the
  // page, through the item's transform or its unscaled one.
  PointF Map(PointF local, bool unscaled) const {
    // Only odd flip counts mirror the point, since two flips on one axis cancel out. The mirroring
    // must happen in local space, before either transform.
    int flipX = 0;
    int flipY = 0;
    m_item.GetFlipTimes(flipX, flipY);
    const SizeF size(m_item.GetWidth(), m_item.GetHeight());
    local = MirrorForFlips(local, size, flipX % 2 != 0, flipY % 2 != 0);
    if (!unscaled) {
      m_item.ToWorld(local);
      return local;
    }
    Gdiplus::Matrix matrix;
    m_item.GetGlobalTransformWithoutScale(matrix);
    matrix.TransformPoints(&local, 1);
    return local;
  }
  // Both corners follow the item's turn: at 90 degrees the marker corner is local (0, 0) and the
  // toggle corner (width, 0).
  PointF CornerA() const { return Map(MarkerCorner(Angle(), Size()), false); }
  PointF CornerB() const { return Map(ToggleCorner(Angle(), Size()), false); }

  // A button whose top-left corner lies at the point, of the size in
  // pixels at 96 DPI.
  FloatButton& Add(int kind, PointF corner, float pixels, bool recordDistance) {
    FloatButton button;
    button.item = &m_item;
    button.itemID = m_item.GetID();
    button.kind = kind;
    button.rect = RectF(corner.X, corner.Y, m_units.Size(pixels), m_units.Size(pixels));
    // Without a recorded distance the field stays 0, and FloatButtonAlpha then paints the button
    // opaque: (1 + 12 / 70) * 255 is about 298, capped at 255.
    if (recordDistance) button.distance = FloatDistance(m_pointer, button.rect);
    m_buttons.push_back(button);
    // The reference points into the vector, so use it before the next Add, which may reallocate
    // the storage.
    return m_buttons.back();
  }
  FloatButton& AddCentred(int kind, PointF centre, float pixels) {
    // Half the size is a position offset and so goes through the zoom: 14 pixels at zoom 2 move
    // the corner by 3.5 page units.
    const float half = Offset(pixels / 2);
    return Add(kind, PointF(centre.X - half, centre.Y - half), pixels, true);
  }

  float Angle() const { return m_item.GetDGAngle().ResultFloat(); }
  SizeF Size() const { return SizeF(m_item.GetWidth(), m_item.GetHeight()); }

 private:
  DGItem& m_item;
  PointF m_pointer;
  FloatUnits m_units;
  std::vector<FloatButton>& m_buttons;
};

// A click formula that follows the item's hyperlink itself leaves no
// marker to show.
bool HasHyperlinkMarkers(DGItem& item) {
  const char* click = item.GetEventSheet().EventClick.GetFormula();
  // An item with no click formula keeps its markers; the null test must come before strstr.
  return !(click && std::strstr(click, "GOHYP"));
}

// The early exit and both layouts count through here, so a suppressed hyperlink row is treated as
// absent in all of them.
int HyperlinkCount(DGItem& item) { return HasHyperlinkMarkers(item) ? item.GetHyperLinkSheet().GetCount() : 0; }

bool IsCollapsed(const DGItem& item) { return item.GetMiscSheet().IsMiscFlag(DGMiscSheet::kToggler); }
bool IsDrilled(const DGItem& item) { return item.GetMiscSheet().IsMiscFlag(DGMiscSheet::kDriller); }

// The row grows leftwards from the top right corner, with shift carrying the space already taken.
// At zoom 1 a hyperlink and a comment start 16 and 33 units left of the corner, and a drilled mark
// is then centred at 7 + 34 = 41.
void AppendTopicMarkers(DGItem& item, MarkerRow& row) {
  const PointF corner = row.Map(PointF(item.GetWidth(), 0), true);
  float shift = 0;
  for (int i = 0; i < HyperlinkCount(item); ++i) {
    row.Add(eFloatHyperlink, PointF(corner.X - row.Offset(16) - shift, corner.Y - row.Offset(12)), kMarkerSize, false)
        .index = i;
    shift += row.Offset(kMarkerStep);
  }
  const std::pair<bool, int> notes[] = {{item.GetComment() != nullptr, eFloatComment},
                                        {item.GetAttachment() != nullptr, eFloatAttachment}};
  for (const auto& [present, kind] : notes) {
    if (!present) continue;
    row.Add(kind, PointF(corner.X - row.Offset(16) - shift, corner.Y - row.Offset(12)), kMarkerSize, false);
    shift += row.Offset(kMarkerStep);
  }
  const DGMiscSheet& misc = item.GetMiscSheet();
  if (!misc.SubLevel.empty()) {
    const float w = item.GetWidth();
    const float h = item.GetHeight();
    const int code = misc.Layout;
    const int kind = IsCollapsed(item) ? eFloatExpand : eFloatCollapse;
    if (code == kLayoutRight || code == kLayoutBothSides) {
      const PointF at = row.Map(PointF(w, h / 2), true);
      row.Add(kind, PointF(at.X + row.Offset(2), at.Y - row.Offset(5)), kToggleSize, false);
    } else if (code == kLayoutLeft) {
      const PointF at = row.Map(PointF(0, h / 2), true);
      // The 12 pixels are the toggle's own 10 plus the gap of 2 that the other two layouts leave.
      row.Add(kind, PointF(at.X - row.Offset(12), at.Y - row.Offset(5)), kToggleSize, false);
    } else {
      const PointF at = row.Map(PointF(w / 2, h), true);
      row.Add(kind, PointF(at.X - row.Offset(5), at.Y + row.Offset(2)), kToggleSize, false);
    }
  }
  // This must come last in the row, as it needs the shift left by all markers before it.
  if (IsDrilled(item))
    row.AddCentred(eFloatDrilled, PointF(corner.X - row.Offset(7) - shift, corner.Y - row.Offset(4)), kMarkSize);
}

// Hyperlinks run to the right of the corner, at 3, 20 and 37 pixels, while comment, attachment and
// drilled mark stack to its left.
void AppendShapeMarkers(DGItem& item, MarkerRow& row) {
  const PointF corner = row.CornerA();
  for (int i = 0; i < HyperlinkCount(item); ++i)
    row.Add(eFloatHyperlink, PointF(corner.X + row.Offset(3 + kMarkerStep * i), corner.Y + row.Offset(1)), kMarkerSize,
            true)
        .index = i;
  float shift = row.Offset(3);
  int marked = 0;
  if (item.GetComment()) {
    row.Add(eFloatComment, PointF(corner.X - row.Offset(19), corner.Y - row.Offset(12)), kMarkerSize, false);
    // The attachment starts 16 + 20 = 36 pixels left of the corner beside a comment, and 19
    // without one.
    shift = row.Offset(20);
    ++marked;
  }
  if (item.GetAttachment()) {
    row.Add(eFloatAttachment, PointF(corner.X - row.Offset(16) - shift, corner.Y - row.Offset(12)), kMarkerSize, false);
    ++marked;
  }
  if (IsCollapsed(item) && !item.GetMiscSheet().IsMiscFlag(kMiscNoToggle)) {
    const PointF toggle = row.CornerB();
    row.AddCentred(eFloatCollapsed, PointF(toggle.X - row.Offset(10), toggle.Y), kMarkSize);
  }
  if (IsDrilled(item)) {
    // Each marker on the left pushes the mark one step further: its centre lies 10, 27 or 44
    // pixels from the corner for none, one or two.
    const float drillShift = row.Offset(3) + row.Offset(kMarkerStep) * static_cast<float>(marked);
    row.AddCentred(eFloatDrilled, PointF(corner.X - row.Offset(7) - drillShift, corner.Y - row.Offset(4)), kMarkSize);
  }
}

}  // namespace

void AppendItemMarkers(DGItem& item, PointF pointer, FloatUnits units, std::vector<FloatButton>& buttons) {
  // Most items have no marker: they are passed over before any corner is
  // mapped, as every move of the pointer visits the whole layer.
  const bool topic = ShapeKinds::IsMindMapTopic(item);
  // This test must cover whatever the two layouts can draw; a new marker left out of it would not
  // appear on an item that has no other.
  if (HyperlinkCount(item) == 0 && !item.GetComment() && !item.GetAttachment() && !IsDrilled(item) &&
      !IsCollapsed(item) && !(topic && !item.GetMiscSheet().SubLevel.empty()))
    return;
  MarkerRow row(item, pointer, units, buttons);
  if (topic)
    AppendTopicMarkers(item, row);
  else
    AppendShapeMarkers(item, row);
}

void AppendActionsButton(DGItem& item, PointF pointer, FloatUnits units, std::vector<FloatButton>& buttons) {
  if (item.GetActionSheet().IsEmpty()) return;
  MarkerRow row(item, pointer, units, buttons);
  const PointF corner = row.CornerA();
  // At zoom 1 the button ends 3 units above the corner, clear of the hyperlink row that begins 1
  // below it.
  row.AddCentred(eFloatActions, PointF(corner.X + row.Offset(10), corner.Y - row.Offset(10)), kMarkSize);
}
