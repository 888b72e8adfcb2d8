// The page's glue as Visio's "Connects": one record per glued end or
// control handle. The model names a row by its ID, Visio by its index, so
// rows are looked up; a record whose shape, control handle or connection
// point is gone, or whose shape is not written, is left out, since Visio
// would read it as glue to something that is not there.
#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxConnectParts.h"
#include "interchange/vsdx/export/VsdxPartXml.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"

namespace {

// Parts from this number on are the model's own and have no Visio form.
constexpr int kFirstModelPart = 50000;
// Row parts: 100 + the row's index in Visio, 100 + its ID in the model.
constexpr int kFirstRowPart = 100;
using VsdxConnectParts::kBeginPart;
using VsdxConnectParts::kEndPart;

// The item of that ID on the page when it is written: neither it nor a
// group around it is hidden.
DGItem* WrittenItem(DGPage& page, ShapeID id) {
  DGObject* object = page.GetObjectByID(id);
  DGItem* item = object ? object->ObjToItem() : nullptr;
  for (DGObject* node = object; node && !node->ObjToLayer(); node = node->GetParent()) {
    DGItem* holder = node->ObjToItem();
    if (!holder || holder->GetMiscSheet().HideShape.ResultBool()) return nullptr;
  }
  return item;
}

}  // namespace

void VsdxExporter::ExportConnects(XmlNode* node) {
  if (!node || !m_pPage || !VsdxPartXml::DocumentOf(node)) return;
  XmlNode* connects = VsdxPartXml::Append(node, "Connects");
  for (const DGConnect& record : m_pPage->GetConnects()) {
    if (record.FromPart >= kFirstModelPart) continue;
    DGItem* from = WrittenItem(*m_pPage, record.FromShape);
    DGItem* to = WrittenItem(*m_pPage, record.ToShape);
    if (!from || !to) continue;
    int fromPart = record.FromPart;
    if (fromPart >= kFirstRowPart) {
      const int index = from->GetControlSheet().GetIndexByID(fromPart - kFirstRowPart);
      if (index < 0) continue;
      fromPart = kFirstRowPart + index;
    }
    int toPart = record.ToPart;
    if (toPart >= kFirstRowPart) {
      const int index = to->GetCPointsSheet().GetIndexByID(toPart - kFirstRowPart);
      if (index < 0) continue;
      toPart = kFirstRowPart + index;
    }
    XmlNode* connect = VsdxPartXml::Append(connects, "Connect");
    VsdxPartXml::Attribute(connect, "FromSheet", std::to_string(record.FromShape));
    VsdxPartXml::Attribute(connect, "FromPart", std::to_string(fromPart));
    if (fromPart == kBeginPart) VsdxPartXml::Attribute(connect, "FromCell", "BeginX");
    if (fromPart == kEndPart) VsdxPartXml::Attribute(connect, "FromCell", "EndX");
    VsdxPartXml::Attribute(connect, "ToSheet", std::to_string(record.ToShape));
    VsdxPartXml::Attribute(connect, "ToPart", std::to_string(toPart));
  }
}
