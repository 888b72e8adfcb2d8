/*
 * Registers the makers that turn a kind's name into a geometry object. Each entry pairs a name
 * from one of two sets, kDocument or kOlder, with Make for a class as it stands or MakeTyped for a
 * class that also gets a type code. Several names may lead to one class, so the class alone does
 * not tell which name an object was made from.
 */
#include "model/geometry/GeometryItemKinds.h"

#include "model/document/page/ItemKinds.h"
#include "model/geometry/DGBezier.h"
#include "model/geometry/DGEllipse.h"
#include "model/geometry/DGEllipticalArc.h"
#include "model/geometry/DGFlexibleLine.h"
#include "model/geometry/DGFreeLine.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGGuideLine.h"
#include "model/geometry/DGLine.h"
#include "model/geometry/DGRect.h"
#include "model/geometry/DGShape.h"

void RegisterGeometryItemKinds() {
  using ItemKinds::Add;
  using ItemKinds::Make;
  using ItemKinds::MakeTyped;
  using ItemKinds::Names;
  Add(Names::kDocument, "Shape", Make<DGShape>);
  Add(Names::kDocument, "Connector", MakeTyped<DGShape, eObjConnector>);
  Add(Names::kDocument, "Rectangle", Make<DGRect>);
  // Shares DGRect with "Rectangle"; the type code sets the two apart, and ShapeTypeName goes by
  // that code when it writes "TextBlock".
  Add(Names::kDocument, "TextBlock", MakeTyped<DGRect, eObjTextBlock>);
  Add(Names::kDocument, "Line", Make<DGLine>);
  Add(Names::kDocument, "Bezier", Make<DGBezier>);
  Add(Names::kDocument, "Arc", Make<DGEllipticalArc>);
  Add(Names::kDocument, "Curve", MakeTyped<DGLine, eObjCurve>);
  Add(Names::kDocument, "FlexibleLine", Make<DGFlexibleLine>);
  Add(Names::kDocument, "GuideLine", Make<DGGuideLine>);
  Add(Names::kDocument, "Ellipse", Make<DGEllipse>);
  Add(Names::kDocument, "FreeLine", Make<DGFreeLine>);
  Add(Names::kDocument, "Group", Make<DGGroup>);
  Add(Names::kOlder, "shape", Make<DGShape>);
  Add(Names::kOlder, "connector", MakeTyped<DGShape, eObjConnector>);
  Add(Names::kOlder, "rect", Make<DGRect>);
  // "frameobj" gets the same maker as "shape".
  Add(Names::kOlder, "frameobj", Make<DGShape>);
  Add(Names::kOlder, "line", Make<DGLine>);
  Add(Names::kOlder, "arc", Make<DGEllipticalArc>);
  Add(Names::kOlder, "bezier", Make<DGBezier>);
  Add(Names::kOlder, "ellipse", Make<DGEllipse>);
  Add(Names::kOlder, "freeline", Make<DGFreeLine>);
  Add(Names::kOlder, "g", Make<DGGroup>);
}
