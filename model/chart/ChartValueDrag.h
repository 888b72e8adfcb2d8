#pragma once
// A data point's value being dragged by its handle: which point, its value
// at the press, and the axis scale of that moment, so that the scale the
// chart takes on while the value changes does not carry the handle away.
struct ChartValueDrag {
  int series = -1;
  int point = -1;
  double startValue = 0;
  // The value one chart unit along the value axis adds, and the step the
  // dragged value is rounded to (0: none).
  double valuePerUnit = 0;
  double step = 0;
  bool alongX = false;
};
