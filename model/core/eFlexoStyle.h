#pragma once
// The path kinds of a flexible line; its orientation is a misc flag.

enum eFlexoStyle : int {
  eFlexoStraight = 1,
  eFlexoCurve = 2,
  eFlexoSCurve = 3,
  eFlexoElbow = 4,
  eFlexoZ = 5,
  eFlexoRoundElbow = 6,
  eFlexoRoundZ = 7,
};
