// The item text form: one item with everything inside it, and the glue
// records among its parts, as a one-line XML text for the clipboard and the
// shape libraries, and the item rebuilt from such a text with fresh IDs.
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "base/XmlParser.h"
#include "base/XmlPrinter.h"
#include "model/core/DGItem.h"
#include "model/core/XmlFlags.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/IdsMap.h"
#include "model/document/support/Version.h"
#include "model/formula/sheet/SectionXml.h"

namespace {

using Node = rapidxml::xml_node<>;

// The root element of a text; null when the text is not well formed or
// breaks the file reader's limits (a text nested deep enough would otherwise
// exhaust the stack while its items are built).
const Node* ParseRoot(rapidxml::xml_document<>& document, std::string& text) {
  if (!XmlParser::LoadBuffer(text.data(), text.size(), &document, 0)) return nullptr;
  return document.first_node();
}

// The version a text states; 7.9 when it states none.
Version TextVersion(const Node& root) {
  Version version(XmlFlags::kCurrentMajor, XmlFlags::kCurrentMinor);
  const std::string text(SectionXml::AttributeText(root, "Version"));
  if (!version.FromString(text.c_str())) version = Version(XmlFlags::kCurrentMajor, XmlFlags::kCurrentMinor);
  return version;
}

// A new item of the class on the page; null, with nothing left behind on
// the page, when the class gives no object or one that is not an item.
DGItem* CreateItem(DGPage& page, const std::string& type) { return page.Create<DGItem>(type).release(); }

void RebuildSubtree(DGItem& root) {
  DGObject* node = nullptr;
  while (root.PreTraverseIterate(node, true))
    if (DGItem* item = node->ObjToItem()) item->RebuildData();
}

int Remapped(int id) {
  if (id == 0) return id;
  const auto found = IdsMap.find(static_cast<ShapeID>(id));
  return found == IdsMap.end() ? id : static_cast<int>(found->second);
}

}  // namespace

std::string DGItem::ToString() {
  rapidxml::xml_document<> document;
  Node* root = SectionXml::AppendElement(&document, GetElementName());
  if (m_page) m_page->SaveConnects(root, this);
  SaveTo(root, XmlFlags::kStandAlone);
  return PrintXml(document, true);
}

DGItem* DGItem::FromString(DGPage* page, const std::string& text, unsigned flags, const std::string& name) {
  if (!page) return nullptr;
  ClearIdsMap();
  std::string buffer = text;
  rapidxml::xml_document<> document;
  const Node* root = ParseRoot(document, buffer);
  DGPage::s_vecConnects.clear();
  if (!root) return nullptr;
  const std::string type(SectionXml::AttributeText(*root, "Type"));
  const bool older = type.empty();
  const Version version = older ? Version(3, 0) : TextVersion(*root);
  DGItem* item = CreateItem(*page, older ? std::string(SectionXml::AttributeText(*root, "type")) : type);
  if (!item) return nullptr;
  const unsigned buildFlags = XmlFlags::WithVersion(flags, version.m_nMajor, version.m_nMinor) | XmlFlags::kFreshIDs;
  std::vector<DGConnect> records;
  const Node* first = SectionXml::FirstElement(*root);
  if (!older && first && std::string_view(first->name(), first->name_size()) == "Connects")
    DGPage::ReadConnects(records, first);
  item->Build(root, buildFlags);
  if (!IdsMap.empty() && !(flags & XmlFlags::kKeepConnectIDs)) DGPage::ReplaceTempConnect(records);
  if (flags & XmlFlags::kConnectsToStaticList) {
    DGPage::s_vecConnects = std::move(records);
  } else {
    page->AddConnects(std::move(records));
  }
  if (version.m_nMajor < 4) RebuildSubtree(*item);
  if (!name.empty()) item->m_name = name;
  return item;
}

void DGItem::ReplaceParseIDs() {
  m_miscSheet.TogglerID = Remapped(m_miscSheet.TogglerID);
  m_miscSheet.DrillerID = Remapped(m_miscSheet.DrillerID);
  m_miscSheet.SuperLevel = Remapped(m_miscSheet.SuperLevel);
  for (int& id : m_miscSheet.SubLevel) id = Remapped(id);
}
