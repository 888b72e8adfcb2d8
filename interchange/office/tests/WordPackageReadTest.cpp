// Independent readers of whole Word packages: python-docx finds one
// drawing paragraph per page between the page breaks; LibreOffice converts
// a document of three pages (coloured boxes, a glued line, nested turned
// groups with a link, a picture, texts with blanks at their ends) to a PDF
// of three pages whose text pdftotext finds, and draws the first page's
// boxes where our own render of the page draws them.
//
// The page drawing is compared by the boxes' sizes and by their places
// relative to the first box, scaled: LibreOffice places the drawing in the
// text column of an A4 page at 6000 EMU per drawing pixel. The tolerance
// is 3 pixels at the render's resolution, over anti-aliased edges and
// rounding to whole EMU.
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "interchange/office/tests/WordExportFixture.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/picture/DGImage.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using namespace word_test;
using export_test::Quoted;
using export_test::RunTool;

// Prints, per body paragraph, "drawing" when it holds a drawing, "break"
// when it holds a page break, else "text"; then the number of tables.
constexpr const char* kWordBodyParagraphs = R"(
import sys
import docx
from docx.oxml.ns import qn
document = docx.Document(sys.argv[1])
for paragraph in document.paragraphs:
    p = paragraph._p
    if p.findall(".//" + qn("w:drawing")):
        print("drawing")
    elif p.findall(".//" + qn("w:br")):
        print("break")
    else:
        print("text")
)";

class WordPackageRead : public WordExportTest {
 protected:
  DGGroup& Group(DGPage* target, std::vector<DGItem*> members, float angle) {
    auto* group = new DGGroup;
    target->GetActiveLayer()->AppendChild(group, true);
    group->InitGroupObject(members);
    group->GetDGAngle().SetResultFloat(angle);
    return *group;
  }

  // Page one: three coloured boxes; page two: two boxes joined by a line
  // glued at both ends and a text with blanks at its ends; page three:
  // nested turned groups with a link, a picture and a turned text.
  std::vector<Gdiplus::ARGB> ThreePages() {
    const std::vector<Gdiplus::ARGB> colours = AddColouredBoxes();
    DGPage* two = document.AppendPage(L"Two");
    DGRect& from = Box(two, 40, 40, 120, 60);
    DGRect& to = Box(two, 400, 40, 120, 60);
    from.GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"  Station one  ");
    Connect(two, from, to);

    DGPage* three = document.AppendPage(L"Three");
    DGRect& inner = Box(three, 50, 50, 80, 40);
    DGRect& beside = Box(three, 160, 50, 80, 40);
    DGGroup& pair = Group(three, {&inner, &beside}, 20);
    DGRect& below = Box(three, 50, 200, 80, 40);
    Group(three, {&pair, &below}, -15).GetHyperLinkSheet().AutoAddHyperLink()->Address = L"https://example.org/";
    auto* picture = new DGImage;
    three->GetActiveLayer()->AppendChild(picture, true);
    picture->SetBitmap(new Gdiplus::Bitmap(40, 30));
    Place(*picture, 300, 50, 40, 30);
    DGRect& labelled = Box(three, 300, 300, 160, 60);
    DGText* turned = labelled.GetTextSheet().GetAt(0);
    turned->CreateTextFromPlainText(L"Turned words");
    turned->GetDGAngle().SetResultFloat(30);
    return colours;
  }
};

TEST_F(WordPackageRead, PythonDocxFindsOneDrawingParagraphPerPageBetweenThePageBreaks) {
  if (!export_test::HasTool("/usr/bin/python3") || RunTool("/usr/bin/python3 -c 'import docx'").status != 0)
    GTEST_SKIP() << "needs python-docx for /usr/bin/python3, which is not installed";
  ThreePages();
  for (const bool asGroup : {true, false}) {
    WordExport exporter(&document);
    exporter.SetOptions(0.6f, asGroup, false, false);
    const fs::path package = WritePackage(exporter, asGroup ? "grouped" : "items");
    exporter.RemoveTempFiles();
    const fs::path script = folder.Write("paragraphs.py", kWordBodyParagraphs);
    const auto run =
        RunTool("/usr/bin/python3 " + Quoted(script) + " " + Quoted(package), export_test::Errors::kInOutput);
    EXPECT_EQ(run.output, "drawing\nbreak\ndrawing\nbreak\ndrawing\n") << asGroup;
  }
}

TEST_F(WordPackageRead, LibreOfficeReadsThreePagesWithTheirTextsAndDrawsTheBoxesWhereWeDo) {
  QUILLO_REQUIRE_TOOL("soffice");
  QUILLO_REQUIRE_TOOL("pdfinfo");
  QUILLO_REQUIRE_TOOL("pdftotext");
  QUILLO_REQUIRE_TOOL("pdftoppm");
  constexpr int kTolerance = 3;
  const std::vector<Gdiplus::ARGB> colours = ThreePages();
  const std::unique_ptr<Gdiplus::Bitmap> ours = HeadlessRender();
  ASSERT_NE(ours, nullptr);

  WordExport exporter(&document);
  const fs::path package = WritePackage(exporter, "drawing");
  exporter.RemoveTempFiles();
  const auto pdf = Convert({package}, "pdf");
  const fs::path pdfFile = folder.Path() / "pdf" / "drawing.pdf";
  ASSERT_TRUE(fs::exists(pdfFile)) << pdf.output;
  const std::string info = RunTool("pdfinfo " + Quoted(pdfFile)).output;
  EXPECT_TRUE(std::regex_search(info, std::regex("\nPages: +3\n"))) << info;
  const std::string text = RunTool("pdftotext " + Quoted(pdfFile) + " -").output;
  for (const char* shown : {"Station one", "Turned words"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << " in:\n" << text;

  // The first page at 96 pixels to the inch: 9525 EMU per pixel.
  const fs::path png = folder.Path() / "page";
  RunTool("pdftoppm -r 96 -f 1 -l 1 -png -singlefile " + Quoted(pdfFile) + " " + Quoted(png));
  std::unique_ptr<Gdiplus::Bitmap> drawn(
      Gdiplus::Bitmap::FromFile(Platform::WideFromPath(png.string() + ".png").c_str()));
  ASSERT_NE(drawn, nullptr);
  const double renderScale = page->GetRealPagePaperSize().Width / page->GetWidth();
  export_test::ExpectSameColourBoxes(*ours, *drawn, colours, 6000.0 / 9525.0 / renderScale, kTolerance);
}

}  // namespace
