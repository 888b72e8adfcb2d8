#pragma once
// A node of the document tree and the base of every model object. A node
// knows its page, its parent and its children (a singly linked list), carries
// an ID unique within its page and is owned through a reference count: a
// parent holds one reference to each child. The tree operations keep the
// page's map from ID to object in step with the tree.
#include <string_view>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/core/BuildReport.h"
#include "model/core/DGObjectType.h"
#include "model/core/ShapeID.h"

class DGPage;
class DGItem;
class DGShape;
class DGGroup;
class DGImage;
class DGMetafile;
class DGOleObject;
class DGLayer;
class DGGuideLine;
class DGTable;
class DGGantt;
class DGChart;
class DGLine;
class DGConnectLine;
class DGFreeLine;
class DGFlexibleLine;
class DGMulSel;

class DGObject {
 public:
  // Copy flags of Clone and Assign that the node itself reads.
  static constexpr int kCopyID = 0x1;
  static constexpr int kCopyChildren = 0x2;
  static constexpr int kCopyParent = 0x8;
  static constexpr int kCopyRefCount = 0x100;

  explicit DGObject(DGObject_Type type);
  // Copies the eight members as they stand: no reference is taken and the
  // instance is not counted. Duplicating a node inside a tree is Clone's job.
  DGObject(const DGObject& other) = default;
  DGObject& operator=(const DGObject& other) = default;

  // Down-casts: each returns the object itself in the named class and its
  // subclasses, null elsewhere.
  virtual const DGItem* ObjToItem() const { return nullptr; }
  virtual DGItem* ObjToItem() { return nullptr; }
  virtual const DGShape* ObjToShape() const { return nullptr; }
  virtual DGShape* ObjToShape() { return nullptr; }
  virtual const DGGroup* ObjToGroup() const { return nullptr; }
  virtual DGGroup* ObjToGroup() { return nullptr; }
  virtual const DGImage* ObjToImage() const { return nullptr; }
  virtual DGImage* ObjToImage() { return nullptr; }
  virtual const DGMetafile* ObjToMetafile() const { return nullptr; }
  virtual DGMetafile* ObjToMetafile() { return nullptr; }
  virtual const DGOleObject* ObjToOle() const { return nullptr; }
  virtual DGOleObject* ObjToOle() { return nullptr; }
  virtual const DGPage* ObjToPage() const { return nullptr; }
  virtual DGPage* ObjToPage() { return nullptr; }
  virtual const DGLayer* ObjToLayer() const { return nullptr; }
  virtual DGLayer* ObjToLayer() { return nullptr; }
  virtual const DGGuideLine* ObjToGuideLine() const { return nullptr; }
  virtual DGGuideLine* ObjToGuideLine() { return nullptr; }
  virtual const DGTable* ObjToTable() const { return nullptr; }
  virtual DGTable* ObjToTable() { return nullptr; }
  virtual const DGGantt* ObjToGantt() const { return nullptr; }
  virtual DGGantt* ObjToGantt() { return nullptr; }
  virtual const DGChart* ObjToChart() const { return nullptr; }
  virtual DGChart* ObjToChart() { return nullptr; }
  virtual const DGLine* ObjToLine() const { return nullptr; }
  virtual DGLine* ObjToLine() { return nullptr; }
  virtual const DGConnectLine* ObjToConnectLine() const { return nullptr; }
  virtual DGConnectLine* ObjToConnectLine() { return nullptr; }
  virtual const DGFreeLine* ObjToFreeLine() const { return nullptr; }
  virtual DGFreeLine* ObjToFreeLine() { return nullptr; }
  virtual const DGFlexibleLine* ObjToFlexibleLine() const { return nullptr; }
  virtual DGFlexibleLine* ObjToFlexibleLine() { return nullptr; }
  virtual const DGMulSel* ObjToMultiSel() const { return nullptr; }
  virtual DGMulSel* ObjToMultiSel() { return nullptr; }

  // Copies type and page, and by the flags the parent pointer, the ID,
  // clones of the children (appended after the existing ones, not bound)
  // and the reference count.
  virtual void Assign(const DGObject& other, int flags);
  virtual ~DGObject();
  // Equal types and children that compare equal pair by pair; IDs, pages
  // and counts are not compared.
  virtual bool operator==(const DGObject& other) const;
  // A new object of the node's own class, assigned from this one; the
  // caller owns it.
  virtual DGObject* Clone(int flags) = 0;
  virtual void AddRef() { ++m_refCount; }
  // Deletes the object when the count drops below 1.
  virtual void Release();
  // Rebuilds the object from an element: its attributes in document order
  // (empty names and values skipped, names mapped through the layout's name
  // table), then every child node, then OnPostBuild. Nested builds deeper
  // than kMaxBuildDepth are skipped and counted in the build report, so a
  // hostile file cannot exhaust the stack.
  void Build(const rapidxml::xml_node<>* element, unsigned flags);
  // One attribute through the same name mapping as Build.
  void SetAttribute(const char* name, const char* value, unsigned flags);
  // The nesting of objects that a build follows; the model's own trees stay
  // far below it.
  static constexpr int kMaxBuildDepth = 200;
  static BuildReport& GetBuildReport() { return buildReport; }

