#pragma once
// The group: an item whose member items are its children, so that they
// move, scale, turn and are picked as one. Grouping keeps every member's
// page position, angle and line ends; dissolving hands the members back to
// the group's parent at the group's place in the stacking order, keeping
// their page positions, angles and flips. The group's select mode decides
// what a click inside it picks.
#include <vector>

#include "model/formula/sheet/DGGroupSheet.h"
#include "model/geometry/DGShape.h"

class DGConnectLine;

class DGGroup : public DGShape {
 public:
  // Select modes: what a click inside the group picks.
  static constexpr int kSelectGroupOnly = 0;
  static constexpr int kSelectGroupFirst = 1;
  static constexpr int kSelectMembersFirst = 2;
  static constexpr int kSelectByClickAction = 3;
  static constexpr int kSelectGroupAndKind12 = 4;

  DGGroup();
  explicit DGGroup(DGObject_Type type);
  const DGGroup* ObjToGroup() const override { return this; }
  DGGroup* ObjToGroup() override { return this; }
  // Only from another group: the shape part, then the group's section.
  void Assign(const DGObject& other, int flags) override;
  ~DGGroup() override = default;
  // A new group assigned from this one; null when none can be made.
  DGObject* Clone(int flags) override;
  // The shape record (members, then any geometry of its own), then
  // "GroupProps"; reading hands every other child to the shape.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) override;
  void OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) override;
  // The box of the members' outlines (and of the group's own geometry);
  // with BoxOutline the group's own box. With `members` the members update
  // theirs first; member groups always do.
  void UpdateOutline(bool members) override;
  // Near the group (within 6 units of its outline), on its own geometry,
  // on a member or on one of its own texts.
  bool IsPtOnObj(Gdiplus::PointF point, bool ignoreSelectLock) override;
  // The members (culled against the page's display region) under one
  // shadow when the group casts it, then the group's own geometry
  // (DGGroupDraw.cpp).
  void Draw(Gdiplus::Graphics& g, unsigned flags) override;
  // Puts the group and its members hit at the point at the front of `out`
  // in the order the select mode gives.
  bool GetObjectsAt(Gdiplus::PointF point, std::vector<DGItem*>& out) override;
  // Shears the group's frame (the shear before its transform) and refits
  // its box unrotated around its members; member shapes follow.
  void Shear(float shearX, float shearY) override;
  // A full snapshot (kinds 0 and 1) adds the select mode and group shadow.
  void GetUndoVals(UndoItemData* data) override;
  void SetUndoVals(UndoItemData* data, int& intPos, int& numPos, int& strPos, bool rebuild) override;

  // Makes the group from the items, which keep their place on the page. The
  // caller has inserted the group into the items' parent. The group
  // itself, its ancestors and null entries are left out, so that no group
  // ever holds itself.
  void InitGroupObject(std::vector<DGItem*>& items);
  // Hands every member back to the group's parent, right before the group;
  // the group stays, empty. Cells of other items that read the group keep
  // their last values as constants.
  void FreeGroupObject();
  // Dissolves the group into its parent and ends it. The former members
  // come back in a temporary selection on the page, which the caller owns;
  // null, nothing changed, when the group is locked against ungrouping or
  // has no parent to hand its members to.
  DGMulSel* UnGroup();
  // The direct members that are connectors.
  void GetSubConLine(std::vector<DGConnectLine*>& out);
  // True when a member at any depth is locked against selection.
  bool IsGrpLockSelect() const;

  DGGroupSheet& GetGroupSheet() { return m_groupSheet; }
  const DGGroupSheet& GetGroupSheet() const { return m_groupSheet; }

 private:
  // The items that are members, in child order.
  std::vector<DGItem*> Members() const;
  // Moves the item under `parent` after `after`, keeping its page place:
  // begin and end points (unless glued) for lines, page pin and angle for
  // other items. False, nothing moved, when it has no parent to leave and
  // the group has none either.
  bool Reparent(DGItem& item, DGObject& parent, DGObject* after, bool keepFormulasOfPin);
  // Outlines without width or height never widen the group's box.
  static bool HasExtent(const Gdiplus::RectF& box);
  // Whether the group may be hit at all: selectable, on a page, shown.
  bool MayBePicked(bool ignoreSelectLock) const;

  DGGroupSheet m_groupSheet;
};
