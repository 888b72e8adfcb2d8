#pragma once
// The autosave interval that the setting AutoSaveElapse asks for, in
// seconds. 0 turns the autosave pass off. The setting is read as written:
// a negative number (which the unsigned setting holds wrapped, above the
// signed range) also turns it off, and anything longer than a day is
// taken as a day, so that no interval overflows the timer's milliseconds.
namespace AutoSave {

constexpr unsigned kLongestInterval = 24 * 60 * 60;

unsigned IntervalSeconds(unsigned setting);

}  // namespace AutoSave