  // Writes "ID" and one element per child object ("Page", "Layer" or
  // "Shape" by the child's type) into an element of a document; the node
  // kinds write their own data first.
  virtual void SaveTo(rapidxml::xml_node<>* parent, unsigned flags);
  virtual void OnPostPageBuild(unsigned /*flags*/) {}
  // A hook before a build that Build itself does not call.
  virtual void OnPreBuild(const rapidxml::xml_node<>* /*element*/, unsigned /*flags*/) {}
  // Gives an object still without ID a fresh one and reports a written ID
  // that the object did not keep.
  virtual void OnPostBuild(const rapidxml::xml_node<>* element, unsigned flags);
  // A child element names a child object by its class ("Type"; in the old
  // layout the element name, or "type" of a "shape"); the object is appended
  // and built. A name that gives no object is skipped.
  virtual void OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index);
  // The class name a child element gives, as OnBuildChild reads it.
  static std::string_view ChildClassName(const rapidxml::xml_node<>& element, bool oldLayout);
  // "ID" (old layout "id"): kept unless fresh IDs are asked for or another
  // object of the page holds it.
  virtual void OnSetAttribute(int name, const char* value, unsigned flags);

  bool operator!=(const DGObject& other) const { return !(*this == other); }

  int GetRefCount() const { return m_refCount; }
  static int GetNumInstances() { return numInstances; }

  DGPage* GetPage() const { return m_page; }
  // Sets the page on this node and on its whole subtree.
  void SetPage(DGPage* page);
  DGObject* GetParent() const { return m_parent; }
  void SetParent(DGObject* parent) {
    m_parent = parent;
    StructureChanged();
  }
  DGObject* GetFirstChild() const { return m_firstChild; }
  DGObject* GetLastChild() const { return m_lastChild; }
  DGObject* GetNext() const { return m_next; }
  DGObject* GetPrev() const { return m_parent ? m_prev : nullptr; }
  ShapeID GetID() const { return m_id; }
  void SetIDNoBind(ShapeID id) {
    m_id = id;
    StructureChanged();
  }
  DGObject_Type GetObjectType() const { return m_type; }
  void SetObjectType(DGObject_Type type) { m_type = type; }
  // The type without the one-dimensional bit.
  unsigned GetTypeIgnCon() const { return m_type & 0xFFFFF; }
  DGObject* GetRoot();

  // Inserts the child after `after` (null: at the front; else a child of this
  // node), takes a reference, gives IDs to the nodes of its subtree that have
  // none and, with bind, registers them in their page's ID map.
  void AddChild(DGObject* child, DGObject* after, bool bind);
  void AppendChild(DGObject* child, bool bind) { AddChild(child, m_lastChild, bind); }
  // Unlinks the child and removes its subtree's IDs from this node's page.
  // Without release the child's count drops without deleting it: the caller
  // takes it over.
  void RemoveChild(DGObject* child, bool release);
  void RemoveChild(DGObject* child) { RemoveChild(child, true); }
  // Moves the child after `after` (null: to the front; else a child of this node).
  void ChangeOrder(DGObject* child, DGObject* after);
  void MoveChildTo(DGObject* child, DGObject* newParent);
  void ReplaceChild(unsigned long id, DGObject* object);
  bool HasChild(const DGObject* object) const;
  DGObject* GetChildAt(int n) const;
  int GetChildIndex(const DGObject* child) const;
  int GetChildrenCount() const;
  bool IsAncestor(const DGObject* object) const;
  bool IsChildren(unsigned long id);
  DGObject* GetSubObjByID(unsigned long id);
  void GetIDVector(std::vector<unsigned long>& ids);
  // One step of a pre-order walk of this node's subtree: a null cursor
  // starts the walk; false (cursor null) when the walk is over.
  bool PreTraverseIterate(DGObject*& cursor, bool includeSelf);
  // Stores a new ID (unregistering a different old one); the new ID is not
  // registered. False without a page or for ID 0.
  bool SetID(ShapeID id);
  // Registers this node (recursive: its subtree, up to the first node
  // without ID) in its page's ID map.
  void BindToID(bool recursive);
  const char* GetElementName() const;

  // The ID an older file gives an object: a decimal text is its value; a
  // name is the page's ID for it (0 without a page). Names read from files
  // never enter the process-wide name tables, so they leave with the page.
  static unsigned long StrToID(const char* text, DGPage* page);

  // A number that moves on whenever a node is linked, unlinked, moved,
  // renumbered, given another page or destroyed anywhere in the process, so
  // that whoever remembers where a walk over the tree led (the compiled
  // formulas' Parent, Shape<id>, sibling and child references) knows when
  // to walk again.
  static unsigned long StructureVersion() { return s_structureVersion; }
  static void StructureChanged() { ++s_structureVersion; }

 protected:
  // Called after a child was linked, moved within the list or (`removed`)
  // unlinked; nodes that index their children keep the index in step.
  virtual void OnChildrenChanged(DGObject* /*removed*/) {}
  // Removes every node of the subtree from the page's ID map.
  void UnbindSubtree(DGPage* page);

  DGPage* m_page = nullptr;
  DGObject* m_parent = nullptr;
  DGObject* m_firstChild = nullptr;
  DGObject* m_lastChild = nullptr;
  DGObject* m_next = nullptr;
  // The sibling before this one, so that taking a child out of a long list
  // costs the same wherever it stands.
  DGObject* m_prev = nullptr;
  ShapeID m_id = 0;
  int m_refCount = 0;
  static inline unsigned long s_structureVersion = 0;
  DGObject_Type m_type;

 private:
  // Unlinks the child from the list; it keeps its parent pointer.
  void Unlink(DGObject* child);
  // Links the child after `after` (null: at the front).
  void Link(DGObject* child, DGObject* after);

  static int numInstances;
  static BuildReport buildReport;
  static int buildDepth;
};
