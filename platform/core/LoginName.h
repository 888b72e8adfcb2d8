#pragma once
// The name the user logged in with, where the design reads the user's name
// from the folder of a Windows profile.
#include <string>

namespace Platform {

// The account's name from the user database, else $LOGNAME or $USER; empty
// when none of them names the user.
std::string LoginName();

}  // namespace Platform
