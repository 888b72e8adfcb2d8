/*
 * Checks the attachment path, then passes a fixed list of xdg-email options to StartDetached.
 */
#include "platform/core/DesktopMail.h"

#include "platform/core/DetachedProcess.h"

namespace Platform {

bool ComposeMailWithAttachment(const std::filesystem::path& attachment, const std::string& subject,
                               std::error_code& error) {
  if (!attachment.is_absolute()) {
    error = std::make_error_code(std::errc::invalid_argument);
    return false;
  }
  // True means only that the helper started, not that a message was composed.
  return StartDetached("xdg-email", {"--utf8", "--subject", subject, "--attach", attachment.string()}, error);
}

}  // namespace Platform
