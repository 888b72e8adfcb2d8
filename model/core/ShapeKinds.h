#pragma once
// Kinds of library shapes that the model treats apart, as their misc
// "ObjectType" cell names them.
#include "model/core/DGItem.h"

namespace ShapeKinds {

constexpr int kCentralTopic = 15;
constexpr int kLastMindMapKind = 23;
constexpr int kOrgChartShape = 20;
constexpr int kOrgChartAssistant = 21;

inline int Of(const DGItem& item) { return item.GetMiscSheet().GetShapeType(); }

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

}  // namespace ShapeKinds
