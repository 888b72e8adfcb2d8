// The other program's drawings turned into documents without a window: a
// folder's drawings become packages beside them with the steps the progress
// dialog shows; binary drawings need that program, which the automation
// layer says is not installed; nothing is replaced and a drawing that
// cannot be read leaves nothing behind.
#include "app/shell/VisioConversion.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/shell/CLanguageLibrary.h"
#include "model/document/DGDocument.h"
#include "model/document/DocumentFiles.h"
#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;

class VisioConversionTest : public ::testing::Test {
 protected:
  VisioConversionTest() {
    EXPECT_TRUE(m_language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&m_language);
  }
  ~VisioConversionTest() override { CLanguageLibrary::SetResourceSource(nullptr); }

  fs::path Copy(const char* fixture, const std::string& name) {
    const fs::path target = m_folder.Path() / name;
    fs::copy_file(fs::path(QUILLO_TEST_DATA_DIR) / fixture, target);
    return target;
  }
  std::vector<std::pair<int, std::wstring>> Convert() {
    std::vector<std::pair<int, std::wstring>> steps;
    ConvertVisioFolder(m_folder.Path(),
                       [&steps](int position, const std::wstring& text) { steps.emplace_back(position, text); });
    return steps;
  }
  // The number of pages of the document file; -1 when it cannot be read.
  static int Pages(const fs::path& file) {
    DGDocument document;
    unsigned flags = 0;
    if (DocumentFiles::Open(document, file.wstring(), flags) != DocumentLoadResult::kLoaded) return -1;
    return document.GetPagesCount();
  }

  CLanguageLibrary m_language;
  TestFolder m_folder;
};

TEST_F(VisioConversionTest, TwoDrawingsBecomePackagesWithTheirProgressSteps) {
  Copy("line1d.vdx", "line.vdx");
  Copy("xvdtosvg-basic_tests.vdx", "Basic.VDX");
  const auto steps = Convert();
  const std::wstring first = LoadResString(4458);
  const std::wstring counted = LoadResString(4459);
  const std::wstring one = FormatResString(4460, {L"1", L"2"});
  const std::wstring two = FormatResString(4460, {L"2", L"2"});
  const std::vector<std::pair<int, std::wstring>> expected = {
      {0, first}, {10, counted}, {33, one}, {55, one}, {78, two}, {100, two}, {100, LoadResString(1227)}};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(Pages(m_folder.Path() / "line.dgdx"), 1);
  EXPECT_EQ(Pages(m_folder.Path() / "Basic.dgdx"), 1);
}

TEST_F(VisioConversionTest, OnlyXmlAndBinaryDrawingsAreCounted) {
  // Binary drawings are skipped without their program; packages beside
  // counted drawings are taken too and count beyond the count; other files
  // and sub-folders are passed over.
  Copy("align.vdx", "a.vdx");
  m_folder.Write("b.vsd", "binary drawing");
  m_folder.Write("c.vsdx", "no package");
  m_folder.Write("notes.txt", "text");
  m_folder.Write("README", "no extension");
  fs::create_directories(m_folder.Path() / "sub.vdx");
  Copy("line1d.vdx", "sub.vdx/inner.vdx");
  const auto steps = Convert();
  std::vector<int> positions;
  for (const auto& step : steps) positions.push_back(step.first);
  // README has no extension; a.vdx is 1 of 2; b.vsd is announced as 2 of 2
  // and skipped; c.vsdx is 2 of 2, read and refused; notes.txt is
  // announced as 3 of 2 and passed over.
  EXPECT_EQ(positions, (std::vector<int>{0, 10, 33, 55, 78, 78, 100, 123, 100}));
  EXPECT_EQ(Pages(m_folder.Path() / "a.dgdx"), 1);
  EXPECT_FALSE(fs::exists(m_folder.Path() / "b.vsdx"));
  EXPECT_FALSE(fs::exists(m_folder.Path() / "b.dgdx"));
  EXPECT_FALSE(fs::exists(m_folder.Path() / "c.dgdx")) << "an unreadable drawing leaves nothing";
  EXPECT_FALSE(fs::exists(m_folder.Path() / "sub.vdx" / "inner.dgdx")) << "no recursion";
}

TEST_F(VisioConversionTest, AFolderOfOtherFilesConvertsNothing) {
  m_folder.Write("only.vsdx", "package");
  EXPECT_EQ(Convert(),
            (std::vector<std::pair<int, std::wstring>>{{0, LoadResString(4458)}, {100, LoadResString(1227)}}));
  EXPECT_EQ(fs::directory_iterator(m_folder.Path())->path().filename(), "only.vsdx");
}

TEST_F(VisioConversionTest, AnExistingDocumentIsNeverReplaced) {
  Copy("line1d.vdx", "plan.vdx");
  const fs::path kept = m_folder.Write("plan.dgdx", "the user's own document");
  Convert();
  EXPECT_EQ(TestFolder::Read(kept), "the user's own document");
}

TEST_F(VisioConversionTest, BinaryDrawingsNeedTheirProgram) {
  const fs::path drawing = m_folder.Write("PLAN.VSD", "binary drawing");
  EXPECT_FALSE(IsVisioDrawingRegistered());
  EXPECT_FALSE(ConvertVisioDocument(drawing.wstring(), (m_folder.Path() / "PLAN.vdx").wstring()));
  EXPECT_FALSE(ConvertVisioDocument((m_folder.Path() / "missing.vsd").wstring(), L"x.vdx"));
  EXPECT_FALSE(fs::exists(m_folder.Path() / "PLAN.vdx"));
}

TEST_F(VisioConversionTest, TheExtensionIsTheFileNamesOwn) {
  EXPECT_EQ(DrawingExtension("/a.vsd/plan.VSD"), L"VSD");
  EXPECT_EQ(DrawingExtension("/a.vsd/plan"), L"");
  EXPECT_EQ(DrawingExtension("plan.tar.vdx"), L"vdx");
  EXPECT_EQ(DrawingExtension("plan."), L"");
}

}  // namespace
