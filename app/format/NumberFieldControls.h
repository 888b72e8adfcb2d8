#pragma once
// A number field wired to its slider, edit box and spin button on a page:
// a slider drag changes the record at every move and applies once at the
// release; a typed number (outside the page's loading) and a spin step are
// clamped, shown and applied at once.
#include <functional>

#include "app/format/LinkedNumberControls.h"
#include "app/format/NumberField.h"

struct PageMarks {
  bool& loading;
  bool& dragging;
};

template <typename Record>
void WireNumberField(LinkedNumberControls& controls, const NumberField<Record>& field, std::function<Record&()> record,
                     PageMarks marks, std::function<void(unsigned code)> apply) {
  const auto take = [&controls, &field, record, apply](int value) {
    value = TakeField(record(), field, value);
    controls.Show(field.positionOf(value), field.text(value));
    apply(field.code);
  };
  controls.onMoved = [take, &field, marks](int position) {
    marks.dragging = true;
    take(field.valueOf(position));
  };
  controls.onReleased = [&field, marks, apply](int) {
    marks.dragging = false;
    apply(field.code);
  };
  controls.onTyped = [take, marks](int typed) {
    if (!marks.loading) take(typed);
  };
  controls.onSpun = take;
}

template <typename Record>
void ShowNumberField(LinkedNumberControls& controls, const NumberField<Record>& field, const Record& record) {
  const int value = field.read(record);
  controls.Show(field.positionOf(value), field.text(value));
}
