#pragma once
// Hands a file to the desktop's mail composer (xdg-email) as the attachment
// of a new message, which the user addresses and sends in the mail program.
// The composer is started with an argument vector, never through a shell.
// The mail program reads the file later, after the call has returned: the
// caller keeps it.
#include <filesystem>
#include <string>
#include <system_error>

namespace Platform {

// Starts the composer with the subject (UTF-8) and the file, each a
// separate argument, and returns at once. False, with error set, when the
// composer could not be started, and for a path that is not absolute (the
// composer would read a leading "-" as an option).
[[nodiscard]] bool ComposeMailWithAttachment(const std::filesystem::path& attachment, const std::string& subject,
                                             std::error_code& error);

}  // namespace Platform
