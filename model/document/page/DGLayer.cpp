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
  return item && item->GetNameU8() == kNoBackgroundName;
}

void DGLayer::GetConLine(std::vector<DGConnectLine*>& out) {
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext()) {
    if (child->GetObjectType() == eObjConnectLine) {
      if (DGConnectLine* line = child->ObjToConnectLine()) out.push_back(line);
    } else if (child->GetObjectType() == eObjGroup) {
      for (DGObject* member = child->GetFirstChild(); member; member = member->GetNext())
        if (DGConnectLine* line = member->ObjToConnectLine()) out.push_back(line);
    }
  }
}
