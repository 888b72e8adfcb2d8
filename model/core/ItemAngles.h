#pragma once
// Angles of items are degrees kept within -180 to 180 by one correction
// each way, applied at every step of a sum so that results match what files
// written by earlier versions hold.
#include <cmath>

#include "model/formula/cells/FFloat.h"
#include "model/geometry/Angles.h"

inline float WrapItemAngle(float angle) {
  if (angle > 180) angle -= 360;
  if (angle < -180) angle += 360;
  return angle;
}

// cos² and sin² of an angle in degrees: the shares of a turned box's width
// and height that fall on the frame's width and height.
struct AngleShares {
  explicit AngleShares(float degrees) {
    const float r = degrees * Angles::kPiCutToFloat / 180;
    c = std::cos(r) * std::cos(r);
    s = std::sin(r) * std::sin(r);
  }
  float c;
  float s;
};

// A box of w x h turned by angle: its width and height cells become the
// shares of a frame's width and height (both usable as divisors) that the
// turned box spans.
inline void SetTurnedSizeFormulas(FFloat& width, FFloat& height, float w, float h, float angle, float frameW,
                                  float frameH, bool ofParent) {
  const AngleShares share(angle);
  width.SetSizeFormula(w * share.c / frameW, w * share.s / frameH, ofParent);
  height.SetSizeFormula(h * share.s / frameW, h * share.c / frameH, ofParent);
}
