#pragma once
// What the picture item tests share: a page with a layer on which items
// are made by their class names, picture files made in place, and the
// write and read of one item record.
#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "model/core/XmlFlags.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/ImageUtil.h"
#include "model/geometry/DGShape.h"
#include "model/testing/ParsedXml.h"
#include "platform/gdiplus/Bitmap.h"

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

inline void Put32(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}
inline void Put16(std::string& bytes, size_t at, uint16_t value) {
  bytes[at] = char(value & 0xFF);
  bytes[at + 1] = char(value >> 8);
}

// An EMF file of a header and the end record, 96 by 48 pixels.
inline std::string EmfFile() {
  std::string bytes(108, '\0');
  Put32(bytes, 0, 1);
  Put32(bytes, 4, 88);
  Put32(bytes, 24, 254);
  Put32(bytes, 28, 508);
  Put32(bytes, 32, 254 + 2540);
  Put32(bytes, 36, 508 + 1270);
  std::memcpy(&bytes[40], " EMF", 4);
  Put32(bytes, 44, 0x10000);
  Put32(bytes, 48, 108);
  Put32(bytes, 52, 2);
  Put32(bytes, 72, 960);
  Put32(bytes, 76, 480);
  Put32(bytes, 80, 254);
  Put32(bytes, 84, 127);
  Put32(bytes, 88, 14);
  Put32(bytes, 92, 20);
  return bytes;
}

// A placeable WMF file of 2 by 1 inch.
inline std::string WmfFile() {
  std::string bytes(22 + 18 + 6, '\0');
  Put32(bytes, 0, 0x9AC6CDD7);
  Put16(bytes, 10, 2880);
  Put16(bytes, 12, 1440);
  Put16(bytes, 14, 1440);
  Put16(bytes, 22, 1);
  Put16(bytes, 24, 9);
  Put16(bytes, 26, 0x300);
  return bytes;
}

}  // namespace PictureTest
