// The page's connection table: the glue records between its items, in
// insertion order, without duplicates.
#include <algorithm>

#include "model/document/page/DGPage.h"
#include "model/document/support/IdsMap.h"

namespace {

// A wanted part of kAnyPart accepts a record whatever its part. IsConnected and the GetConnectFrom
// that returns a single record compare parts directly instead, so there kAnyPart is no wildcard.
bool PartMatches(int part, int wanted) { return wanted == DGPage::kAnyPart || part == wanted; }

}  // namespace

void DGPage::AddConnect(const DGConnect& record) {
  if (std::find(m_connects.begin(), m_connects.end(), record) == m_connects.end()) m_connects.push_back(record);
}

void DGPage::AddConnects(std::vector<DGConnect> records) {
  // The list comes in by value, so a push_back that reallocates m_connects cannot upset this loop,
  // even when the caller passes the page's own table.
  for (const DGConnect& record : records) AddConnect(record);
}

bool DGPage::RemoveConnect(const DGConnect& record) {
  const auto found = std::find(m_connects.begin(), m_connects.end(), record);
  if (found == m_connects.end()) return false;
  m_connects.erase(found);
  return true;
}

// Looks at the from end only and may drop several records at once; true means that at least one
// went. RemoveConnectTo does the same for the to end.
bool DGPage::RemoveConnect(unsigned long id, int part) {
  const auto matches = [&](const DGConnect& record) {
    return record.FromShape == id && PartMatches(record.FromPart, part);
  };
  return std::erase_if(m_connects, matches) > 0;
}

bool DGPage::RemoveConnectTo(unsigned long id, int part) {
  const auto matches = [&](const DGConnect& record) {
    return record.ToShape == id && PartMatches(record.ToPart, part);
  };
  return std::erase_if(m_connects, matches) > 0;
}

bool DGPage::IsConnected(unsigned long id, int part) const {
  return std::any_of(m_connects.begin(), m_connects.end(),
                     [&](const DGConnect& record) { return record.FromShape == id && record.FromPart == part; });
}

// The pointer leads into the m_connects vector, so adding or removing records can leave it
// dangling. Use it before the table changes. With several matches the earliest added wins.
DGConnect* DGPage::GetConnectFrom(unsigned long id, int part) {
  for (DGConnect& record : m_connects)
    if (record.FromShape == id && record.FromPart == part) return &record;
  return nullptr;
}

// Appends to the caller's list without clearing it. The pointers lead into m_connects and last
// only until the table changes.
void DGPage::GetConnectFrom(unsigned long id, int part, std::vector<DGConnect*>& out) {
  for (DGConnect& record : m_connects)
    if (record.FromShape == id && PartMatches(record.FromPart, part)) out.push_back(&record);
}

void DGPage::GetConnectTo(unsigned long id, int part, std::vector<DGConnect*>& out) {
  for (DGConnect& record : m_connects)
    if (record.ToShape == id && PartMatches(record.ToPart, part)) out.push_back(&record);
}

// A record needs both ends: if either ID has no object bound to it, the record goes. Run this only
// once the items are bound to their IDs, or good records are lost too.
void DGPage::ClearInvalidConnect() {
  std::erase_if(m_connects, [this](const DGConnect& record) {
    return !GetObjectByID(record.FromShape) || !GetObjectByID(record.ToShape);
  });
}

void DGPage::ReplaceTempConnect(std::vector<DGConnect>& records) {
  if (IdsMap.empty()) return;
  const auto mapped = [](unsigned id) {
    const auto found = IdsMap.find(id);
    return found == IdsMap.end() ? id : found->second;
  };
  // Changes the caller's records, not the page's table. Each ID is looked up once, so with 5
  // mapped to 9 and 9 mapped to 12, a 5 becomes 9 and not 12. An ID without an entry stays as it
  // is.
  for (DGConnect& record : records) {
    record.FromShape = mapped(record.FromShape);
    record.ToShape = mapped(record.ToShape);
  }
}
