#pragma once
// The autosave interval that the setting AutoSaveElapse asks for, in
// seconds. 0 turns the autosave pass off. The setting is read as written:
// a negative number (which the unsigned setting holds wrapped, above the
// signed range) also turns it off, and anything longer than a day is
// taken as a day, so that no interval overflows the timer's milliseconds.
#include <chrono>

namespace AutoSave {

constexpr unsigned kLongestInterval = 24 * 60 * 60;

unsigned IntervalSeconds(unsigned setting);

// Whether the pass is due after that much time since the last one. A tick
// that comes a millisecond early still counts: the timer's interval and the
// clock's need not agree to the millisecond.
bool IsDue(std::chrono::milliseconds elapsed, std::chrono::milliseconds interval);

}  // namespace AutoSave
