#pragma once
// The multiple selection: one item that stands for several selected items,
// so that tools operate on it like on any single item. Its transform cells
// hold the operate rectangle, the members' box in the selection's own
// (possibly turned) frame with a margin; its outline is the union of the
// members' outlines. Members are held in stacking order, bottom first.
//
// The selection holds plain pointers: the page tree owns the members. A
// lasting selection marks its members selected (one of them as the
// reference member the alignments and format getters follow), binds itself
// in its page under its ID and starts with one reference. A temporary one,
// built by code for its own purposes, never touches its members' selection
// flags, is not bound in the page and holds no reference of itself: its
// creator owns it.
#include <vector>

#include "model/core/DGItem.h"

class DGGroup;

class DGMulSel : public DGItem {
 public:
  // Selection flag bits that the selection sets on its members.
  static constexpr unsigned kSelSecondary = 0x2;
  static constexpr unsigned kSelReference = 0x4;
  static constexpr unsigned kSelMemberBits = kSelSelected | kSelSecondary | kSelReference;
  // The ID every selection carries.
  static constexpr ShapeID kSelectionID = 11;
  // Room the operate rectangle leaves around the members' box.
  static constexpr float kOperateMargin = 15;

  DGMulSel(DGPage* page, bool temporary);
  // The angle stays unless the Angle cell is guarded; adding the first
  // member resets it.
  DGMulSel(DGPage* page, float angle, bool temporary);
  DGMulSel(const DGMulSel&) = delete;
  DGMulSel& operator=(const DGMulSel&) = delete;

  const DGMulSel* ObjToMultiSel() const override { return this; }
  DGMulSel* ObjToMultiSel() override { return this; }
  // The item part of another selection; its members are not copied.
  void Assign(const DGObject& other, int flags) override;
  // Leaves the members in the page with their selection bits cleared.
  ~DGMulSel() override;
  // A new lasting selection on the same page, assigned from this one.
  DGObject* Clone(int flags) override;
  // "Type" = "Selection" and one "Page", "Layer" or "Shape" element per
  // member, written by the member; no ID and no data of its own.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) override;
  void GetObjectVector(std::vector<DGItem*>& items) override;
  // The union of the members' outlines; guide lines only with the guides
  // flag.
  Gdiplus::RectF GetOutline2(unsigned flags) override;
  // The union of the members' outlines; the argument is not used.
  void UpdateOutline(bool notify) override;
  // The bits change on the selection and on every member.
  void AddSelFlag(unsigned bits, bool children) override;
  void RemoveSelFlag(unsigned bits, bool children) override;
  // Any member, the topmost first.
  bool IsPtOnObj(Gdiplus::PointF point, bool ignoreSelectLock) override;
  // Each member measures its text with the previewed format.
  void UpdateTextPreviewOutline() override;

  // A null item changes nothing. Marks the item (the first one as the
  // reference) unless temporary, files it in stacking order and refits the
  // operate rectangle.
  void AddSubObj(DGItem* item);
  // Files each item in stacking order; the items must not be members yet.
  void AddSubObjs(const std::vector<DGItem*>& items);
  // Null for null, a non-member or while more than one member stays. Out
  // of two members both leave and the other one is returned, for the
  // caller to select alone.
  DGItem* RemoveSubObj(DGItem* item);
  // Clears the members' selection bits (lasting selections only); the
  // members stay.
  void FreeSelf();
  // Hands the reference role to the next (or previous) member, wrapping.
  void SwitchRefObj(bool forward);
  DGItem* GetRefObj() const;
  std::vector<DGItem*>& GetObjectList() { return m_members; }
  int GetCount() const { return static_cast<int>(m_members.size()); }
  // The topmost member under the point.
  DGItem* GetSubObjectAt(Gdiplus::PointF point);
  // The item or one of its item ancestors below the layer is a member.
  bool IsSubObject(const DGItem* item) const;
  bool IsSubShape(const DGItem* item) const;
  bool IsTemporary() const { return m_temporary; }
  // Refits the operate rectangle around the members in the selection's
  // own frame; nothing with fewer than two members.
  void ResetOperateRect();
  // Puts the members into a new group on top of the layer the selection
  // hangs from and ends the selection (it releases itself: do not use it
  // afterwards). Null, nothing changed, when that parent is no layer or
  // the page cannot make a group.
  DGGroup* Group();

 private:
  // Files the item before the first member that stands above it.
  void InsertInStackingOrder(DGItem* item);
  // Files the items as one by one, but with a single walk of their
  // siblings, when they and the members share one sibling chain that
  // holds them all in order; false, nothing filed, otherwise. Keeps large
  // selections from costing a walk per item and member.
  bool InsertAllInStackingOrder(const std::vector<DGItem*>& items);
  // The sibling list that decides whether one item stands above another.
  const DGObject* SiblingChain(const DGItem& item) const;
  // The member's box in the frame `toFrame` carries the page into.
  Gdiplus::RectF MemberBox(DGItem& member, const Gdiplus::Matrix& toFrame);

  std::vector<DGItem*> m_members;
  bool m_temporary;
};
