/*
 * Copies and zooms a layer and passes child changes on to its list of connectors. GetConLine reads
 * that list without searching the children, so it is only as current as the last change reported
 * to ChildListChanged.
 */
#include "model/document/page/DGLayer.h"

DGLayer::DGLayer() : DGItem(eObjLayer) {}

void DGLayer::Assign(const DGObject& other, int flags) {
  const DGLayer* layer = other.ObjToLayer();
  if (!layer) return;
  DGItem::Assign(other, flags);
  m_background = layer->m_background;
}

DGObject* DGLayer::Clone(int flags) {
  auto* layer = new DGLayer;
  layer->Assign(*this, flags);
  return layer;
}

void DGLayer::Zoom3(float factor) {
  std::vector<DGItem*> lines;
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (!item) continue;
    if (item->IsConnector())
      lines.push_back(item);
    else
      item->Zoom3(factor);
  }
  for (DGItem* line : lines) line->Zoom3(factor);
}

bool DGLayer::IsEmptyBkground() const {
  const DGObject* first = GetFirstChild();
  if (!first) return true;
  const DGItem* item = first->ObjToItem();
  // A first child that is not an item counts as content.
  return item && item->GetNameU8() == kNoBackgroundName;
}

void DGLayer::GetConLine(std::vector<DGConnectLine*>& out) const {
  out.insert(out.end(), m_connectors.All().begin(), m_connectors.All().end());
}

void DGLayer::ChildListChanged(const DGObject& parent, DGObject* added, DGObject* removed) {
  // Direct children and members of a child are reported separately, because the second kind needs
  // the parent it joined or left.
  if (&parent == this) {
    if (added) m_connectors.ChildAdded(*added);
    if (removed) m_connectors.ChildRemoved(*removed);
    return;
  }
  if (added) m_connectors.MemberAdded(parent, *added);
  if (removed) m_connectors.MemberRemoved(parent, *removed);
}
