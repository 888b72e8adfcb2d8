#pragma once
// What the Office writers' bad-input tests build alike: texts that XML
// cannot hold as they stand, and an item wrapped in thousands of groups.
#include <string>
#include <vector>

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/text/DGText.h"

namespace office_test {

// Gives the item a name with an escape sequence and markup, a file link
// with a control character, a non-character and an unpaired surrogate, and
// a text with a bell and a non-character.
inline void MakeTextsHostile(DGItem& item) {
  item.SetName8("\x1b[31m<red>&\"'");
  DGHyperLink* link = item.GetHyperLinkSheet().AutoAddHyperLink();
  link->Type = DGHyperLink::kFile;
  link->Address = std::wstring(L"C:\\a\x0b\xFFFE\\b") + wchar_t(0xD800) + L".txt";
  item.GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"bell\x07 and \xFFFF");
}

// Wraps the item in the given number of groups on the page, each holding
// the one below.
inline void NestInGroups(DGPage& page, DGItem* inner, int levels) {
  for (int level = 0; level < levels; ++level) {
    auto* group = new DGGroup;
    page.GetActiveLayer()->AppendChild(group, true);
    std::vector<DGItem*> members{inner};
    group->InitGroupObject(members);
    inner = group;
  }
}

}  // namespace office_test
