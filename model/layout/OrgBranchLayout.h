#pragma once
// One step of the org-chart layout: the placement of the assistants and
// members below one parent shape, by the parent's layout code, with the
// branches of the members laid out in turn. It works on copies of the
// caller's contours and hands them back at the end (DGLayout.h tells what
// the contours hold).
//
// Layout codes: 1 one row centred under the parent, 3 a row ending under
// it, 4 a row starting under it, 2 rows of four split by the line through
// the parent's pin, 5 pairs on both sides of that line, 6 to 9 one column
// (right- or left-aligned, against the parent's edge or pin), 10 the chart
// growing to the right. Assistants sit in pairs on rows of their own right
// below the parent.
#include <vector>

#include "model/layout/DGLayout.h"

class DGItem;
class DGPage;

class OrgBranchLayout {
 public:
  OrgBranchLayout(DGItem& parent, DGPage& page, int level, std::vector<sLytShapeTarPos>& targets,
                  std::vector<float>& callerLeft, std::vector<float>& callerRight, sLytVerTree& tree,
                  std::vector<DGItem*>& connectors);
  void Run();

 private:
  // The sizes and local pin of one shape, as the layout reads them.
  struct Box {
    DGItem* shape;
    float width;
    float height;
    float pinX;
    float pinY;
  };
  // Which coordinate of the records a row spreads along.
  using Axis = float sLytShapeTarPos::*;
  static constexpr Axis kAlongX = &sLytShapeTarPos::m_fX;
  static constexpr Axis kAlongY = &sLytShapeTarPos::m_fY;

  static Box Measure(DGItem& shape);
  // Sets a level of a contour, growing it when the level is new.
  static void Put(std::vector<float>& contour, int level, float value);

  // OrgBranchLayout.cpp: the parent's rows of assistants, the common steps.
  void PlaceAssistants();
  // Appends the shape's record; returns its index.
  size_t Target(const Box& box, float x, float y);
  // Clears the mark of shapes collected but not placed.
  static void Release(const std::vector<Box>& boxes);
  // Lays out the branch below the shape of the record, when it has one,
  // with the given contours and state; returns how far that moved the
  // shape along the axis.
  float LayOutBranch(size_t record, std::vector<float>& left, std::vector<float>& right, sLytVerTree& state, Axis axis);
  // Glues the hierarchy connector in front of the shape in the parent's sub
  // list to the shape's point in direction shapeDir and the parent's point
  // in direction parentDir, where it is glued to them at other points.
  void Glue(const Box& box, int shapeDir, int parentDir);
  // Moves this branch right, levels from shiftFrom on, when its levels
  // below the parent reach into the caller's right contour or left of the
  // bound; returns the shift.
  float CorrectOverlap(int shiftFrom);
  // Clamps a row's start to the caller's right contour (and the bound when
  // asked); true when it had to.
  bool Clamp(float& start, bool withBound) const;
  void ShiftLevels(int from, int to, float d);
  void ShiftRecords(size_t from, size_t to, float d, Axis axis);
  void HandBack();

  // OrgBranchRows.cpp: codes 1, 3, 4 and 10.
  void PlaceRow();
  void PlaceColumnRight();
  // Ends a row whose members' records start at first: moves it back by its
  // share of the excess room the branches took when it may, else puts the
  // parent at aligned.
  void CloseRow(size_t first, float excess, float share, float aligned, bool clamped, Axis axis);
  void ShiftRowBack(size_t first, float shift, Axis axis);
  void SetParentPos(float pos, size_t first, Axis axis);

  // OrgBranchColumns.cpp: codes 6 to 9.
  void PlaceColumn();

  // OrgBranchSides.cpp: codes 5 and 2, two sides of the line through the
  // parent's pin, the left side on contours of its own.
  void PlacePairs();
  void PlaceFours();
  // Places the members in groups, one row per group, each with the left
  // side's contours and the line through the parent's pin shifted by the
  // assistant spacing.
  using PlaceGroup = void (OrgBranchLayout::*)(size_t first, std::vector<float>& left, std::vector<float>& right,
                                               float line);
  void PlaceSideRows(size_t groupSize, PlaceGroup place);
  void PlacePair(size_t first, std::vector<float>& left, std::vector<float>& right, float line);
  // Inner left, inner right, outer left, outer right.
  void PlaceFour(size_t first, std::vector<float>& left, std::vector<float>& right, float line);
  // The left side's contours take the levels the right side's gained.
  void ExtendLeftSide(std::vector<float>& left, std::vector<float>& right) const;
  // Pulls the left side back left where it reaches over the line at x.
  void PullLeftSideBack(std::vector<float>& left, std::vector<float>& right, int deepest, float line,
                        size_t firstRecord);
  // The left contour takes the left side's levels from the current one on.
  void MergeLeftSide(const std::vector<float>& left, const std::vector<float>& right);

  DGItem& m_parent;
  DGPage& m_page;
  std::vector<sLytShapeTarPos>& m_targets;
  std::vector<float>& m_callerLeft;
  std::vector<float>& m_callerRight;
  sLytVerTree& m_tree;
  std::vector<DGItem*>& m_connectors;

  const int m_n;  // the parent's level
  int m_u;        // the deepest level used so far
  std::vector<float> m_left;
  std::vector<float> m_right;
  const size_t m_s;  // the parent's record
  float m_V;         // the parent's target pin
  float m_W;
  float m_Z;  // the top of the next row below the parent
  int m_code;
  float m_verDist;
  float m_horDist;
  float m_assDist;
  Box m_self;
  std::vector<Box> m_assistants;
  std::vector<Box> m_members;
};
