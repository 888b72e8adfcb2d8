#pragma once
// What the Word writer's tests share: the PowerPoint tests' document, test
// folder, scratch markup and LibreOffice runs, with the Word writer's
// members opened to the test and whole Word packages written, zipped and
// checked as a strict reader opens them.
#include <filesystem>
#include <string>

#include "base/XmlParser.h"
#include "interchange/office/WordExport.h"
#include "interchange/office/tests/PPTExportFixture.h"

namespace word_test {

namespace fs = std::filesystem;
using ppt_test::FirstElement;
using ppt_test::Occurrences;

class OpenWordExport : public WordExport {
 public:
  using WordExport::ExportItem;
  using WordExport::ExportPage;
  using WordExport::m_bActivePageOnly;
  using WordExport::m_fFontScale;
  using WordExport::m_fTwipsPerPixel;
  using WordExport::m_nEmuPerPixel;
  using WordExport::m_nImageIndex;
  using WordExport::m_nLineEmuPerPixel;
  using WordExport::m_nRelId;
  using WordExport::m_nShapeId;
  using WordExport::m_pBody;
  using WordExport::m_pSlideRels;
  using WordExport::m_strMediaDir;
  using WordExport::PreSecItem;
  using WordExport::WordExport;
};

class WordExportTest : public ppt_test::PPTExportTest {
 protected:
  // The package of the exporter's document exported, zipped to name.docx
  // in the test folder and checked; the package folder is kept until the
  // exporter removes it.
  fs::path WritePackage(WordExport& exporter, const std::string& name) {
    const fs::path target = File(name + ".docx");
    EXPECT_TRUE(exporter.Export(L"testWord"));
    std::string reason;
    EXPECT_TRUE(ZipPackageFolder(exporter.m_strRootDir, {L"_rels", L"docProps", L"word"},
                                 Platform::WideFromPath(target), reason))
        << reason;
    const std::string problems = PackageProblems(target);
    EXPECT_TRUE(problems.empty()) << problems;
    return target;
  }

  // A part of the package folder of the latest export.
  static std::string Part(const WordExport& exporter, const std::string& name) {
    return TestFolder::Read(Platform::PathFromWide(exporter.m_strRootDir) / name);
  }

  // A part of the latest export reprinted on one line.
  static std::string Compact(const WordExport& exporter, const std::string& name) {
    std::string text = Part(exporter, name);
    rapidxml::xml_document<> part;
    if (!XmlParser::LoadBuffer(text.data(), text.size(), &part, 0)) return "<not well formed>";
    return PrintXml(part, true);
  }

  // The body of the latest export's document part, on one line.
  static std::string Body(const WordExport& exporter) {
    return FirstElement(Compact(exporter, "word/document.xml"), "w:body");
  }
};

}  // namespace word_test
