// Shapes of a foreign drawing's XML text added to the active page: one per
// shape element after the shapes tag, up to the first one left open.
#include <string>

#include <gtest/gtest.h>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGShape.h"

namespace {

// A shape of the given width whose box has its top left at the origin,
// with one line in its geometry.
std::string ShapeText(int width, bool closed = true) {
  const std::string w = std::to_string(width);
  return "<Shape><Width>" + w + "</Width><Height>40</Height><Angle>0</Angle><GPinX>" + std::to_string(width / 2) +
         "</GPinX><GPinY>20</GPinY><LocPinX>" + std::to_string(width / 2) +
         "</LocPinX><LocPinY>20</LocPinY><Geometries><Geom><Start><X>0</X><Y>0</Y></Start><LineTo><X>" + w +
         "</X><Y>40</Y></LineTo></Geom></Geometries>" + (closed ? "</Shape>" : "");
}

class DocumentForeignXmlTest : public ::testing::Test {
 protected:
  DocumentForeignXmlTest() : m_page(m_document.AppendPage(L"One")) {}

  std::vector<float> Widths() const {
    std::vector<float> widths;
    for (DGObject* child = m_page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      widths.push_back(child->ObjToShape()->GetWidth());
    return widths;
  }

  DGDocument m_document;
  DGPage* m_page;
};

TEST_F(DocumentForeignXmlTest, EveryShapeAfterTheShapesTagJoinsTheActiveLayer) {
  const std::string text = "<Drawing>" + ShapeText(10) + "<Shapes>" + ShapeText(100) + ShapeText(60) + "</Shapes>";
  m_document.ReadForeignXml(text.c_str());
  EXPECT_EQ(Widths(), (std::vector<float>{100, 60})) << "a shape before the tag is not read";
  const auto* shape = m_page->GetActiveLayer()->GetFirstChild()->ObjToShape();
  EXPECT_EQ(shape->GetGeomCount(), 1);
  EXPECT_NE(shape->GetID(), 0u);
  EXPECT_EQ(m_page->GetObjectByID(shape->GetID()), shape) << "entered in the page's ID map";
}

TEST_F(DocumentForeignXmlTest, AShapeLeftOpenIsTheLastRead) {
  const std::string text = "<Shapes>" + ShapeText(100) + ShapeText(60, false) + ShapeText(30) + "</Shapes>";
  m_document.ReadForeignXml(text.c_str());
  EXPECT_EQ(Widths(), (std::vector<float>{100, 60}));
}

TEST_F(DocumentForeignXmlTest, TextsWithoutShapesAndDocumentsWithoutPagesAddNothing) {
  for (const char* text : {static_cast<const char*>(nullptr), "", "<Drawing><Shape/></Drawing>", "<Shapes></Shapes>"}) {
    m_document.ReadForeignXml(text);
    EXPECT_TRUE(Widths().empty()) << (text ? text : "null");
  }
  DGDocument empty;
  const std::string text = "<Shapes>" + ShapeText(100) + "</Shapes>";
  empty.ReadForeignXml(text.c_str());
  EXPECT_EQ(empty.GetPagesCount(), 0);
}

}  // namespace
