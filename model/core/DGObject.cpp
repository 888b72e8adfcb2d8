/*
 * Implements the tree links, reference counts and ID registration that model objects share. Link
 * and Unlink change just the sibling list and the structure version; AddChild and RemoveChild
 * build on them and also handle the parent pointer, the count, the page's ID map and the notice to
 * the layer. Moving and replacing a child are a removal followed by an insertion.
 * PreTraverseIterate drives the subtree work, such as numbering, binding, unbinding and searching
 * by ID.
 */
#include "model/core/DGObject.h"

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "platform/core/Assert.h"
#include "platform/core/Numbers.h"

int DGObject::numInstances = 0;

namespace {

// A layer keeps its connectors listed, those directly inside its groups too,
// so it hears of every child of its own, and every member of a child, that
// comes or goes.
void TellLayer(DGObject& parent, DGObject* added, DGObject* removed) {
  DGLayer* layer = parent.ObjToLayer();
  // Looks one level up at most: a change in a group that is itself inside a group reaches no
  // layer.
  if (!layer && parent.GetParent()) layer = parent.GetParent()->ObjToLayer();
  if (layer) layer->ChildListChanged(parent, added, removed);
}

}  // namespace

// The count starts at 0, so a new object belongs to nobody until AddChild or another holder takes
// a reference.
DGObject::DGObject(DGObject_Type type) : m_type(type) { ++numInstances; }

DGObject::~DGObject() {
  StructureChanged();
  // The entry is cleared only while it still names this node; another object may have been bound
  // to the same ID since, and its entry must stay.
  if (m_page && m_id && m_page->GetObjectByID(m_id) == this) m_page->BindObjectToID(nullptr, m_id);
  m_page = nullptr;
  m_parent = nullptr;
  m_lastChild = nullptr;
  m_id = 0;
  DGObject* child = m_firstChild;
  m_firstChild = nullptr;
  while (child) {
    // Read before Release, which may delete the child.
    DGObject* next = child->m_next;
    // A child that outlives this node (an undo step holds it) must not point
    // at a node that is gone.
    child->m_parent = nullptr;
    child->m_next = nullptr;
    child->m_prev = nullptr;
    child->Release();
    child = next;
  }
  m_next = nullptr;
  m_prev = nullptr;
  --numInstances;
}

void DGObject::Release() {
  if (--m_refCount < 1) delete this;
}

void DGObject::Assign(const DGObject& other, int flags) {
  m_type = other.m_type;
  m_page = other.m_page;
  if (flags & kCopyParent) m_parent = other.m_parent;
  if (flags & kCopyID) m_id = other.m_id;
  StructureChanged();
  if (flags & kCopyChildren) {
    // The clones are added unbound, so the page's map goes on naming the originals even when
    // kCopyID gives both the same numbers.
    for (DGObject* child = other.m_firstChild; child; child = child->m_next)
      AddChild(child->Clone(flags), m_lastChild, false);
  }
  if (flags & kCopyRefCount) m_refCount = other.m_refCount;
}

bool DGObject::operator==(const DGObject& other) const {
  const DGObject* mine = m_firstChild;
  const DGObject* theirs = other.m_firstChild;
  for (; mine && theirs; mine = mine->m_next, theirs = theirs->m_next)
    if (*mine != *theirs) return false;
  // One list ended before the other, so the child counts differ.
  if (mine || theirs) return false;
  return m_type == other.m_type;
}

void DGObject::SetPage(DGPage* page) {
  // Changes the page pointers alone: IDs stay, and neither page's ID map is touched.
  StructureChanged();
  DGObject* cursor = nullptr;
  while (PreTraverseIterate(cursor, true)) cursor->m_page = page;
}

DGObject* DGObject::GetRoot() {
  DGObject* node = this;
  while (node->m_parent) node = node->m_parent;
  return node;
}

void DGObject::Link(DGObject* child, DGObject* after) {
  StructureChanged();
  // The slot is the pointer that has to lead to the child. Linking B after A in the list A, C: the
  // slot is A's next, B takes C from it, the slot becomes B, and C's prev is set to B. With
  // nothing behind the child, m_lastChild is set instead.
  DGObject*& slot = after ? after->m_next : m_firstChild;
  child->m_next = slot;
  child->m_prev = after;
  slot = child;
  (child->m_next ? child->m_next->m_prev : m_lastChild) = child;
}

void DGObject::Unlink(DGObject* child) {
  QUILLO_ASSERT(child->m_parent == this);
  StructureChanged();
  DGObject* prev = child->m_prev;
  QUILLO_ASSERT(prev ? prev->m_next == child : m_firstChild == child);
  (prev ? prev->m_next : m_firstChild) = child->m_next;
  (child->m_next ? child->m_next->m_prev : m_lastChild) = prev;
  child->m_next = nullptr;
  child->m_prev = nullptr;
}

void DGObject::AddChild(DGObject* child, DGObject* after, bool bind) {
  QUILLO_ASSERT(!after || after->m_parent == this);
  if (!child) return;
  Link(child, after);
  // The child is already in the list here, but its parent, page and ID are still those it came
  // with, so the hooks cannot rely on them.
  OnChildrenChanged(nullptr);
  TellLayer(*this, child, nullptr);
  child->AddRef();
  child->m_parent = this;
  child->m_page = m_page;

  DGObject* node = nullptr;
  while (child->PreTraverseIterate(node, true)) {
    if (node->m_id == 0 && m_page) {
      // The number is drawn even for a node without page; it then goes unused.
      // The page counts in unsigned long; IDs are 32 bits wide wherever stored.
      const unsigned long id = m_page->GetUniqueID();
      if (node->m_page) node->m_id = static_cast<ShapeID>(id);
    }
    if (bind && node->m_page && node->m_id) node->m_page->BindObjectToID(node, node->m_id);
  }
}

