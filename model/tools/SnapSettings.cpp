/*
 * Gathers the settings for one snapping call and works out corrections to the nearest step. Of
 * combines the global snap flags, the document's show switches and the page's distances, and
 * IsUsableStep guards both the switches and the division.
 */
#include "model/tools/SnapSettings.h"

#include <cmath>

#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/settings/DocConfig.h"

SnapSettings SnapSettings::Of(const DGPage& page) {
  SnapSettings s;
  const DocConfig& doc = page.GetDocConfig();
  s.flags = GetGlobalConfig().SnapFlags;
  s.gridStep = page.GetPickDist(ePickGridSpace);
  s.rulerStep = page.GetPickDist(ePickRulerSpace);
  s.gridOn = s.Has(kGrid) && doc.ShowGrid && IsUsableStep(s.gridStep);
  s.rulerOn = s.Has(kRuler) && doc.ShowRuler && IsUsableStep(s.rulerStep);
  s.gridReach = page.GetPickDist(ePickGridSnap);
  s.aidsReach = page.GetPickDist(ePickAidsSnap);
  s.deadZone = page.GetPickDist(ePickMouse);
  return s;
}

bool SnapSettings::IsUsableStep(float step) { return std::isfinite(step) && step > 0; }

float SnapSettings::CorrectionToStep(float value, float step) {
  if (value == 0 || !IsUsableStep(step) || !std::isfinite(value)) return 0;
  const float q = value / step;
  const float n = std::trunc(q);
  const float f = q - n;
  // With step 10, a value of 27 gives q 2.7, n 2 and f 0.7, so the multiple is 3 and the
  // correction 3. A value of -25 gives f -0.5, so the multiple is -3 and the correction -5.
  const float multiple = f >= 0.5f ? n + 1 : (f <= -0.5f ? n - 1 : n);
  const float correction = multiple * step - value;
  return std::isfinite(correction) ? correction : 0;
}

float SnapSettings::LeastCorrection(std::initializer_list<float> values, float step) {
  float least = 0;
  bool first = true;
  for (const float value : values) {
    const float c = CorrectionToStep(value, step);
    // The first value needs its own test because least starts at 0, which no magnitude can
    // undercut. An empty list answers 0.
    if (first || std::fabs(c) < std::fabs(least)) least = c;
    first = false;
  }
  return least;
}
