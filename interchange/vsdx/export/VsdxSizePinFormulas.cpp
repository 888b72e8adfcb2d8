// Formulas that keep a group member's size and pin proportional to its
// group's when the group is resized in Visio: each is the member's share of
// the group's width or height. Shares near 0, a half or 1 are snapped, so
// that members that fill or halve their group say so exactly.
#include <cmath>
#include <numbers>

#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxPartXml.h"
#include "model/core/DGItem.h"

namespace {

constexpr double kSnapTolerance = 0.001;

double SnappedShare(double share) {
  if (std::fabs(share) < kSnapTolerance) return 0;
  if (std::fabs(share - 0.5) < kSnapTolerance) return 0.5;
  if (std::fabs(share - 1) < kSnapTolerance) return 1;
  return share;
}

// A group narrower or lower than a pixel gives no share in that direction.
bool IsMeasurable(float length) { return length >= 1; }

std::string SheetOf(const DGItem& group) { return "Sheet." + std::to_string(group.GetID()) + "!"; }

}  // namespace

void VsdxExporter::CalcWHFormula(std::string& widthFormula, std::string& heightFormula, DGItem* pGroup) {
  if (!m_pItem || !pGroup) return;
  const double width = m_pItem->GetWidth(), height = m_pItem->GetHeight();
  const double groupWidth = pGroup->GetWidth(), groupHeight = pGroup->GetHeight();
  const float angle = m_pItem->GetDGAngle().ResultFloat();
  const std::string sheet = SheetOf(*pGroup);
  if (angle == 0) {
    if (IsMeasurable(pGroup->GetWidth()))
      widthFormula = sheet + "Width*" + VsdxPartXml::Number(SnappedShare(width / groupWidth));
    if (IsMeasurable(pGroup->GetHeight()))
      heightFormula = sheet + "Height*" + VsdxPartXml::Number(SnappedShare(height / groupHeight));
    return;
  }
  if (!IsMeasurable(pGroup->GetWidth()) || !IsMeasurable(pGroup->GetHeight())) return;
  // A turned member's box spans both of the group's directions: its width
  // lies cos² along the group's width and sin² along its height.
  const double radians = angle * std::numbers::pi / 180;
  const double cos2 = std::cos(radians) * std::cos(radians), sin2 = std::sin(radians) * std::sin(radians);
  widthFormula = sheet + "Width*" + VsdxPartXml::Number(width * cos2 / groupWidth) + "+" + sheet + "Height*" +
                 VsdxPartXml::Number(width * sin2 / groupHeight);
  heightFormula = sheet + "Width*" + VsdxPartXml::Number(height * sin2 / groupWidth) + "+" + sheet + "Height*" +
                  VsdxPartXml::Number(height * cos2 / groupHeight);
}

void VsdxExporter::CalcPinFormula(std::string& pinXFormula, std::string& pinYFormula, DGItem* pGroup) {
  if (!m_pItem || !pGroup) return;
  const Gdiplus::PointF pin = m_pItem->GetDGParentPin().ResultPointF();
  const std::string sheet = SheetOf(*pGroup);
  if (IsMeasurable(pGroup->GetWidth()))
    pinXFormula = sheet + "Width*" + VsdxPartXml::Number(SnappedShare(pin.X / double(pGroup->GetWidth())));
  // Visio measures the pin upwards from the group's bottom.
  if (IsMeasurable(pGroup->GetHeight()))
    pinYFormula = sheet + "Height*" + VsdxPartXml::Number(1 - SnappedShare(pin.Y / double(pGroup->GetHeight())));
}
