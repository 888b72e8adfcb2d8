#pragma once
// Where the columns (or bars) of a family sit within one category interval:
// the interval I holds n series side by side with gap g between categories
// and overlap o between series, u = I / (n + g - (n - 1) o) the unit, half
// a gap u g / 2 before the first column, columns u wide (truncated), each
// next one w - w o further on. With o = 1 a stack shares one slot.
struct ColumnSlots {
  float interval = 0;  // I, pixels
  float halfGap = 0;   // h
  float width = 0;     // w, whole pixels
  float step = 0;      // s

  ColumnSlots(float interval, int seriesCount, float gap, float overlap);

  // The leading edge of the k-th column of a category at pixel c: the left
  // edge of a column, the top edge of a bar. `descending` is set when the
  // category axis runs against the pixel direction (a reversed horizontal
  // axis, a vertical axis that is not reversed); `onTicks` when categories
  // sit on the ticks (data position 0), which moves the slot by half an
  // interval instead of a whole one. Rounded half away from zero.
  float LeadingEdge(float category, int k, bool descending, bool onTicks) const;
};
