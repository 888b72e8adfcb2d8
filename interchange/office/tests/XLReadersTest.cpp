// Independent readers of our workbooks: xmllint reads every part as
// well-formed, LibreOffice prints a workbook of three pages of shapes,
// texts, a picture, glued lines and nested groups with every text, and
// Python's workbook reader finds the sheets while its XML reader finds one
// drawing per page that shows items, and the picture. (Python's workbook
// reader keeps pictures only with an imaging library, which Debian's
// python3 lacks here.)
#include <fstream>
#include <regex>

#include "interchange/office/tests/XLExportFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/picture/DGImage.h"
#include "model/render/imaging/ImageUtil.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using namespace xl_test;
using export_test::Quoted;
using export_test::RunTool;

class XLReaders : public XLExportTest {
 protected:
  // Three pages: labelled boxes with a link; a picture beside a box; two
  // boxes joined by a glued line inside nested turned groups. The fourth
  // page is empty.
  void BuildDocument() {
    Box(page, 40, 40, 160, 60).GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Quarterly plan");
    DGRect& linked = Box(page, 260, 40, 160, 60);
    linked.GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Budget review");
    linked.GetHyperLinkSheet().AutoAddHyperLink()->SubAddress = L"Three";

    DGPage* two = document.AppendPage(L"Two");
    Box(two, 40, 40, 120, 50).GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Beside the picture");
    auto* image = new DGImage;
    two->GetActiveLayer()->AppendChild(image, true);
    ASSERT_TRUE(image->SetPictureFile(PictureBytes()));
    Place(*image, 200, 40, 80, 60);

    DGPage* three = document.AppendPage(L"Three");
    DGRect& from = Box(three, 40, 40, 100, 50);
    DGRect& to = Box(three, 300, 200, 100, 50);
    // LibreOffice draws no text of a shape inside nested groups, so the
    // text it is asked for stands beside them.
    Box(three, 40, 300, 120, 50).GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Beside the groups");
    Connect(three, from, to);
    auto* inner = new DGGroup;
    three->GetActiveLayer()->AppendChild(inner, true);
    std::vector<DGItem*> pair{&from, &to};
    inner->InitGroupObject(pair);
    inner->GetDGAngle().SetResultFloat(10);
    auto* outer = new DGGroup;
    three->GetActiveLayer()->AppendChild(outer, true);
    std::vector<DGItem*> one{inner};
    outer->InitGroupObject(one);
    document.AppendPage(L"Four");
  }

  std::string PictureBytes() {
    Gdiplus::Bitmap bitmap(8, 6);
    std::wstring extension;
    const std::wstring base = (folder.Path() / "picture").wstring();
    EXPECT_TRUE(ImageUtil::SaveImageToFile(&bitmap, base, extension, Gdiplus::ImageFormatPNG));
    std::ifstream file(fs::path(base + L"." + extension), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
};

TEST_F(XLReaders, EveryPartOfAWorkbookIsWellFormed) {
  QUILLO_REQUIRE_TOOL("xmllint");
  BuildDocument();
  XLExport exporter(&document);
  WriteWorkbook(exporter, "well-formed");
  std::string parts;
  int count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(Platform::PathFromWide(exporter.m_strRootDir)))
    if (entry.path().extension() == ".xml" || entry.path().extension() == ".rels") {
      parts += " " + Quoted(entry.path());
      ++count;
    }
  EXPECT_GE(count, 18) << parts;
  const auto run = RunTool("xmllint --noout" + parts, export_test::Errors::kInOutput);
  EXPECT_EQ(run.output, "") << run.output;
  exporter.RemoveTempFiles();
}

TEST_F(XLReaders, LibreOfficePrintsEveryTextAndPythonFindsSheetsDrawingsAndThePicture) {
  QUILLO_REQUIRE_TOOL("soffice");
  QUILLO_REQUIRE_TOOL("pdftotext");
  BuildDocument();
  // Each page as one group, and each item in an anchor of its own.
  XLExport grouped(&document);
  const fs::path groupedBook = WriteWorkbook(grouped, "grouped");
  grouped.RemoveTempFiles();
  XLExport single(&document);
  single.SetOptions(1.0f, false, false, false);
  const fs::path workbook = WriteWorkbook(single, "workbook");
  single.RemoveTempFiles();

  const auto pdf = Convert({groupedBook, workbook}, "pdf");
  for (const char* name : {"grouped.pdf", "workbook.pdf"}) {
    const fs::path pdfFile = folder.Path() / "pdf" / name;
    ASSERT_TRUE(fs::exists(pdfFile)) << pdf.output;
    const std::string text = RunTool("pdftotext " + Quoted(pdfFile) + " -").output;
    for (const char* words : {"Quarterly plan", "Budget review", "Beside the picture", "Beside the groups"})
      EXPECT_NE(text.find(words), std::string::npos) << words << " in " << name << ":\n" << text;
  }

  if (!export_test::HasTool("/usr/bin/python3") ||
      RunTool("/usr/bin/python3 -c 'import openpyxl'", export_test::Errors::kInOutput).output != "")
    GTEST_SKIP() << "needs Debian's python3 with openpyxl";
  const std::string script = folder
                                 .Write("read.py", R"(import sys, zipfile, posixpath, openpyxl
import xml.etree.ElementTree as tree
path = sys.argv[1]
book = openpyxl.load_workbook(path)
print("sheets", ",".join(book.sheetnames))
package = zipfile.ZipFile(path)
relationships = "{http://schemas.openxmlformats.org/package/2006/relationships}Relationship"
picture = "{http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing}pic"
drawings, pictures = [], []
for k in range(1, len(book.sheetnames) + 1):
    rels = "xl/worksheets/_rels/sheet%d.xml.rels" % k
    targets = []
    if rels in package.namelist():
        for relationship in tree.fromstring(package.read(rels)).iter(relationships):
            if relationship.get("Type").endswith("/drawing"):
                targets.append(posixpath.normpath(posixpath.join("xl/worksheets", relationship.get("Target"))))
    drawings.append(str(len(targets)))
    pictures.append(str(sum(len(list(tree.fromstring(package.read(t)).iter(picture))) for t in targets)))
print("drawings", ",".join(drawings))
print("pictures", ",".join(pictures))
)")
                                 .string();
  const auto read =
      RunTool("/usr/bin/python3 " + Quoted(script) + " " + Quoted(workbook), export_test::Errors::kInOutput);
  EXPECT_NE(read.output.find("sheets Sheet1,Sheet2,Sheet3,Sheet4\n"), std::string::npos) << read.output;
  EXPECT_NE(read.output.find("pictures 0,1,0,0\n"), std::string::npos) << read.output;
  EXPECT_NE(read.output.find("drawings 1,1,1,0\n"), std::string::npos) << read.output;
}

}  // namespace
