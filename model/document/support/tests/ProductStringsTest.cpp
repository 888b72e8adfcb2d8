/*
 * Checks the paths and product texts built on the program folder, and how the global settings
 * record hands its font name to later records. The fixture points the program folder at a test
 * folder and resets it afterwards, since that setting outlives a single test. Expected paths are
 * joined with forward slashes.
 */
#include "model/document/support/ProductStrings.h"

#include "model/document/settings/Config.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

#include <gtest/gtest.h>

namespace {

class ProductStringsTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::SetProgramFolder(m_program.Path()); }
  void TearDown() override { Platform::SetProgramFolder({}); }
  std::wstring Program() const { return Platform::WideFromPath(m_program.Path()); }

  TestFolder m_program;
};

TEST_F(ProductStringsTest, PathsHangOffTheProgramFolder) {
  EXPECT_EQ(GetApplicationCategory(), Program());
  EXPECT_EQ(GetLibraryXMLFilePath(), Program() + L"/library/library_pluvo.xml");
  EXPECT_EQ(GetGalleryXMLFilePath(), Program() + L"/library/Gallery/GalleryInfo_pluvo_cn.xml");
  EXPECT_EQ(GetExamplesXMLFilePath(), Program() + L"/samples/samples - cn.xml");
  EXPECT_EQ(GetDGLRefPath(L"Basic Shapes"), L"/library/thum/Basic Shapes.dgl");
  EXPECT_EQ(GetProductFullName(), L"Quillo Pluvo");
  EXPECT_TRUE(GetHomePageURL().starts_with(L"https://"));
  EXPECT_TRUE(GetHomePageURL().ends_with(L"/"));
}

// The answer follows each write with no reload between. The value counts without regard to case
// but must match whole: CN adds "cn" to the code, cnx does not.
TEST_F(ProductStringsTest, TheProductCodeFollowsTheLanguageFile) {
  EXPECT_EQ(GetProductName(), L"qpluvo");  // no file
  m_program.Write("Config/lang.ini", "[GENERAL]\r\nlang=CN\r\n");
  EXPECT_EQ(GetProductName(), L"qpluvocn");
  m_program.Write("Config/lang.ini", "[GENERAL]\r\nlang=en\r\n");
  EXPECT_EQ(GetProductName(), L"qpluvo");
  m_program.Write("Config/lang.ini", "[GENERAL]\r\nother=cn\r\n");
  EXPECT_EQ(GetProductName(), L"qpluvo");
  m_program.Write("Config/lang.ini", "[GENERAL]\r\nlang=cnx\r\n");
  EXPECT_EQ(GetProductName(), L"qpluvo");
}

TEST(Config, LaterRecordsStartWithTheGlobalFontName) {
  EXPECT_EQ(&GetGlobalConfig(), &GetGlobalConfig());
  EXPECT_EQ(GetDefaultFontName(), L"");
  GetGlobalConfig().FontName = L"Tahoma";
  const Config later;
  EXPECT_EQ(later.FontName, L"Tahoma");
  EXPECT_EQ(GetDefaultFontName(), L"Tahoma");
  Config copy = GetGlobalConfig();
  copy.FontName = L"Arial";
  EXPECT_EQ(GetGlobalConfig().FontName, L"Tahoma");
  // The global record lasts as long as the process, and the check for an empty name above relies
  // on it.
  GetGlobalConfig().FontName.clear();
}

}  // namespace
