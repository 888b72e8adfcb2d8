// A mind map's outline as a Word document: a paragraph per topic in the
// title or heading style of its level, a new exported page breaking the
// page before its first topic, the styles defined in the package, and the
// package sound.
#include <string>
#include <vector>

#include "interchange/office/tests/WordExportFixture.h"
#include "model/layout/mmOutlineOffice.h"

namespace {

using namespace word_test;

// The paragraph of an outline text in that style, with a page break
// before it or not.
std::string Paragraph(const std::string& style, const std::string& text, bool newPage = false) {
  return "<w:p><w:pPr><w:pStyle w:val=\"" + style + "\"/>" + (newPage ? "<w:pageBreakBefore/>" : "") +
         "</w:pPr><w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>";
}

TEST_F(WordExportTest, AnOutlineIsAParagraphPerTopicInTheStyleOfItsLevel) {
  const std::vector<mmOutlineParagraph> outline = {{-63, false, L"Plan"},
                                                   {-2, false, L"1 Costs"},
                                                   {-3, false, L"1.1 Staff & <rent>"},
                                                   {-9, false, L"Deep \u00e9t\u00e9"},
                                                   {-63, true, L"Second page"}};
  WordExport exporter(&document);
  ASSERT_TRUE(exporter.ExportOutline(L"testWord", outline));
  const fs::path target = File("outline.docx");
  std::string reason;
  ASSERT_TRUE(
      ZipPackageFolder(exporter.m_strRootDir, {L"_rels", L"docProps", L"word"}, Platform::WideFromPath(target), reason))
      << reason;
  EXPECT_EQ(PackageProblems(target), "");

  const std::string paragraphs = "<w:body>" + Paragraph("Title", "Plan") + Paragraph("Heading1", "1 Costs") +
                                 Paragraph("Heading2", "1.1 Staff &amp; &lt;rent&gt;") +
                                 Paragraph("Heading8", "Deep \xC3\xA9t\xC3\xA9") +
                                 Paragraph("Title", "Second page", true);
  const std::string body = Body(exporter);
  EXPECT_EQ(body.substr(0, paragraphs.size()), paragraphs);
  EXPECT_EQ(body.substr(paragraphs.size(), 9), "<w:sectPr") << "the section's page closes the body";
  const std::string styles = Part(exporter, "word/styles.xml");
  EXPECT_EQ(styles.rfind("<?xml", 0), 0u) << "the styles keep their declaration";
  EXPECT_NE(styles.find("w:styleId=\"Normal\""), std::string::npos) << "the template's styles stay";
  for (const std::string id : {"Title", "Heading1", "Heading2", "Heading8"})
    EXPECT_NE(styles.find("w:styleId=\"" + id + "\""), std::string::npos) << id;
  EXPECT_NE(Compact(exporter, "word/styles.xml")
                .find("<w:name w:val=\"heading 2\"/><w:basedOn w:val=\"Normal\"/>"
                      "<w:next w:val=\"Normal\"/><w:qFormat/><w:pPr><w:keepNext/>"
                      "<w:outlineLvl w:val=\"1\"/></w:pPr>"),
            std::string::npos);
  exporter.RemoveTempFiles();
}

}  // namespace
