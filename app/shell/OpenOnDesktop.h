#pragma once
// The desktop opens a web address, a file or a folder with the program the
// user chose for it; when its opener cannot be started, the user is told.
#include <string>

void OpenOnDesktop(const std::string& target);
