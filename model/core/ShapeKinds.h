#pragma once
// Kinds of library shapes that the model treats apart, as their misc
// "ObjectType" cell names them.
#include "model/core/DGItem.h"

namespace ShapeKinds {

// A mark beside a mind-map topic: never numbered, exported, collapsed or
// drilled as a topic.
constexpr int kTopicIcon = 11;
// A flowchart shape: four floating arrows add shapes joined to it.
constexpr int kFlowchartShape = 2;
// A shape anchored inside a mind-map topic.
constexpr int kShapeInTopic = 12;
constexpr int kCentralTopic = 15;
constexpr int kMainTopic = 16;
constexpr int kSubTopic = 17;
constexpr int kLastMindMapKind = 23;
constexpr int kOrgChartShape = 20;
constexpr int kOrgChartAssistant = 21;
// Marks on a timeline bar and the openings of a floor-plan wall, held in
// place by formulas that refer to their bar or wall.
constexpr int kTimelineMilestone = 26;
constexpr int kTimelineInterval = 27;
constexpr int kWallOpening = 36;
// A floor-plan wall: a line whose ends join other walls.
constexpr int kWall = 35;
// A floor-plan dimension: its "Prec" shape data shows lengths with the
// page's precision.
constexpr int kFloorPlanDimension = 38;

inline int Of(const DGItem& item) { return item.GetMiscSheet().GetShapeType(); }

// A kind that the docking search places inside another shape: into a
// topic's row, onto a timeline bar, into a wall.
inline bool DocksInside(int kind) {
  return kind == kShapeInTopic || kind == kTimelineMilestone || kind == kTimelineInterval || kind == kWallOpening;
}

// A position or an assistant of an organisational chart.
inline bool IsOrgChartShape(const DGItem& item) {
  const int kind = Of(item);
  return kind == kOrgChartShape || kind == kOrgChartAssistant;
}

// Any kind that takes part in a mind map or an organisational chart.
inline bool IsMindMapOrOrgKind(const DGItem& item) {
  const int kind = Of(item);
  return kind >= kCentralTopic && kind <= kLastMindMapKind;
}

// A main topic or a sub-topic: a topic that docks under another.
inline bool IsDockingTopic(int kind) { return kind == kMainTopic || kind == kSubTopic; }

// A topic of a mind map: the central topic, a main topic or a sub-topic.
inline bool IsMindMapTopic(const DGItem& item) {
  const int kind = Of(item);
  return kind >= kCentralTopic && kind <= kSubTopic;
}

}  // namespace ShapeKinds
