/*
 * Walks a layer's direct children and keeps the items that a checked kind takes. Each item is
 * tested against the kinds until one matches, and the layer is left unchanged.
 */
#include "app/view/SelectByType.h"

#include "model/core/DGItem.h"
#include "model/core/DGObjectType.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"

namespace {

// The page border never counts as a shape of the page.
constexpr int kPageBorderShape = 13;

bool IsLineKind(unsigned type) {
  return type == eObjConnector || type == eObjConnectLine || type == eObjLine || type == eObjFlexibleLine;
}

bool IsTakenBy(const SelectByType::Kinds& kinds, const DGItem& item) {
  const unsigned type = item.GetObjectType();
  if (kinds.groups && (type & eObjGroupBit)) return true;
  // Shapes are defined by exclusion: what is no line, guide line or page border counts. A picture
  // or OLE object is therefore taken with just the shapes checked, and the later tests matter when
  // shapes are off.
  if (kinds.shapes && !IsLineKind(type) && type != eObjGuideLine && ShapeKinds::Of(item) != kPageBorderShape)
    return true;
  if (kinds.connectors && IsLineKind(type)) return true;
  if (kinds.pictures && (type == eObjImage || type == eObjMetafile)) return true;
  if (kinds.oleObjects && type == eObjOle) return true;
  return kinds.guideLines && type == eObjGuideLine;
}

}  // namespace

namespace SelectByType {

std::vector<DGItem*> Collect(const DGLayer& layer, const Kinds& kinds) {
  std::vector<DGItem*> taken;
  for (DGObject* child = layer.GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (item && IsTakenBy(kinds, *item)) taken.push_back(item);
  }
  return taken;
}

}  // namespace SelectByType
