#pragma once
// A file attached to an item: its full path, the name shown to the user and
// a number that travels with copies uninterpreted.
#include <string>

struct DGAttachment {
  std::wstring Path;
  std::wstring Name;
  int Number = 0;
};
