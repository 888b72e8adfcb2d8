#pragma once
// The value of a formula or of a formula argument: a number, a text or a
// point. There is no error kind: a failing evaluation throws a DGException.
#include <string>

struct ExpVariant {
  enum Kind : int { Number = 1, Text = 2, Point = 3 };

  int kind = Number;
  double x = 0;      // the number, or the X of a point
  double y = 0;      // the Y of a point
  std::string text;  // UTF-8, for a text value
};
