#pragma once
// The calendar fields of a moment in the process's time zone, as the C
// runtime's localtime gives them, without its shared buffer.
#include <ctime>

namespace Platform {

// False, leaving fields as they were, when the moment cannot be expressed.
bool LocalTime(std::time_t seconds, std::tm& fields);

}  // namespace Platform
