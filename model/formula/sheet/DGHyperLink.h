#pragma once
// One hyperlink of an item: to a page or shape of the same document, a file
// or a web address.
#include <string>

struct DGHyperLink {
  // Link types.
  static constexpr int kInDocument = 1;
  static constexpr int kFile = 2;
  static constexpr int kWeb = 3;

  // The type an address implies: none 1, one with a backslash 2, else 3.
  static int LinkType(const std::wstring& address);
  // The type of a link read from another program's drawing: one with only
  // a sub-address leads inside the document, one whose address names a web
  // or file-transfer scheme is a web link, any other a file.
  static int ForeignLinkType(const DGHyperLink& link);

  // Links inside the document (type 1 or no address): the page name, the
  // part of SubAddress before the first "?".
  std::wstring GetLinkedPageName() const;
  // The same links: the shape part from the first "?" on, "?" included.
  std::wstring GetLinkedShapeName() const;
  // Web links: the address, with "http://" put in front when it names no
  // scheme.
  std::wstring GetWebPageUrl() const;
  // A file name whose desktop icon stands for the link's target: "test"
  // with the address's extension for files, "test.html" for web pages,
  // "test.dgdx" inside the document, the address itself for type 4.
  std::wstring IconFileName() const;

  int ID = 0;
  std::string Name;
  std::wstring Description;
  std::wstring Address;
  std::wstring SubAddress;
  std::wstring ExtraInfo;
  bool Default = false;
  bool Invisible = false;
  int Type = 0;
};
