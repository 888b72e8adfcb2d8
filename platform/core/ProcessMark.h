#pragma once
// Marks that tie a scratch file or a work folder to the process that made
// it, so that what a killed process left behind can be told from what a
// running one still uses. A mark is "<process id>-<start time>", the start
// time in clock ticks since boot: a later process that happens to get the
// same id does not keep a dead owner's leftovers alive.
#include <string>
#include <string_view>

namespace Platform {

// The mark of this process.
std::string OwnProcessMark();

enum class MarkOwner {
  kRunning,  // the process of the mark runs, or whether it does cannot be told
  kGone,     // no process of that id and start time runs
  kNoMark,   // the text is no mark
};

MarkOwner OwnerOfMark(std::string_view text);

}  // namespace Platform
