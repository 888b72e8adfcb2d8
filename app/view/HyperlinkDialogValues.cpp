/*
 * Sorts addresses by the substrings they contain, and turns links, pages and shapes into list
 * lines and back. A page's items become ShapeEntry records, EntryText makes a line of one, and
 * SubAddressOf cuts that line back to the ID and joins it to the page name. LinkedPageName and
 * LinkedShapeId split such a sub-address again, and PageIndexFor and ShapeLineFor turn the parts
 * into list positions. No state is kept between calls.
 */
#include "app/view/HyperlinkDialogValues.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "app/shell/CEditorDoc.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/text/DGText.h"
#include "platform/core/Utf.h"

namespace {

constexpr size_t kShownTextLength = 25;

bool Contains(const std::wstring& text, const wchar_t* part) { return text.find(part) != std::wstring::npos; }

std::wstring FirstText(DGItem& item) {
  DGTextSheet& texts = item.GetTextSheet();
  const DGText* text = texts.GetCount() > 0 ? texts.GetAt(0) : nullptr;
  return text ? text->GetPlainText() : std::wstring();
}

}  // namespace

namespace HyperlinkDialogValues {

// The order of the tests decides: an address with both "http:" and "dgx" in it is kWeb, because
// the web parts are tried first. The comparison is case-sensitive.
AddressKind KindOf(const std::wstring& address) {
  if (address.empty()) return AddressKind::kInDocument;
  for (const wchar_t* web : {L"http:", L"ftp:", L"https:", L"ftps:", L"www"})
    if (Contains(address, web)) return AddressKind::kWeb;
  for (const wchar_t* document : {L"dgx", L"dgxz", L"dgdx"})
    if (Contains(address, document)) return AddressKind::kProgramDocument;
  return AddressKind::kFile;
}

int TypeFor(const std::wstring& address) {
  switch (KindOf(address)) {
    case AddressKind::kInDocument:
      return DGHyperLink::kInDocument;
    case AddressKind::kWeb:
      return DGHyperLink::kWeb;
    // Documents of the program and other files share the file type.
    default:
      return DGHyperLink::kFile;
  }
}

// The ID follows the last link's, so IDs stay unique as long as the list ends with its highest:
// after 1 and 4 the new link gets 5 and the name "H5". The count is raised before use, so a count
// of 2 gives a description ending in 3. The caller gets a copy of the link in the list.
DGHyperLink AddLink(std::vector<DGHyperLink>& links, int& runningCount, const std::wstring& descriptionPrefix) {
  DGHyperLink link;
  link.ID = links.empty() ? 1 : links.back().ID + 1;
  link.Name = "H" + std::to_string(link.ID);
  link.Description = descriptionPrefix + std::to_wstring(++runningCount);
  link.Type = DGHyperLink::kInDocument;
  links.push_back(link);
  return link;
}

std::wstring AddressForType(int type, const std::wstring& address) {
  const AddressKind kind = KindOf(address);
  switch (type) {
    case DGHyperLink::kWeb:
      return kind == AddressKind::kWeb ? address : std::wstring();
    case DGHyperLink::kFile:
    case kFolder:
      return kind == AddressKind::kFile || kind == AddressKind::kProgramDocument ? address : std::wstring();
    default:
      return address;
  }
}

// ID 7 with 30 characters of text gives "7 (", the first 25 characters and "...)"; exactly 25
// characters stay whole. SubAddressOf relies on the " (" written here.
std::wstring EntryText(const ShapeEntry& entry) {
  std::wstring line = std::to_wstring(entry.id);
  if (entry.text.empty()) return line;
  line += L" (" + entry.text.substr(0, kShownTextLength);
  if (entry.text.size() > kShownTextLength) line += L"...";
  return line + L")";
}

std::vector<ShapeEntry> ShapeEntries(const DGPage& page) {
  std::vector<ShapeEntry> entries;
  const DGLayer* layer = page.GetLayerByIndex(1);
  if (!layer) return entries;
  for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) entries.push_back({item->GetID(), FirstText(*item)});
  // The sort is stable, so items with equal IDs keep their layer order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ShapeEntry& a, const ShapeEntry& b) { return a.id < b.id; });
  return entries;
}

std::wstring LinkedPageName(const std::wstring& subAddress) { return subAddress.substr(0, subAddress.find(L'?')); }

// The whole rest after the mark must parse: "Page?12" gives 12, while "Page?", "Page?12a" and a
// number too large for unsigned long give nothing. from_chars skips no leading space and takes no
// sign here.
std::optional<unsigned long> LinkedShapeId(const std::wstring& subAddress) {
  const size_t mark = subAddress.find(L'?');
  if (mark == std::wstring::npos) return std::nullopt;
  const std::string digits = Platform::WideToUtf8(subAddress.substr(mark + 1));
  unsigned long id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return id;
}

int PageIndexFor(const std::vector<std::wstring>& pageNames, const std::wstring& subAddress) {
  const std::wstring name = LinkedPageName(subAddress);
  const auto found = std::find(pageNames.begin(), pageNames.end(), name);
  return found == pageNames.end() ? 0 : static_cast<int>(found - pageNames.begin());
}

int ShapeLineFor(const std::vector<ShapeEntry>& entries, const std::wstring& subAddress) {
  const std::optional<unsigned long> id = LinkedShapeId(subAddress);
  if (!id) return 0;
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const ShapeEntry& e) { return e.id == *id; });
  return found == entries.end() ? 0 : static_cast<int>(found - entries.begin()) + 1;
}

// The line "12 (Start)" on page "Plan" gives "Plan?12"; the line "12" has no " (" and is used
// whole.
std::wstring SubAddressOf(const std::wstring& pageName, const std::wstring& shapeLineText) {
  if (shapeLineText.empty()) return pageName;
  return pageName + L"?" + shapeLineText.substr(0, shapeLineText.find(L" ("));
}

std::vector<DGHyperLink> CopiesOf(const DGHyperLinkSheet& sheet) {
  std::vector<DGHyperLink> links;
  for (int row = 0; row < sheet.GetCount(); ++row) links.push_back(*sheet.GetAt(row));
  return links;
}

std::unique_ptr<DGDocument> ReadProgramDocument(const std::wstring& address) {
  auto document = std::make_unique<CEditorDoc>();
  if (!CEditorDoc::ReadPageNames(address, *document)) return nullptr;
  return document;
}

// The document lives just for this call; the entries hold their own IDs and texts, so they outlast
// it.
std::vector<ShapeEntry> ProgramDocumentShapeEntries(const std::wstring& address, int index) {
  CEditorDoc document;
  if (!CEditorDoc::ReadPageStructure(address, index, document)) return {};
  return ShapeEntries(*document.GetPageByIndex(index));
}

std::vector<std::wstring> PageNamesOf(const DGDocument& document) {
  std::vector<std::wstring> names;
  for (const DGPage* page : document.GetPages()) names.push_back(page->GetName());
  return names;
}

}  // namespace HyperlinkDialogValues
