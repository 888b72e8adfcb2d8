#pragma once
// What the picture item tests share: a page with a layer on which items
// are made by their class names, picture files made in place, and the
// write and read of one item record.
#include <string>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "model/core/XmlFlags.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGShape.h"
#include "model/render/imaging/ImageUtil.h"
#include "model/testing/ParsedXml.h"
#include "platform/gdiplus/emf/tests/MetafileBytes.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace PictureTest {

constexpr unsigned kCurrent = XmlFlags::WithVersion(0, 7, 9);
constexpr unsigned kOldLayout = XmlFlags::WithVersion(0, 3, 0);

// A page holding one layer; both are released with it.
class PictureTestPage : public ::testing::Test {
 protected:
  PictureTestPage() : m_page(new DGPage(nullptr)) {
    m_page->AddRef();
    m_layer = static_cast<DGLayer*>(m_page->CreateObject("Layer", false));
    m_page->AppendChild(m_layer, true);
  }
  ~PictureTestPage() override { m_page->Release(); }

  DGPage& Page() { return *m_page; }
  DGLayer& Layer() { return *m_layer; }

  // A new item of that class name on the layer, its cells bound.
  template <class T>
  T& Add(const char* className) {
    auto* item = static_cast<T*>(m_page->CreateObject(className, false));
    m_layer->AppendChild(item, true);
    item->SetMaster();
    return *item;
  }

  // A new item of that class name whose local frame is the page's, w by h.
  template <class T>
  T& AddPlaced(const char* className, float width, float height) {
    T& item = Add<T>(className);
    item.GetDGWidth().SetResultFloat(width);
    item.GetDGHeight().SetResultFloat(height);
    item.GetDGLocalPin().SetResultPointF({width / 2, height / 2});
    item.GetDGParentPin().SetResultPointF({width / 2, height / 2});
    item.UpdateTransform();
    item.UpdateOutline(false);
    return item;
  }

  // The record the item writes into a "Shape" element.
  static std::string Write(DGObject& item, unsigned flags = kCurrent) {
    rapidxml::xml_document<> document;
    auto* root = document.allocate_node(rapidxml::node_element, "Shape");
    document.append_node(root);
    item.SaveTo(root, flags);
    return PrintXml(*root, true);
  }

  // The object the layer builds from a record; null when it builds none.
  DGObject* Read(const std::string& text, unsigned flags = kCurrent) {
    const DGObject* before = m_layer->GetLastChild();
    ParsedXml xml(text);
    m_layer->OnBuildChild(xml.Root(), flags, 0);
    DGObject* last = m_layer->GetLastChild();
    return last == before ? nullptr : last;
  }

 private:
  DGPage* m_page;
  DGLayer* m_layer;
};

// A w by h picture of one colour encoded by the encoder of the MIME type.
inline std::string PictureFile(const char* mimeType, int width = 4, int height = 3, Gdiplus::ARGB color = 0xFF3366CC) {
  Gdiplus::Bitmap bitmap(width, height, Gdiplus::PixelFormat32bppARGB);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap.SetPixel(x, y, Gdiplus::Color(color));
  return ImageUtil::SaveImageToBytes(&bitmap, mimeType);
}

// An EMF file of no drawing, 96 by 48 pixels.
inline std::string EmfFile() {
  const std::vector<Gdiplus::BYTE> bytes = MetafileBytes::EmptyEmf();
  return {bytes.begin(), bytes.end()};
}

// A placeable WMF file of no drawing, 2 by 1 inch.
inline std::string WmfFile() {
  const std::vector<Gdiplus::BYTE> bytes = MetafileBytes::EmptyPlaceableWmf();
  return {bytes.begin(), bytes.end()};
}

}  // namespace PictureTest
