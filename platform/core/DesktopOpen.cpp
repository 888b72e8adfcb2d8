/*
 * Screens the target, then leaves starting xdg-open and filling in error to StartDetached.
 */
#include "platform/core/DesktopOpen.h"

#include "platform/core/DetachedProcess.h"

namespace Platform {

bool OpenWithDesktop(const std::string& target, std::error_code& error) {
  // A relative file named "-x" can still be passed as "./-x".
  if (target.empty() || target.front() == '-') {
    error = std::make_error_code(std::errc::invalid_argument);
    return false;
  }
  return StartDetached("xdg-open", {target}, error);
}

}  // namespace Platform
