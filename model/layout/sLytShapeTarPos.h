#pragma once
// The target of one shape in an automatic layout: where its pin goes, in
// page units. A layout engine appends one record per placed shape to one
// list per tree, a shape's record directly before the records of its own
// branch, so that while a branch is laid out its records form one run at
// the end of the list and moving the branch means shifting that run. The
// shapes move only after the whole list is computed.
class DGItem;

struct sLytShapeTarPos {
  DGItem* m_pShape = nullptr;
  float m_fX = 0;
  float m_fY = 0;
};
