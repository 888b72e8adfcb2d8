// A straight line as a connection shape, with its ends' glue: the shape it
// is glued to (by the ID the shape writer gives it) and the connection site
// (by its place in the shape's connection-point list). Where the package
// writes the geometry by kind, a routed connector becomes an elbow
// connector through its route's inner points and any other outline its
// custom geometry.
#include <string>
#include <vector>

#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/DrawingMLWriter.h"
#include "interchange/office/GeometryShown.h"
#include "model/connect/DGConnectLine.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/geometry/DGShape.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;

namespace {

// The connection-table parts of a line's ends, and the first part number
// that names a connection point (by ID + this number).
constexpr int kBeginPart = 9, kEndPart = 12, kFirstPointPart = 100;

// Whether the shape is on the slide: neither it nor a group holding it is
// hidden, something of it shows, and its layer is exported.
bool IsOnSlide(DGItem& target, bool withBackground) {
  DGShape* shape = target.ObjToShape();
  if (shape && NoShowGeom(*shape) && target.GetNotEmptyTextCount() == 0) return false;
  for (DGObject* object = &target; object; object = object->GetParent()) {
    if (DGLayer* layer = object->ObjToLayer()) return withBackground || !layer->IsBackground();
    if (DGItem* item = object->ObjToItem(); item && item->GetMiscSheet().IsHidden()) return false;
  }
  return true;
}

// The glue of one end, when it leads to a shape on the slide that is
// neither a group nor a straight line; glue naming a shape the slide lacks
// would be meaningless to a reader.
void AppendGlue(DGShape& line, DGPage& page, int part, bool withBackground, DrawingMLNodes::Node* glues,
                const char* name) {
  const DGConnect* record = page.GetConnectFrom(line.GetID(), part);
  DGObject* object = record ? page.GetObjectByID(record->ToShape) : nullptr;
  DGItem* target = object ? object->ObjToItem() : nullptr;
  if (!target || !target->ObjToShape() || target->ObjToGroup() || target->ObjToLine()) return;
  if (!IsOnSlide(*target, withBackground)) return;
  DrawingMLNodes::Node* glue = Append(glues, name);
  SetWhole(glue, "id", static_cast<long long>(record->ToShape));
  // A part that names no connection point finds none and takes site 0.
  SetWhole(glue, "idx", target->GetCPointsSheet().IdToIndex(record->ToPart - kFirstPointPart));
}

// One guide per inner point of the route, from its third point to the last
// but one: "adj" and its number, each a whole number of EMU.
void AppendElbowGuides(DGConnectLine& route, DrawingMLNodes::Node* guides, int emuPerPixel) {
  std::vector<Gdiplus::PointF> points;
  route.GetConLinePoints(points, false);
  for (size_t k = 2; k + 1 < points.size(); ++k) {
    DrawingMLNodes::Node* guide = Append(guides, "a:gd");
    Set(guide, "name", "adj" + std::to_string(k - 1));
    Set(guide, "fmla", "val " + std::to_string(DrawingMLNodes::Whole(double(emuPerPixel) * points[k].X)));
  }
}

}  // namespace

void DrawingMLWriter::ExportConnector(DGShape* pShape, XmlNode* pParent, Gdiplus::PointF ptOffset,
                                      bool /*bInTextGroup*/, bool bNoEffect) {
  if (!pShape || pShape->GetMiscSheet().IsHidden() || NoShowGeom(*pShape)) return;
  DGPage* page = pShape->GetPage();
  if (!page) return;
  XmlNode* connector = Append(pParent, m_flavour.connector);
  if (!connector) return;
  if (m_flavour.shapeMacro) Set(connector, "macro", "");
  XmlNode* names = Append(connector, m_flavour.connectorNames);
  AppendItemName(*pShape, names);
  XmlNode* glues = Append(names, m_flavour.connectorDrawingNames);
  AppendGlue(*pShape, *page, kBeginPart, m_bBackground, glues, "a:stCxn");
  AppendGlue(*pShape, *page, kEndPart, m_bBackground, glues, "a:endCxn");
  if (m_flavour.appNames) Append(names, m_flavour.appNames);

  XmlNode* properties = Append(connector, m_flavour.shapeProperties);
  ExportTransform(pShape, properties, ptOffset, false);
  if (!m_flavour.connectorGeometryByKind || pShape->ObjToLine()) {
    XmlNode* geometry = Append(properties, "a:prstGeom");
    Set(geometry, "prst", "line");
    Append(geometry, "a:avLst");
    ExportLineFmt(&pShape->GetLineFormat(), properties);
  } else if (DGConnectLine* route = pShape->ObjToConnectLine()) {
    XmlNode* geometry = Append(properties, "a:prstGeom");
    Set(geometry, "prst", "bentConnector5");
    AppendElbowGuides(*route, Append(geometry, "a:avLst"), m_nEmuPerPixel);
    ExportLineFmt(&pShape->GetLineFormat(), properties);
  } else {
    XmlNode* geometry = Append(properties, "a:custGeom");
    Append(geometry, "a:avLst");
    ExportPath(pShape, geometry, false);
    ExportPaint(&pShape->GetFillFormat(), properties, nullptr);
    ExportLineFmt(&pShape->GetLineFormat(), properties);
    if (!bNoEffect) ExportEffect(&pShape->GetEffectFormat(), properties);
  }
}
