#pragma once
// Starts a desktop helper program (the opener, the mail composer) found on
// PATH, with an argument vector and never through a shell, so no character
// of an argument is read as a command. The call returns at once; the child
// is reaped in the background once it ends.
#include <string>
#include <system_error>
#include <vector>

namespace Platform {

// Starts program with the arguments after its own name. False, with error
// set, when it could not be started.
[[nodiscard]] bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                                 std::error_code& error);

}  // namespace Platform