void DGObject::UnbindSubtree(DGPage* page) {
  DGObject* node = nullptr;
  while (PreTraverseIterate(node, true))
    if (node->m_id) page->BindObjectToID(nullptr, node->m_id);
}

void DGObject::RemoveChild(DGObject* child, bool release) {
  if (!HasChild(child)) return;
  Unlink(child);
  // The hooks run while the child still points at this parent; the pointer is cleared after them.
  OnChildrenChanged(child);
  TellLayer(*this, nullptr, child);
  child->m_parent = nullptr;
  if (m_page) child->UnbindSubtree(m_page);
  // Without release, a count of 1 falls to 0 and the object stays alive. The child keeps its IDs
  // either way, so a later AddChild with bind registers the same numbers again.
  if (release)
    child->Release();
  else
    --child->m_refCount;
}

void DGObject::ChangeOrder(DGObject* child, DGObject* after) {
  // A child placed after itself would be linked to itself once it had been taken out.
  if (child == after || !HasChild(child)) return;
  QUILLO_ASSERT(!after || after->m_parent == this);
  Unlink(child);
  Link(child, after);
  OnChildrenChanged(nullptr);
}

void DGObject::MoveChildTo(DGObject* child, DGObject* newParent) {
  if (!newParent || !HasChild(child)) return;
  // The count goes from 1 to 0 and back to 1 when the old parent held the only reference; a
  // releasing removal would delete the child before it is added.
  RemoveChild(child, false);
  newParent->AddChild(child, newParent->m_lastChild, true);
}

void DGObject::ReplaceChild(unsigned long id, DGObject* object) {
  if (!object) return;
  DGObject* old = m_firstChild;
  while (old && old->m_id != id) old = old->m_next;
  if (!old) return;
  // Unlink clears the sibling pointers and the removal may delete the old child, so its place is
  // noted first. Null means the front.
  DGObject* prev = old->GetPrev();
  // Removal comes before insertion because it unbinds by number: a replacement with the same ID
  // would otherwise lose its new entry.
  RemoveChild(old, true);
  AddChild(object, prev, true);
}

bool DGObject::HasChild(const DGObject* object) const { return object && object->m_parent == this; }

DGObject* DGObject::GetChildAt(int n) const {
  if (n < 0) return nullptr;
  DGObject* child = m_firstChild;
  for (; child && n > 0; --n) child = child->m_next;
  return child;
}

int DGObject::GetChildIndex(const DGObject* child) const {
  int index = 0;
  for (const DGObject* node = m_firstChild; node; node = node->m_next, ++index)
    if (node == child) return index;
  return -1;
}

int DGObject::GetChildrenCount() const {
  int count = 0;
  for (const DGObject* node = m_firstChild; node; node = node->m_next) ++count;
  return count;
}

bool DGObject::IsAncestor(const DGObject* object) const {
  if (!object) return false;
  for (const DGObject* node = m_parent; node; node = node->m_parent)
    if (node == object) return true;
  return false;
}

bool DGObject::IsChildren(unsigned long id) { return GetSubObjByID(id) != nullptr; }

// Searches the tree and not the page's map, so it also finds nodes that are not registered. This
// node itself counts, and therefore IsChildren is true for its own ID.
DGObject* DGObject::GetSubObjByID(unsigned long id) {
  DGObject* node = nullptr;
  while (PreTraverseIterate(node, true))
    if (node->m_id == id) return node;
  return nullptr;
}

void DGObject::GetIDVector(std::vector<unsigned long>& ids) {
  DGObject* node = nullptr;
  while (PreTraverseIterate(node, true)) ids.push_back(node->m_id);
}

// For a node with children A and B, where A holds A1, the walk gives the node, A, A1, B and then
// false. Without includeSelf the first call goes straight on to A. The cursor is the only state,
// so the node it names must stay in the tree between steps.
bool DGObject::PreTraverseIterate(DGObject*& cursor, bool includeSelf) {
  if (!cursor) {
    cursor = this;
    if (includeSelf) return true;
  }
  DGObject* node = cursor;
  if (node->m_firstChild) {
    cursor = node->m_firstChild;
    return true;
  }
  // Climb until a node below this one has a next sibling; this node's own
  // siblings are outside the walk.
  for (; node && node != this; node = node->m_parent) {
    if (node->m_next) {
      cursor = node->m_next;
      return true;
    }
  }
  cursor = nullptr;
  return false;
}

bool DGObject::SetID(ShapeID id) {
  StructureChanged();
  if (!m_page || id == 0) return false;
  if (m_id && m_id != id) {
    m_page->BindObjectToID(nullptr, m_id);
    m_id = 0;
  }
  m_id = id;
  return true;
}

void DGObject::BindToID(bool recursive) {
  if (!m_page || !m_id) return;
  if (!recursive) {
    m_page->BindObjectToID(this, m_id);
    return;
  }
  DGObject* node = nullptr;
  while (PreTraverseIterate(node, true)) {
    if (!node->m_id) return;
    m_page->BindObjectToID(node, node->m_id);
  }
}

const char* DGObject::GetElementName() const {
  if (m_type == eObjPage) return "Page";
  if (m_type == eObjLayer) return "Layer";
  return "Shape";
}

unsigned long DGObject::StrToID(const char* text, DGPage* page) {
  if (!text) return 0;
  const auto number = Platform::ParseInteger(text);
  // "12" gives 12, while "0" falls through and is looked up as a name.
  if (number && *number != 0) return static_cast<unsigned long>(*number);
  return *text && page ? page->IDOfName(text) : 0;
}
