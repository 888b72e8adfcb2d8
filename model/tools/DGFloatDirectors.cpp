#include "model/tools/DGFloatDirectors.h"

#include <array>

#include "model/core/DGItem.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// How far outside a side its arrow's centre lies, and how far the top arrow
// moves right beside a selected target's rotation handle (view pixels).
constexpr float kArrowGap = 13;
constexpr float kSelectedTopShift = 11;
constexpr float kArrowSize = 16;
// How far an add button of a chart shape lies outside its side, and half
// its size, by which it is centred on the middle (view pixels).
constexpr float kAdderGap = 3;
constexpr float kAdderHalf = 8;
constexpr float kAdderSize = 16;

}  // namespace

void AppendFlowchartArrows(DGItem& target, PointF pointer, FloatUnits units, std::vector<FloatButton>& buttons) {
  const float w = target.GetWidth();
  const float h = target.GetHeight();
  const float gap = units.Offset(kArrowGap);
  const float topX = target.IsSelFlag(DGItem::kSelSelected) ? w / 2 + units.Offset(kSelectedTopShift) : w / 2;
  const std::array<PointF, 4> centres{PointF(topX, -gap), PointF(w + gap, h / 2), PointF(w / 2, h + gap),
                                      PointF(-gap, h / 2)};
  const float angle = target.GetDGAngle().ResultFloat();
  const float half = units.Offset(kArrowSize / 2);
  for (int side = eDirectorTop; side <= eDirectorLeft; ++side) {
    PointF centre = centres[side];
    target.ToWorld(centre);
    FloatButton button;
    button.item = &target;
    button.itemID = target.GetID();
    button.kind = DirectorArrowKind(static_cast<DirectorSide>(side), angle);
    button.rect = RectF(centre.X - half, centre.Y - half, units.Size(kArrowSize), units.Size(kArrowSize));
    button.distance = FloatDistance(pointer, button.rect);
    buttons.push_back(button);
  }
}

void AppendOrgChartAdders(DGItem& target, PointF pointer, FloatUnits units, std::vector<FloatButton>& buttons) {
  const float w = target.GetWidth();
  const float h = target.GetHeight();
  const float gap = units.Offset(kAdderGap);
  const float half = units.Offset(kAdderHalf);
  const auto append = [&](int kind, PointF corner) {
    target.ToWorld(corner);
    FloatButton button;
    button.item = &target;
    button.itemID = target.GetID();
    button.kind = kind;
    button.rect = RectF(corner.X, corner.Y, units.Size(kAdderSize), units.Size(kAdderSize));
    button.distance = FloatDistance(pointer, button.rect);
    buttons.push_back(button);
  };
  if (target.GetSuperShape()) append(eFloatAddBeside, PointF(w + gap, h / 2 - half));
  append(eFloatAddBelow, PointF(w / 2 - half, h + gap));
}
