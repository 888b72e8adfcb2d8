#pragma once
// The route kind of a connector. The router takes every value other than
// straight and right-angle as curved.
enum DGConLineType : int {
  eConLineStraight = 0,
  eConLineCurve = 1,
  eConLineRightAngle = 2,
};
