#pragma once
// The mind-map layout engine: places the sub-topics of a topic, and
// recursively their branches, by each topic's layout code and the page's
// two spacings.
//
// Every layout is a stack: the sub-topics (of one side) stand in a row or a
// column at a gap from each other, each followed by its own branch. A
// stack is built in two passes. The first fixes each sub-topic's layout
// code and local pin and measures the stack; the second places one
// sub-topic after the other, lays out its branch, and pushes the sub-topic
// and its branch on along the stack when the branch reaches back over the
// gap before it. A centred stack is then re-centred on the topic by half
// of what its branches added.
//
// Nothing moves here: the engine appends a target pin per topic to the
// list, topic first, each branch's records in one run after its topic's,
// so that pushing a branch is adding to the tail of the list.
#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/core/eFlexoStyle.h"
#include "model/layout/sLytShapeTarPos.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
class DGPage;
struct DGConnect;

class mmBranchLayout {
 public:
  // Maps deeper than this (a chain or a cycle of sub-shapes in a file) are
  // laid out this far; the topics below keep their places.
  static constexpr int kMaxDepth = 256;

  mmBranchLayout(DGPage& page, std::vector<sLytShapeTarPos>& targets, std::vector<DGItem*>& connectors);

  // Lays out the branch below the topic, whose target is the last record;
  // unites the branch into `branch`.
  void LayOut(DGItem& topic, Gdiplus::RectF& branch);

 private:
  // Where a sub-topic's local pin X goes: the middle of a row member, the
  // edge that faces the topic for a column member.
  enum class PinAt { Middle, LeftEdge, RightEdge };
  // How much of what the branches added moves the stack back.
  enum class Recentre { None, WhenGrown, WhenOff };

  // The topic being laid out: its target, edges and gaps.
  struct Topic {
    DGItem& item;
    bool root;   // the main idea: super ID 0 and the central kind
    int code;    // its layout code, 0 read as 1
    float x, y;  // its target pin
    float left, right, centreX, bottom;
    float across, down;  // the gaps H and V
    eFlexoStyle style;   // of the connectors below it
    bool vertical;
  };

  // One row or column of sub-topics.
  struct Stack {
    bool row;         // lead coordinate x (a row) or y (a column)
    float cross;      // the row's y, or the column's edge towards the topic
    bool rightAlign;  // the column's right edges stand at `cross`
    PinAt pin;
    int (*forced)(int code);  // the layout code a sub-topic must take
    int endDir, beginDir;     // connection points on the sub-topic and the topic
    bool centred;             // centred on the topic's pin, else from `start`
    float start;
    bool reversed;  // placed from the last sub-topic to the first
    // The first one placed moves back only when its branch reaches below
    // the smallest positive float, not merely over the gap.
    bool firstAtFloor;
    Recentre recentre;
  };

  // One sub-topic of a stack: its own rectangle and the one grown by its
  // branch.
  struct Placed {
    DGItem* item;
    Gdiplus::RectF own;
    Gdiplus::RectF grown;
  };

  void LayOutBranch(DGItem& item, Gdiplus::RectF& branch, int depth);
  Topic Measure(DGItem& item, int code) const;
  // The sub-topics to place: shown, not flagged, not placed before.
  std::vector<DGItem*> SubTopics(DGItem& item);

  // Codes 5 and 12: the right-hand stack, then the left-hand one. While
  // the sides are split anew the first half of the sub-topics (the larger
  // half) goes right, all of them when fewer than `allRightBelow`;
  // otherwise those whose centre lies right of the topic's pin.
  void TwoSides(const Topic& topic, const std::vector<DGItem*>& subs, const Stack& right, const Stack& left,
                size_t allRightBelow, Gdiplus::RectF& branch, int depth);
  void PlaceStack(const Topic& topic, const std::vector<DGItem*>& subs, const Stack& stack, Gdiplus::RectF& branch,
                  int depth);
  // First pass: layout code, local pin and rectangle of each sub-topic;
  // returns the stack's length along its lead coordinate.
  float Prepare(const std::vector<DGItem*>& subs, const Stack& stack, float gap, std::vector<Placed>& placed) const;
  // Restyles the connector that joins the sub-topic and glues its ends to
  // the wanted points.
  void Connect(const Topic& topic, DGItem& sub, const Stack& stack);
  // Glues one end anew when it leads to `shape` at another point; true
  // when it did.
  bool Reglue(DGItem& connector, int fromPart, DGItem& shape, int point);
  // Adds to the lead coordinate of every record from `first` on.
  void ShiftRecords(size_t first, bool row, float delta);
  // The page's first glue record from the connector's begin or end
  // (fromPart), as DGPage::GetConnectFrom finds it, through an index of
  // the page's table: a map asks for two records per sub-topic, and a scan
  // of the table each time made the layout quadratic. The index is built
  // again when the table changed other than in place.
  DGConnect* GlueFrom(const DGItem& connector, int fromPart);
  void IndexGlues(const std::vector<DGConnect>& table);

  DGPage& m_page;
  std::vector<sLytShapeTarPos>& m_targets;
  std::vector<DGItem*>& m_connectors;
  // Topics placed so far: a topic listed twice, or a cycle of sub lists
  // from a file, is placed once.
  std::unordered_set<const DGItem*> m_placed;
  // Positions in the page's glue table of the first begin and end record
  // of each connector, and the table's length when they were taken
  // (kNoGlue: to be taken again).
  static constexpr size_t kNoGlue = static_cast<size_t>(-1);
  struct GlueEnds {
    size_t begin = kNoGlue;
    size_t end = kNoGlue;
  };
  std::unordered_map<unsigned long, GlueEnds> m_glues;
  size_t m_gluesIndexed = kNoGlue;
};
