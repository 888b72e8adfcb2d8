#include "model/document/page/DGPage.h"

#include <algorithm>

#include "base/QuarkManager.h"
#include "base/QuarkVocabularies.h"
#include "model/document/support/CDPI.h"

unsigned DGPage::currentMaxID = 100;

DGPage::DGPage(DGDocument* document) : DGItem(eObjPage), m_document(document) { m_page = this; }

DGPage::~DGPage() {
  // The ID map dies before the tree parts of the page do: no node may reach
  // it through its page pointer any more, including nodes that outlive the
  // page because an undo step or a clipboard copy still holds them.
  SetPage(nullptr);
}

DGObject* DGPage::Clone(int flags) {
  DGPage* page = new DGPage(m_document);
  page->Assign(*this, flags);
  return page;
}

void DGPage::Assign(const DGObject& other, int flags) {
  const DGPage* page = other.ObjToPage();
  if (!page) return;
  m_width = page->m_width;
  m_height = page->m_height;
  if (flags & kCopyIDMap) {
    m_idMap = page->m_idMap;
    m_nameIDs = page->m_nameIDs;
  }
  m_document = page->m_document;
}

unsigned long DGPage::GetUniqueID() const {
  for (;;) {
    const unsigned long id = currentMaxID++;
    if (!GetObjectByID(id)) return id;
  }
}

void DGPage::BindObjectToID(DGObject* object, unsigned long id) {
  if (object)
    m_idMap[id] = object;
  else
    m_idMap.erase(id);
}

unsigned long DGPage::IDOfName(const std::string& name) {
  // Past the numbers of the open name table's starting names, where the
  // numbering of names has always begun.
  static const unsigned long kFirstNameID = OpenTableStartingNames().size() + 1;
  const auto [entry, added] = m_nameIDs.try_emplace(name, kFirstNameID + m_nameIDs.size());
  return entry->second;
}

DGObject* DGPage::GetObjectByID(unsigned long id) const {
  if (m_idMap.empty()) return nullptr;
  const auto found = m_idMap.find(id);
  return found == m_idMap.end() ? nullptr : found->second;
}

void DGPage::AddConnect(const DGConnect& record) {
  if (std::find(m_connects.begin(), m_connects.end(), record) == m_connects.end()) m_connects.push_back(record);
}

bool DGPage::RemoveConnect(unsigned long id, int part) {
  const auto matches = [&](const DGConnect& record) {
    return record.FromShape == id && (part == kAnyPart || record.FromPart == part);
  };
  return std::erase_if(m_connects, matches) > 0;
}

bool DGPage::RemoveConnectTo(unsigned long id, int part) {
  const auto matches = [&](const DGConnect& record) {
    return record.ToShape == id && (part == kAnyPart || record.ToPart == part);
  };
  return std::erase_if(m_connects, matches) > 0;
}

DGConnect* DGPage::GetConnectInfo(unsigned long id, int part) {
  for (DGConnect& record : m_connects)
    if (record.FromShape == id && record.FromPart == part) return &record;
  return nullptr;
}

float DGPage::GetDZFactor() { return m_zoom * GetDPI().GetDevScale(); }

void DGPage::SetMaster() {
  DGItem::SetMaster();
  m_hpScale.SetMaster(this);
  m_pageUnit.SetMaster(this);
}

void DGPage::ClearDependents() {
  DGItem::ClearDependents();
  m_hpScale.ClearRelations(true);
  m_pageUnit.ClearRelations(true);
}

void DGPage::GetDepsToMe(std::vector<FValue*>& out, bool /*withChildren*/) {
  DGItem::GetDepsToMe(out, false);
  m_hpScale.GetDepsDiffMaster(out);
  m_pageUnit.GetDepsDiffMaster(out);
}

std::string DGPage::GetPageUnitStr() const {
  const char* name = QuarkManager::QuarkToStringF(m_pageUnit.ResultInt());
  return name ? name : "";
}
