// Page-unique object IDs and the map from ID to object.
#include "model/document/page/DGPage.h"

#include "base/QuarkVocabularies.h"

unsigned long DGPage::GetUniqueID() const {
  for (;;) {
    const unsigned long id = currentMaxID++;
    if (!GetObjectByID(id)) return id;
  }
}

void DGPage::BindObjectToID(DGObject* object, unsigned long id) {
  StructureChanged();
  if (object)
    m_idMap.Set(id, object);
  else
    m_idMap.Erase(id);
}

unsigned long DGPage::IDOfName(const std::string& name) {
  // Past the numbers of the open name table's starting names, where the
  // numbering of names has always begun.
  static const unsigned long kFirstNameID = OpenTableStartingNames().size() + 1;
  const auto [entry, added] = m_nameIDs.try_emplace(name, kFirstNameID + m_nameIDs.size());
  return entry->second;
}

DGObject* DGPage::GetObjectByID(unsigned long id) const {
  DGObject* const* found = m_idMap.Find(id);
  return found ? *found : nullptr;
}

unsigned long DGPage::BindReadObject(DGObject* object, unsigned long fileID) {
  if (!object) return 0;
  const DGObject* holder = GetObjectByID(fileID);
  const unsigned long id = fileID == 0 || (holder && holder != object) ? GetUniqueID() : fileID;
  object->SetIDNoBind(id);
  BindObjectToID(object, id);
  return id;
}
