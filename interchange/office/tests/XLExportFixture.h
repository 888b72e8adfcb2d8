#pragma once
// What the Excel writer's tests share: the PowerPoint tests' document,
// scratch markup and LibreOffice runs, with the workbook's writers opened
// to the tests and whole workbooks written, zipped and checked as a strict
// reader opens them.
#include <filesystem>
#include <string>

#include "interchange/office/XLExport.h"
#include "interchange/office/tests/PPTExportFixture.h"

namespace xl_test {

namespace fs = std::filesystem;

class OpenXLExport : public XLExport {
 public:
  using XLExport::ExportConnector;
  using XLExport::ExportGroup;
  using XLExport::ExportHyperlink;
  using XLExport::ExportImage;
  using XLExport::ExportItem;
  using XLExport::ExportPage;
  using XLExport::ExportShape;
  using XLExport::ExportTextGroup;
  using XLExport::m_nEmuPerPixel;
  using XLExport::m_nFontScale;
  using XLExport::m_nLineEmuPerPixel;
  using XLExport::m_nRelId;
  using XLExport::m_nShapeId;
  using XLExport::m_pSlideRels;
  using XLExport::m_strMediaDir;
  using XLExport::PreSecItem;
  using XLExport::XLExport;
  // The text, table, primitive and Gantt chart writers.
  using XLExport::ExportCellText;
  using XLExport::ExportGantt;
  using XLExport::ExportLines;
  using XLExport::ExportLines2;
  using XLExport::ExportPic;
  using XLExport::ExportRect;
  using XLExport::ExportString;
  using XLExport::ExportTable;
  using XLExport::ExportTableCell;
  using XLExport::ExportText;
  using XLExport::ExportTextCell;
  using XLExport::ExportTextShape;
  using XLExport::m_nImageIndex;
};

class XLExportTest : public ppt_test::PPTExportTest {
 protected:
  // The workbook of the exporter's document exported, zipped to name.xlsx
  // in the test folder and checked; the package folder is kept until the
  // exporter removes it.
  fs::path WriteWorkbook(XLExport& exporter, const std::string& name) {
    const fs::path target = File(name + ".xlsx");
    EXPECT_TRUE(exporter.Export(L"testXlsx"));
    std::string reason;
    EXPECT_TRUE(
        ZipPackageFolder(exporter.m_strRootDir, {L"_rels", L"docProps", L"xl"}, Platform::WideFromPath(target), reason))
        << reason;
    const std::string problems = PackageProblems(target);
    EXPECT_TRUE(problems.empty()) << problems;
    return target;
  }

  // A part of the package folder of the latest export.
  static std::string XLPart(const XLExport& exporter, const std::string& name) {
    return TestFolder::Read(Platform::PathFromWide(exporter.m_strRootDir) / name);
  }
  static bool HasXLPart(const XLExport& exporter, const std::string& name) {
    return fs::exists(Platform::PathFromWide(exporter.m_strRootDir) / name);
  }
};

}  // namespace xl_test
