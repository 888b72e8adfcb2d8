#pragma once
// Angles of items are degrees kept within -180 to 180 by one correction
// each way, applied at every step of a sum so that results match what files
// written by earlier versions hold.

inline float WrapItemAngle(float angle) {
  if (angle > 180) angle -= 360;
  if (angle < -180) angle += 360;
  return angle;
}
