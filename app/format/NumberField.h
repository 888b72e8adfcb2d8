#pragma once
// A number a format page shows with a slider, an edit box and a spin
// button, apart from any window: the range its edit and spin accept, its
// slider's range, how the record the page edits stores it and its change
// code. Typed and stepped values are clamped into the range, never
// refused.
#include <algorithm>
#include <string>

template <typename Record>
struct NumberField {
  unsigned code;
  int minimum;
  int maximum;
  int sliderMinimum;
  int sliderMaximum;
  // The value the record holds, as the edit shows it.
  int (*read)(const Record& record);
  void (*write)(Record& record, int value);
  // Where the slider stands for a value, and the value of a position.
  int (*positionOf)(int value);
  int (*valueOf)(int position);
  std::wstring (*text)(int value);
};

// The value clamped into the field's range and written into the record;
// the value taken.
template <typename Record>
int TakeField(Record& record, const NumberField<Record>& field, int value) {
  value = std::clamp(value, field.minimum, field.maximum);
  field.write(record, value);
  return value;
}
