#pragma once
// Angles of items are degrees kept within -180 to 180 by one correction
// each way, applied at every step of a sum so that results match what files
// written by earlier versions hold.
#include <cmath>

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
