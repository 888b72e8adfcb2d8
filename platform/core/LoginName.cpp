/*
 * Looks up the real user id in the user database, then tries environment variables.
 */
#include "platform/core/LoginName.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace Platform {

std::string LoginName() {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  // getpwuid_r also returns 0 when no entry matches, leaving found null.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
      *found->pw_name)
    return found->pw_name;
  for (const char* variable : {"LOGNAME", "USER"})
    if (const char* name = std::getenv(variable); name && *name) return name;
  return {};
}

}  // namespace Platform
