#pragma once
// The pictures of the ribbon's buttons: for each command that has one, the
// name of its icon in the desktop's icon theme, from the freedesktop icon
// naming standard, so that any standard theme draws it.
#include <span>

struct CommandIconName {
  int commandId;
  const char* name;
};

// Every row, in the order of the tabs that hold the commands.
std::span<const CommandIconName> CommandIconNames();
// The icon name of the command; null for a command without one.
const char* IconNameOf(int commandId);
