#pragma once
// The org-chart layout codes that a shape's misc "Layout" value stores for
// the placement of its sub-shapes (0 counts as 1), and the directions of
// the connection points that the layout glues hierarchy connectors to.

namespace OrgLayoutCodes {

enum : int {
  kRowCentred = 1,         // one row centred under the parent's pin
  kFours = 2,              // rows of four, two on each side of the parent's pin
  kRowEndingUnder = 3,     // one row whose last pin is under the parent's pin
  kRowStartingUnder = 4,   // one row whose first pin is under the parent's pin
  kPairs = 5,              // one pair per row, one on each side of the parent's pin
  kColumnRightOfEdge = 6,  // a column right-aligned inside the parent's right edge
  kColumnLeftOfEdge = 7,   // a column left-aligned inside the parent's left edge
  kColumnLeftOfPin = 8,    // a column ending left of the parent's pin
  kColumnRightOfPin = 9,   // a column starting right of the parent's pin
  kGrowRight = 10,         // the whole chart grows to the right
};

}  // namespace OrgLayoutCodes
