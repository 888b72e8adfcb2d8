// Opening another program's XML drawing into a document: the pages are
// replaced only by a finished import, and a file that cannot be read leaves
// the document as it was.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/StringConversions.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "platform/core/Folders.h"
#include "platform/testing/TestFolder.h"

namespace {

constexpr const char* kTwoPages =
    "<VisioDocument><Pages>"
    "<Page ID=\"0\" NameU=\"First\" Name=\"First\"><Shapes><Shape ID=\"1\" Type=\"Shape\">"
    "<XForm><PinX>1</PinX><PinY>1</PinY><Width>1</Width><Height>1</Height></XForm></Shape></Shapes></Page>"
    "<Page ID=\"1\" NameU=\"Second\" Name=\"Second\"/>"
    "</Pages></VisioDocument>";

class DocumentDrawingXmlTest : public ::testing::Test {
 protected:
  DocumentDrawingXmlTest() { document.AppendPage(L"Kept"); }

  bool Load(const std::string& text) {
    return document.LoadFromDrawingXml(UTF8ToWCS(folder.Write("drawing.xml", text).string()));
  }

  TestFolder folder;
  DGDocument document;
};

TEST_F(DocumentDrawingXmlTest, AFailedImportLeavesTheDocumentAsItWas) {
  for (const char* text : {"", "<VisioDocument><Pages>", "<Document/>", "\xFF\xFE<"}) {
    EXPECT_FALSE(Load(text)) << text;
    ASSERT_EQ(document.GetPagesCount(), 1);
    EXPECT_EQ(document.GetPageByIndex(0)->GetName(), L"Kept");
  }
  EXPECT_FALSE(document.LoadFromDrawingXml(L"/no/such/drawing.xml"));
  EXPECT_EQ(document.GetPagesCount(), 1);
}

TEST_F(DocumentDrawingXmlTest, ASuccessfulImportReplacesThePages) {
  ASSERT_TRUE(Load(kTwoPages));
  ASSERT_EQ(document.GetPagesCount(), 2);
  EXPECT_EQ(document.GetPageByIndex(0)->GetName(), L"First");
  EXPECT_EQ(document.GetPageByIndex(1)->GetName(), L"Second");
  EXPECT_EQ(document.GetActivePageIndex(), 0);
  for (const DGPage* page : document.GetPages()) EXPECT_EQ(page->GetDocument(), &document);
  EXPECT_EQ(document.GetPageByIndex(0)->GetLayerByIndex(1)->GetChildrenCount(), 1);
}

TEST_F(DocumentDrawingXmlTest, TheParseLogIsWrittenOnlyWhenTheCatalogueAsks) {
  // The catalogue's switch is off unless its file turns it on: an import
  // with a formula that cannot be translated writes nothing then.
  const std::filesystem::path log = Platform::WritableProgramFile("ParseLog.txt");
  std::error_code ignored;
  std::filesystem::remove(log, ignored);
  const std::string failing =
      "<VisioDocument><Pages><Page><Shapes><Shape ID=\"1\" Type=\"Shape\"><XForm>"
      "<Width F=\"PinX*2\">1</Width></XForm></Shape></Shapes></Page></Pages></VisioDocument>";
  ASSERT_TRUE(Load(failing));
  EXPECT_EQ(document.GetPagesCount(), 1);
  EXPECT_FALSE(std::filesystem::exists(log));
}

}  // namespace
