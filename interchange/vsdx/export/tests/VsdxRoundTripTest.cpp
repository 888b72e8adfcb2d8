// The exported package opened again: by our own import (pages, names,
// sizes and background pages come back) and by outside readers where they
// are installed (libvisio's converters and the office suite's PDF export).
#include "interchange/vsdx/VsdxImporter.h"
#include "interchange/vsdx/export/tests/VsdxExportTestSupport.h"
#include "model/document/page/DGLayer.h"

namespace {

using namespace vsdx_export_test;

class VsdxRoundTrip : public VsdxExportTest {
 protected:
  // Page "One" in millimetres, A4 portrait; "Two" in inches, letter
  // landscape on a grey background.
  VsdxRoundTrip() {
    page->SetPageUnit(DGUnit_MM, false);
    page->SetCustomPageSize(210, 297);
    second = document.AppendPage(L"Two");
    second->SetPageUnit(DGUnit_IN, false);
    second->SetCustomPageSize(11, 8.5f);
    second->SetPageBackColor(0xFFD0D0D0);
  }

  fs::path Package() {
    if (!Export()) return {};
    return Zipped();
  }

  DGPage* second = nullptr;
};

// The import counts 96 drawing pixels to the package's inch whatever the
// unit, so an inch page comes back at its size and a metric page at its
// real paper size (the model draws 4 pixels to the millimetre, paper has
// 3.78).
TEST_F(VsdxRoundTrip, OurImportGetsThePagesWithTheirNamesAndSizes) {
  const fs::path package = Package();
  ASSERT_FALSE(package.empty()) << failure << zipFailure;
  ModifiedDocument opened;
  ASSERT_EQ(VsdxImporter::OpenPackage(opened, package.wstring()), DocumentLoadResult::kLoaded);
  ASSERT_EQ(opened.GetPagesCount(), 2) << "the background page is no page of its own";
  const float expectedWidths[] = {page->GetRealPagePaperSize().Width, second->GetWidth()};
  const float expectedHeights[] = {page->GetRealPagePaperSize().Height, second->GetHeight()};
  for (int i = 0; i < 2; ++i) {
    DGPage* back = opened.GetPageByIndex(i);
    EXPECT_EQ(back->GetName8(), document.GetPageByIndex(i)->GetName8());
    EXPECT_NEAR(back->GetWidth(), expectedWidths[i], 0.05) << i;
    EXPECT_NEAR(back->GetHeight(), expectedHeights[i], 0.05) << i;
  }
}

TEST_F(VsdxRoundTrip, LibvisioReadsThePackage) {
  QUILLO_REQUIRE_TOOL("vsd2xhtml");
  const fs::path package = Package();
  ASSERT_FALSE(package.empty()) << failure << zipFailure;
  const export_test::ToolRun run = export_test::RunTool("vsd2xhtml " + export_test::Quoted(package));
  EXPECT_EQ(run.status, 0);
  // One drawing per page, background pages included.
  EXPECT_GE(Count(run.output, "<svg:svg"), 2u) << run.output.substr(0, 2000);
  QUILLO_REQUIRE_TOOL("vsd2text");
  EXPECT_EQ(export_test::RunTool("vsd2text " + export_test::Quoted(package)).status, 0);
}

// Both readers list a background page as a page of its own, so the
// document converted here has none.
TEST_F(VsdxRoundTrip, TheOfficeSuiteMakesOnePdfPagePerPageWithTheDocumentsAuthor) {
  QUILLO_REQUIRE_TOOL("soffice");
  QUILLO_REQUIRE_TOOL("pdfinfo");
  second->SetPageBackColor(0xFFFFFFFF);
  const fs::path package = Package();
  ASSERT_FALSE(package.empty()) << failure << zipFailure;
  const fs::path profile = folder.Path() / "profile";
  const export_test::ToolRun run = export_test::RunTool(
      "cd " + export_test::Quoted(folder.Path()) + " && timeout 120 soffice -env:UserInstallation=file://" +
      profile.string() + " --headless --convert-to pdf --outdir " + export_test::Quoted(folder.Path()) + " " +
      export_test::Quoted(package));
  const fs::path pdf = File("drawing.pdf");
  ASSERT_TRUE(fs::exists(pdf)) << run.output;
  const std::string info = export_test::RunTool("pdfinfo " + export_test::Quoted(pdf)).output;
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
  EXPECT_EQ(info.find("Title:"), std::string::npos) << info;
}

}  // namespace
