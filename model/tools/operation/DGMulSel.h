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
#include "model/tools/operation/DGDistributeMode.h"

class DGGroup;

class DGMulSel : public DGItem {
 public:
  // Selection flag bits that the selection sets on its members.
  static constexpr unsigned kSelSecondary = 0x2;
  static constexpr unsigned kSelReference = 0x4;
  static constexpr unsigned kSelMemberBits = kSelSelected | kSelSecondary | kSelReference;
  // Marks the members, with their children, for the time of a Move or a
  // Rotate: a glued end or a super-shape that carries it travels along.
  static constexpr unsigned kSelTravelling = 0x1000000;
  // The ID every selection carries.
  static constexpr ShapeID kSelectionID = 11;
  // Room the operate rectangle leaves around the members' box.
  static constexpr float kOperateMargin = 15;
  // The smallest sides a resize leaves the operate rectangle.
  static constexpr float kMinOperateSize = 20;
  // A member of a distribution nearer its place than this stays.
  static constexpr float kDistributeDeadBand = 1.0f;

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
  // Two-dimensional members move by their own Move; a line's end glued to
  // a shape that stays behind comes loose and moves, an end glued to a
  // travelling shape follows that shape. A line with a locked end stays
  // unless forced. A temporary selection keeps its own pin.
  void Move(float dx, float dy, bool force) override;
  // The selection's own box, then every member as a whole.
  void MoveForDisplay(float dx, float dy, bool asChild) override;
  // Each member mirrors about its own pin; the box mirrors its angle.
  void FlipX() override;
  void FlipY() override;
  // The box turns by its angle; the members turn about its pin, except
  // boxes locked against moving or turning and lines with a locked end.
  // Lines come loose from shapes that stay behind.
  void Rotate(float angle) override;
  // A resize by the handle with hit code `anchor` (10 to 17 clockwise from
  // the top left; any other keeps the centre): the point opposite the
  // handle stays, the box never shrinks below kMinOperateSize, and the
  // members scale with it within their locks. Glued ends stay glued.
  void ScaleOffset(float dw, float dh, unsigned anchor) override;
  // A temporary selection of the members with every shape that travels
  // with one of them (DGItem::GetToggleCloud), each once; null when no
  // shape beyond the members travels along. The caller owns it.
  DGMulSel* GetToggleCloud(bool all) override;
  // The layout code (diagram kind 15 mind map, 20 org chart) or the
  // connector style of the members that may take it, each recorded in the
  // pending step; the trees they belong to are laid out again. Returns the
  // changed area, empty when nothing changed (model/layout).
  Gdiplus::RectF SetLayoutMode(int layout, int mode) override;
  Gdiplus::RectF SetFlexoStyle(eFlexoStyle style) override;
  // Every member takes the lock word, the reference member first. Without
  // a reference member (a temporary selection) nothing changes.
  void SetLockFlag(unsigned word) override;

  // A null item, or one whose sibling chain cannot be found (neither in a
  // group nor on a layer, and no active layer to ask), changes nothing. Marks the item
  // (the first one as the reference) unless temporary, files it in
  // stacking order and refits the operate rectangle.
  void AddSubObj(DGItem* item);
  // Files each item in stacking order, skipping those AddSubObj would; the
  // items must not be members yet.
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
  // The member that stands for the whole selection: the reference item,
  // else (a temporary selection marks none) the first member; null for an
  // empty selection.
  DGItem* GetLeadingMember() const;
  std::vector<DGItem*>& GetObjectList() { return m_members; }
  int GetCount() const { return static_cast<int>(m_members.size()); }
  // The topmost member under the point.
  DGItem* GetSubObjectAt(Gdiplus::PointF point);
  // The item or one of its item ancestors below the layer is a member.
  bool IsSubObject(const DGItem* item) const;
  bool IsSubShape(const DGItem* item) const;
  // A member, or an item below a member, has the ID.
  bool IsSubObject(unsigned long id) const;
  bool IsTemporary() const { return m_temporary; }
  // A line glued at its begin or its end: it follows the shapes it is
  // glued to and takes no part in alignments and distributions.
  static bool IsConnectedObject(const DGItem* item);
  // Refits the operate rectangle around the members in the selection's
  // own frame; nothing with fewer than two members.
  void ResetOperateRect();
  // Puts the members into a new group on top of the layer the selection
  // hangs from and ends the selection (it releases itself: do not use it
  // afterwards). Null, nothing changed, when that parent is no layer or
  // the page cannot make a group.
  DGGroup* Group();

  // The arrangements: the members other than glued lines move, resize or
  // turn by their own operations, so their locks hold. The alignments and
  // equal sizes follow the reference member and leave it alone; without
  // one they change nothing. Undo, repaint and the operate rectangle are
  // the caller's (SelectionEdit).
  void AlignLeft();
  void AlignHorizontalMiddle();
  void AlignRight();
  void AlignTop();
  void AlignVerticalMiddle();
  void AlignBottom();
  // Spaces three or more members evenly along x (modes 4 to 7) or y
  // (modes 0 to 3), the reference member among them; other modes change
  // nothing. The first member of the row stays.
  void AlignSameHorizontalSpace(DGDistribute_Mode mode);
  void AlignSameVerticalSpace(DGDistribute_Mode mode);
  void AlignSameWidth();
  void AlignSameHeight();
  void AlignSameSize();
  void AlignSameAngle();

 private:
  // The sibling list that decides whether one item stands above another:
  // the group's children inside a group, else the page's active layer, else
  // the item's own layer; null when none of them is there.
  const DGObject* SiblingChain(const DGItem& item) const;
  // The member's box in the frame `toFrame` carries the page into.
  Gdiplus::RectF MemberBox(DGItem& member, const Gdiplus::Matrix& toFrame);

  std::vector<DGItem*> m_members;
  bool m_temporary;
};
