/*
 * Files styles as children of the container while looking IDs up in the page's map, so lookup and
 * adding both need the page to be set first.
 */
#include "model/render/DGDefs.h"

#include "model/document/page/DGPage.h"
#include "model/render/DGStyle.h"

DGDefs::DGDefs() : DGObject(eObjDefs) {}

DGDefs::~DGDefs() = default;

DGObject* DGDefs::Clone(int flags) {
  auto* copy = new DGDefs;
  copy->Assign(*this, flags);
  return copy;
}

DGStyle* DGDefs::StyleFromID(unsigned long id) const {
  if (id == 0 || !m_page) return nullptr;
  // The page's map also holds other kinds of object, which the cast turns into null.
  return dynamic_cast<DGStyle*>(m_page->GetObjectByID(id));
}

unsigned long DGDefs::AddStyle(DGStyle* style, bool reuse) {
  if (!style || !m_page) return 0;
  if (reuse)
    for (DGObject* child = m_firstChild; child; child = child->GetNext())
      if (child->GetObjectType() == eObjStyle && *child == *style) {
        // The caller's pointer is dead from here on; only the returned ID leads to the style.
        delete style;
        return child->GetID();
      }
  ShapeID id = style->GetID();
  const DGObject* holder = id ? m_page->GetObjectByID(id) : nullptr;
  // The binding of the old ID belongs to the other object and stays.
  if (id == 0 || (holder && holder != style)) id = m_page->GetUniqueID();
  style->SetPage(m_page);
  style->SetIDNoBind(id);
  AddChild(style, m_lastChild, true);
  return id;
}
