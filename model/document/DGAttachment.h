#pragma once
// A file attached to an item: its full path and the name shown to the user.
#include <string>

struct DGAttachment {
  std::wstring Path;
  std::wstring Name;
};
