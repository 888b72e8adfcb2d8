/*
 * Builds a page holding one layer and hangs new items below it; layer and items get SetMaster only
 * once they have a parent.
 */
#include "model/testing/PageWithLayer.h"

PageWithLayer::PageWithLayer(DGDocument* document) : m_page(new DGPage(document)), m_layer(new DGLayer) {
  m_page->SetMaster();
  m_layer->SetPage(m_page.get());
  m_page->AppendChild(m_layer, true);
  m_layer->SetMaster();
}

TestItem& PageWithLayer::Add(DGObject* parent, DGObject_Type type) {
  auto* item = new TestItem(type);
  (parent ? parent : m_layer)->AppendChild(item, true);
  item->SetMaster();
  return *item;
}

TestItem& PageWithLayer::AddSized(float width, float height, DGObject* parent, DGObject_Type type) {
  TestItem& item = Add(parent, type);
  // Add has already called SetMaster, so both results are set on an item in its place.
  item.GetDGWidth().SetResultFloat(width);
  item.GetDGHeight().SetResultFloat(height);
  return item;
}
