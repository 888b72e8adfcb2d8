#pragma once
// A shape library as its files hold it: a display name, a universal name
// (the name library lists and name tables know it by) and its symbols in
// list order, with icon n belonging to symbol n. Texts are UTF-8.
#include <string>
#include <vector>

#include "model/render/imaging/ImageList.h"

struct SymbolRecord {
  std::string name;
  std::string nameU;
  std::string prompt;
  std::string promptU;
  // The item text of one item (DGItem::ToString), kept verbatim.
  std::string xml;

  bool operator==(const SymbolRecord&) const = default;
};

struct SymbolLibrary {
  std::string name;
  std::string nameU;
  std::wstring path;
  std::vector<SymbolRecord> symbols;
  ImageList icons;
};
