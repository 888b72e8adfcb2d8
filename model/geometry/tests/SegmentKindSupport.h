#pragma once
// Helpers of the segment-kind tests: drawing one segment the way its section
// does, the points of a path, and a segment's XML element.
#include <cmath>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/geometry/DGPathSegArcTo.h"
#include "model/geometry/DGPathSegArcTo2.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipse.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegInfiniteLine.h"
#include "model/geometry/DGShape.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace SegmentKindTest {

// Moves the shape's pin on the page and rebuilds its transform.
inline void MoveShape(DGShape& shape, Gdiplus::PointF parentPin) {
  shape.GetDGParentPin().SetResultPointF(parentPin);
  shape.UpdateTransform();
}

// The segment's figure in local coordinates, as the section adds it.
inline Gdiplus::GraphicsPath Draw(DGPathSeg& segment, const Gdiplus::Matrix* matrix = nullptr) {
  Gdiplus::GraphicsPath path;
  if (auto* arc = segment.ToArcTo()) arc->AddToPath(path, matrix);
  if (auto* arc = segment.ToEllipticalArcTo2()) arc->AddToPath(path, matrix);
  if (auto* arc = segment.ToEllipticalArcTo()) arc->AddToPath(path, matrix);
  if (auto* ellipse = segment.ToEllipse()) ellipse->AddToPath(path, matrix);
  if (segment.ToCurveTo() || segment.ToInfiniteLine()) segment.GetLocalSegPath(path, false);
  return path;
}

inline std::vector<Gdiplus::PointF> Points(const Gdiplus::GraphicsPath& path) {
  return {path.PathPoints().begin(), path.PathPoints().end()};
}

inline bool AllFinite(const Gdiplus::GraphicsPath& path) {
  for (const Gdiplus::PointF& p : path.PathPoints())
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return false;
  return true;
}

inline Gdiplus::RectF Bounds(const Gdiplus::GraphicsPath& path) {
  Gdiplus::RectF bounds;
  path.GetBounds(&bounds);
  return bounds;
}

// A document with one "Geometry" element into which segments write.
struct XmlDocument {
  XmlDocument() {
    root = document.allocate_node(rapidxml::node_element, "Geometry");
    document.append_node(root);
  }
  // The element the segment writes.
  const rapidxml::xml_node<>* Save(DGPathSeg& segment) {
    segment.SaveTo(root, 0);
    return root->last_node();
  }
  rapidxml::xml_document<> document;
  rapidxml::xml_node<>* root = nullptr;
};

inline std::vector<std::string> ChildNames(const rapidxml::xml_node<>& element) {
  std::vector<std::string> names;
  for (const rapidxml::xml_node<>* child = element.first_node(); child; child = child->next_sibling())
    names.emplace_back(child->name(), child->name_size());
  return names;
}

}  // namespace SegmentKindTest
