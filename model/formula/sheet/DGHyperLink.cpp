/*
 * Links are classified and split by plain text searches, without parsing the address or looking at
 * the target. The page and shape getters also accept a link with no address, whereas GetWebPageUrl
 * goes by Type alone, so Type must be set before it is called.
 */
#include "model/formula/sheet/DGHyperLink.h"

int DGHyperLink::LinkType(const std::wstring& address) {
  if (address.empty()) return kInDocument;
  return address.find(L'\\') != std::wstring::npos ? kFile : kWeb;
}

int DGHyperLink::ForeignLinkType(const DGHyperLink& link) {
  if (link.Address.empty() && !link.SubAddress.empty()) return kInDocument;
  const bool web = link.Address.find(L"http") != std::wstring::npos || link.Address.find(L"ftp") != std::wstring::npos;
  return web ? kWeb : kFile;
}

namespace {

// A link inside the document: its type says so, or it names no address.
bool IsInDocument(const DGHyperLink& link) { return link.Type == DGHyperLink::kInDocument || link.Address.empty(); }

}  // namespace

std::wstring DGHyperLink::GetLinkedPageName() const {
  if (!IsInDocument(*this)) return {};
  // "Page-1?Shape.4" gives "Page-1"; without a question mark the whole text is the page name.
  return SubAddress.substr(0, SubAddress.find(L'?'));
}

std::wstring DGHyperLink::GetLinkedShapeName() const {
  if (!IsInDocument(*this)) return {};
  const size_t mark = SubAddress.find(L'?');
  return mark == std::wstring::npos ? std::wstring() : SubAddress.substr(mark);
}

std::wstring DGHyperLink::GetWebPageUrl() const {
  if (Type != kWeb) return {};
  for (const wchar_t* scheme : {L"http:", L"ftp:", L"https:", L"ftps:"})
    if (Address.find(scheme) != std::wstring::npos) return Address;
  return L"http://" + Address;
}

std::wstring DGHyperLink::IconFileName() const {
  const auto extension = [&] {
    const size_t dot = Address.rfind(L'.');
    // The last dot decides and is kept: "plan.v2.pdf" gives ".pdf", so a file link yields
    // "test.pdf".
    return dot == std::wstring::npos ? std::wstring() : Address.substr(dot);
  };
  switch (Type) {
    case kFile:
      return L"test" + extension();
    case kWeb:
      return L"test.html";
    case 4:
      return Address;
    case kInDocument:
      return L"test.dgdx";
    default:
      // Type 0, the initial value, ends up here: with an address it is treated like a file,
      // without one like a link inside the document.
      return Address.empty() ? L"test.dgdx" : L"test" + extension();
  }
}
