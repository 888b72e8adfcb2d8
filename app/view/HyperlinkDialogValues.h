#pragma once
// What the hyperlink dialog decides without its window: the kind of an
// address, the links it adds, the shapes a page lists, and the target's
// page and shape read from and written into a link's sub-address
// (the page name, optionally "?" and the shape's ID).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/formula/sheet/DGHyperLink.h"

class DGDocument;
class DGHyperLinkSheet;
class DGPage;

namespace HyperlinkDialogValues {

// The folder type the dialog offers besides DGHyperLink's types.
inline constexpr int kFolder = 4;

enum class AddressKind { kInDocument, kWeb, kProgramDocument, kFile };

// Empty is in the document; a web scheme or "www" anywhere is the web;
// "dgx", "dgxz" or "dgdx" anywhere is a document of the program; anything
// else is a file.
AddressKind KindOf(const std::wstring& address);
// The type a link without one takes from its address: 1 in the document,
// 3 the web, else 2.
int TypeFor(const std::wstring& address);

// A new link after the last of the list: the next ID, named "H" and the
// ID, described by the prefix and the running count, which goes up by
// one; type 1.
DGHyperLink AddLink(std::vector<DGHyperLink>& links, int& runningCount, const std::wstring& descriptionPrefix);

// The address that stays when the user chooses the type: a web address
// for type 3, a file or document of the program for types 2 and 4;
// anything else becomes empty. Type 1 keeps it (it is stored empty).
std::wstring AddressForType(int type, const std::wstring& address);

// One line of the shape list after "None": the shape's ID, and its first
// text block's text in brackets, cut to 25 characters and "..." when
// longer.
struct ShapeEntry {
  unsigned long id = 0;
  std::wstring text;
};
std::wstring EntryText(const ShapeEntry& entry);
// The items among the direct children of the page's layer 1, by ID.
std::vector<ShapeEntry> ShapeEntries(const DGPage& page);

// A sub-address's page name (before the first "?") and the shape part's
// whole decimal ID, the same for links into this document and into
// another one; no ID without a "?" or for anything but digits.
std::wstring LinkedPageName(const std::wstring& subAddress);
std::optional<unsigned long> LinkedShapeId(const std::wstring& subAddress);

// The page a sub-address names among the names; the first page when none
// has its name.
int PageIndexFor(const std::vector<std::wstring>& pageNames, const std::wstring& subAddress);
// The shape list's line a sub-address names: 0 ("None") without a shape
// part or for an ID the entries lack, else the entry's index + 1.
int ShapeLineFor(const std::vector<ShapeEntry>& entries, const std::wstring& subAddress);
// The sub-address of a page and a shape list line's text; line text is
// cut at its first " (", and an empty one names no shape.
std::wstring SubAddressOf(const std::wstring& pageName, const std::wstring& shapeLineText);

// The rows of the sheet as copies, in order.
std::vector<DGHyperLink> CopiesOf(const DGHyperLinkSheet& sheet);
// The document of the program at the address, read to list its pages;
// null when it cannot be read. The program's temporary files go with it.
std::unique_ptr<DGDocument> ReadProgramDocument(const std::wstring& address);
// The shapes of the page at index (from 0) of that document, by ID
// (without their texts): its page structure read alone; none when it
// cannot be read.
std::vector<ShapeEntry> ProgramDocumentShapeEntries(const std::wstring& address, int index);
std::vector<std::wstring> PageNamesOf(const DGDocument& document);

}  // namespace HyperlinkDialogValues
