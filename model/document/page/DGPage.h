#pragma once
// One page of a document. Every model object of the page gets a page-unique
// numeric ID from it, and the page keeps the map from ID to object in step
// with its tree. A page's own page pointer points at the page itself.
#include <map>
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/page/DGConnect.h"

class DGDocument;

class DGPage : public DGItem {
 public:
  // Copy flag of Assign: take over the other page's ID map.
  static constexpr int kCopyIDMap = 0x80;
  // The connection part that stands for every part when records go.
  static constexpr int kAnyPart = 99;

  explicit DGPage(DGDocument* document);
  ~DGPage() override;

  const DGPage* ObjToPage() const override { return this; }
  DGPage* ObjToPage() override { return this; }
  // Copies the page's own state from another page; other objects change
  // nothing.
  void Assign(const DGObject& other, int flags) override;
  DGObject* Clone(int flags) override;

  // The page's HpScale and Unit cells join the item's cells here; the page
  // builds no links of them, and never reports its layers' dependents.
  void SetMaster() override;
  void ClearDependents() override;
  void GetDepsToMe(std::vector<FValue*>& out, bool withChildren) override;

  DGDocument* GetDocument() const { return m_document; }

  // The next ID of the process-wide counter that this page's map does not
  // bind; the counter only grows.
  unsigned long GetUniqueID() const;
  // Binds the ID to the object, replacing an earlier binding; a null object
  // removes the ID from the map.
  void BindObjectToID(DGObject* object, unsigned long id);
  DGObject* GetObjectByID(unsigned long id) const;
  // The ID of an object that an older file names instead of numbering: the
  // same name always gives the same ID on this page, numbered from 165
  // upwards. The names are kept by the page alone.
  unsigned long IDOfName(const std::string& name);

  // The page's own cells that formulas read as Page.HpScale and Page.Unit;
  // the unit cell holds the number of a unit of the formula vocabulary.
  FFloat& GetDGHpScale() { return m_hpScale; }
  FFloat& GetDGPageUnit() { return m_pageUnit; }
  float GetHpScale() const { return m_hpScale.ResultFloat(); }
  // The unit's name ("mm", "in" ...); empty for a number that names none.
  std::string GetPageUnitStr() const;

  // The glue records of the page, in insertion order.
  std::vector<DGConnect>& GetConnects() { return m_connects; }
  // Appends a copy unless an equal record is already there.
  void AddConnect(const DGConnect& record);
  // Removes every record from the item with that from part (99: any part);
  // true when one went.
  bool RemoveConnect(unsigned long id, int part);
  // The same over the records that end at the item (ToShape, ToPart).
  bool RemoveConnectTo(unsigned long id, int part);
  // The first record from the item with that from part; null when none. It
  // points into the table and is valid until the table changes.
  DGConnect* GetConnectInfo(unsigned long id, int part);

  // Floor-plan display mode: dimension texts count as present only in mode
  // 1, and in mode 0 selection changes repaint them.
  int GetHpDispMode() const { return m_hpDispMode; }
  void SetHpDispMode(int mode) { m_hpDispMode = mode; }
  // The view's zoom of the page times the screen's DPI scale.
  float GetDZFactor();
  void SetZoom(float zoom) { m_zoom = zoom; }

  // The next candidate ID, shared by all pages of the process.
  static unsigned currentMaxID;

 private:
  // Every object of the page that is bound under its ID; holds no reference.
  std::map<unsigned long, DGObject*> m_idMap;
  std::map<std::string, unsigned long> m_nameIDs;
  std::vector<DGConnect> m_connects;
  FFloat m_hpScale;
  FFloat m_pageUnit;
  DGDocument* m_document;
  int m_hpDispMode = 0;
  float m_zoom = 1;
};
