// The item as a tree of mind-map topics: its first text, its hyperlinks and
// the topics of its sub-shapes.
#include <algorithm>
#include <string>
#include <vector>

#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/text/DGText.h"

namespace {

using Node = rapidxml::xml_node<>;

// Each level of topics adds one "." to the topic ID.
long TopicDepth(const std::string& name) { return std::count(name.begin(), name.end(), '.'); }

void SaveHyperlink(Node* topic, const DGHyperLink& link) {
  Node* element = SectionXml::AppendElement(topic, "mm:Hyperlink");
  std::wstring address = link.Address;
  if (!link.SubAddress.empty()) address += L"?" + link.SubAddress;
  SectionXml::AppendText(element, "mm:Description", WCSToUTF8(link.Description));
  SectionXml::AppendText(element, "mm:Address", WCSToUTF8(address));
}

}  // namespace

void DGItem::SaveToMMXml(rapidxml::xml_node<>* parent, std::string name) {
  Node* topic = SectionXml::AppendElement(parent, "mm:Topic");
  if (!topic) return;
  SectionXml::AddAttribute(topic, "mm:ID", name);
  if (const DGText* text = m_textSheet.GetAt(0))
    SectionXml::AppendText(topic, "mm:Text", WCSToUTF8(text->GetPlainText()));
  for (const DGHyperLink* link : m_hyperLinkSheet)
    if (link) SaveHyperlink(topic, *link);
  if (TopicDepth(name) >= kMaxBulletDepth) return;
  std::vector<DGItem*> subs;
  GetSubShapes(subs, false, false);
  // Every sibling gets its own number, so that topic IDs stay unique.
  for (size_t i = 0; i < subs.size(); ++i) subs[i]->SaveToMMXml(topic, name + "." + std::to_string(i + 1));
}
