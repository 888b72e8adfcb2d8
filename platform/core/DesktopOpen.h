#pragma once
// Hands a web address, a file or a folder to the desktop's opener
// (xdg-open), which starts the program the user chose for it. The opener is
// found on PATH and started with an argument vector, never through a shell,
// so no character of the target is ever read as a command.
#include <string>
#include <system_error>

namespace Platform {

// Starts the opener with the target as its one argument and returns at
// once; the child is reaped in the background. False, with error set, when
// the opener could not be started, and for an empty target or one that
// begins with "-", which the opener would read as an option.
[[nodiscard]] bool OpenWithDesktop(const std::string& target, std::error_code& error);

}  // namespace Platform
